/*
 * Checks how the folder for saves is found and made, first as a pure rule and then against the
 * real environment and disk. UserDataHome takes its inputs as arguments, so a table can cover it.
 * UserDataFolder reads the process environment, so those tests change variables through
 * SetVariable and point them into a temporary folder.
 */
#include "engine/platform/Folders.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <optional>

namespace engine {
namespace {

TEST(Folders, TheDataHomeFollowsTheDesktopRulesAndElseTheHomeThatTheSystemRecords)
{
    // A null pointer is an unset variable. Relative and empty paths are passed over alike, from
    // XDG_DATA_HOME to HOME to the recorded home, and an empty result means that none of the three
    // was absolute.
    const struct {
        const char *xdgDataHome, *home;
        std::string recorded;
        std::filesystem::path expected;
    } cases[] = {
        {"/data", "/home/ada", "/home/rec", "/data"},
        {"", "/home/ada", "/home/rec", "/home/ada/.local/share"},
        {"relative/data", "/home/ada", "/home/rec", "/home/ada/.local/share"},
        {nullptr, "/home/ada", "", "/home/ada/.local/share"},
        {"", nullptr, "/home/rec", "/home/rec/.local/share"},
        {"relative/data", "", "/home/rec", "/home/rec/.local/share"},
        {nullptr, "relative", "/home/rec", "/home/rec/.local/share"},
        {"/data", nullptr, "", "/data"},
        {"", nullptr, "", ""},
        {"relative/data", "relative", "relative/too", ""},
    };
    for (const auto& [xdgDataHome, home, recorded, expected] : cases) {
        EXPECT_EQ(UserDataHome(xdgDataHome, home, [&] { return recorded; }), expected)
            << (xdgDataHome ? xdgDataHome : "unset") << ", " << (home ? home : "unset") << ", " << recorded;
    }
}

/// Sets an environment variable, or unsets it for null, until it goes.
class SetVariable {
public:
    // Keeps the pointer and not a copy of the name, so the name must outlive the object, as a
    // literal does.
    SetVariable(const char* name, const char* value) : _name(name)
    {
        // The old value is copied before the change, since setenv and unsetenv may invalidate what
        // getenv returned.
        if (const char* old = std::getenv(name))
            _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    SetVariable(const SetVariable&) = delete;
    // An empty old value is set back as empty and a missing one is unset again, which is why the
    // member is optional.
    ~SetVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Folders, TheDataFolderIsMadeInAnAbsoluteHomeOrNowhere)
{
    const TemporaryFolder home;
    // An empty value is passed over, so a data home set on the machine cannot decide the outcome.
    const SetVariable emptyDataHome("XDG_DATA_HOME", "");
    {
        const SetVariable absolute("HOME", home.Path().c_str());
        EXPECT_EQ(UserDataFolder("Mergehold Test", [] { return "/elsewhere"; }),
                  home.Path() / ".local/share/Mergehold Test");
        EXPECT_TRUE(std::filesystem::is_directory(home.Path() / ".local/share/Mergehold Test"));
    }
    const SetVariable unset("HOME", nullptr);
    EXPECT_EQ(UserDataFolder("Mergehold Other", [&] { return home.Path().string(); }),
              home.Path() / ".local/share/Mergehold Other");
    for (const char* recorded : {"", "relative"}) {
        EXPECT_THAT([&] { UserDataFolder("Mergehold Test", [&] { return recorded; }); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("No folder to save in")))
            << recorded;
    }
    EXPECT_FALSE(std::filesystem::exists("/Mergehold Test"));
}

TEST(Folders, ADataFolderBehindALinkToNothingIsToldOfWhereItLeadsAndNotMade)
{
    namespace fs = std::filesystem;
    const TemporaryFolder home;
    // The messages name the link as it was given but its target resolved, and the temporary folder
    // may itself lie behind a link.
    const fs::path real = fs::canonical(home.Path());
    const struct {
        const char* what;
        fs::path dataHome, link, target, told;
    } cases[] = {
        {"the data folder", home.Path(), home.Path() / "Mergehold Test", "unmounted/saves",
         fmt::format("The save folder {} is a link to {}, which is not there",
                     (home.Path() / "Mergehold Test").string(), (real / "unmounted/saves").string())},
        {"the data home", home.Path() / "share", home.Path() / "share", "unmounted/share",
         fmt::format("{}, on the way to the save folder {}, is a link to {}, which is not there",
                     (home.Path() / "share").string(), (home.Path() / "share/Mergehold Test").string(),
                     (real / "unmounted/share").string())},
        {"a circle", home.Path() / "circle", home.Path() / "circle", "circle",
         fmt::format("{}, on the way to the save folder {}, is a link that leads round in a circle",
                     (home.Path() / "circle").string(), (home.Path() / "circle/Mergehold Test").string())},
    };
    for (const auto& [what, dataHome, link, target, told] : cases) {
        const SetVariable variable("XDG_DATA_HOME", dataHome.c_str());
        // The target comes first and need not exist. A relative one counts from the link's own
        // folder, so "circle" leads to itself.
        fs::create_directory_symlink(target, link);
        EXPECT_THAT([] { UserDataFolder("Mergehold Test"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(told.string())))
            << what;
        EXPECT_FALSE(fs::exists(home.Path() / "unmounted")) << what;
    }
}

} // namespace
} // namespace engine
