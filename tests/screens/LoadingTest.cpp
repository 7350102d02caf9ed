/*
 * Checks which scenes a start and a switch to the main menu load, and how damaged content stops
 * the game. The fixture supplies tiny scenes, each with a root object named after it, so counting
 * roots tells what is loaded and how often. The last test does without the fixture: it damages
 * copies of shipped files and hands each to a game of its own.
 */
#include "screens/loading/LoadingManager.h"

#include "battle/levels/LevelsManager.h"
#include "engine/core/ContentError.h"
#include "interface/pointer/Interactable.h"
#include "screens/startup/GenderSelectionScreen.h"
#include "screens/startup/LoadingScreen.h"
#include "support/game/GameTest.h"

#include <filesystem>
#include <fstream>

namespace game {
namespace {

class Loading : public testing::Test, public GameDriver {
protected:
    void Launch(const SavedGame& saved = {})
    {
        // The doubled braces come out single, so "Menu" gives {"children": {"Menu Root": {}}}.
        for (const char* scene : {"Menu", "Lesson", "Kept"})
            AddContent(fmt::format("test/{}.json", scene),
                       fmt::format(R"({{"children": {{"{} Root": {{}}}}}})", scene));
        // This is well-formed JSON, so loading fails on the unknown component and not in the
        // parser.
        AddContent("test/Broken.json", R"({"children": {"Root": {"components": {"NoSuchComponent": {}}}}})");
        // The broken scene stands before the menu in its list, so the menu appears only if loading
        // goes on after a failure.
        AddContent("configs/loading.json", R"({"type": "LoadingConfig",
            "_basicsLoadingData": {"_loadingParameters": ["scenes/interface"]},
            "_tutorialLoadingData": {"_loadingParameters": ["test/Lesson", {"_assetReference": "test/Kept", "_isUnloadable": true}]},
            "_mainMenuLoadingData": {"_loadingParameters": ["test/Broken", "test/Menu"]}})");
        Restart(saved);
    }
};

TEST_F(Loading, ANewPlayerChoosesAnAvatarAndThenGetsTheTutorialUntilItIsWon)
{
    Launch();
    WaitFor<GenderSelectionScreen>();
    Tap("Girl");
    const Ref<Interactable> confirm = Find<Interactable>("Confirm");
    confirm->PointerClick({});
    confirm->PointerClick({});
    WaitFor("Lesson Root");
    RunUntil([&] { return !Find<LoadingScreen>() && !Find<GenderSelectionScreen>(); });
    // A second load started by the second click gets time to show up as another root.
    RunSeconds(1);
    EXPECT_EQ(FindAll("Lesson Root").size(), 1u) << "a double tap loads once";

    // Without changes the game starts from its own save: the avatar is kept, and the tutorial
    // comes again because it was not won.
    Restart();
    WaitFor("Lesson Root");
    EXPECT_EQ(Saves().texts["Avatar"], "1");
    EXPECT_EQ(Get<LevelsManager>().SelectedSequenceId(), "Tutorial");
}

TEST_F(Loading, ASwitchSparesKeptScenesAndGetsPastABrokenOne)
{
    Launch(SavedGame().With("Avatar", "0"));
    WaitFor("Kept Root");
    RunSeconds(1);
    Await(Get<LoadingManager>().LoadMainMenu());

    EXPECT_THAT(Logs().TakeErrors(), testing::ElementsAre(testing::HasSubstr("test/Broken")));
    EXPECT_EQ(FindAll("Menu Root").size(), 1u);
    // Kept carries the _isUnloadable flag and outlives the switch, while Lesson, listed as a bare
    // path, is gone.
    EXPECT_EQ(FindAll("Kept Root").size(), 1u);
    EXPECT_TRUE(FindAll("Lesson Root").empty());
    EXPECT_NE(Find<LoadingScreen>(), nullptr);
}

std::string ShippedText(const std::string& path)
{
    // Binary mode keeps line ends as they are on disk. A file that does not open reads as empty
    // text.
    std::ifstream file(std::filesystem::path(MERGEHOLD_CONTENT_DIR) / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Changes the first match only. A part that is not found fails the test and leaves the text as it
// was, since replacing at npos would throw.
std::string Replaced(std::string text, std::string_view part, std::string_view by)
{
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return at == std::string::npos ? text : text.replace(at, part.size(), by);
}

TEST(BrokenContent, StopsTheGameWithOneLineThatNamesTheFileAndThePlace)
{
    const std::string menu = ShippedText("scenes/main_menu.json");
    const std::string topBar = ShippedText("ui/menu/top_bar.json");
    // The three faults are a file cut off halfway, a misspelled field and a path to a missing
    // asset. The last is recognised by the asset's path and not by the file's name.
    const struct {
        std::string file, text, fault;
    } cases[] = {
        {"scenes/main_menu.json", menu.substr(0, menu.size() / 2), "main_menu.json:"},
        {"ui/menu/top_bar.json", Replaced(topBar, "_characterLimit", "_characterLimmit"), "top_bar.json:"},
        {"ui/menu/top_bar.json", Replaced(topBar, "portraits/boy", "portraits/nobody"), "portraits/nobody"},
    };
    for (const auto& [file, text, fault] : cases) {
        SCOPED_TRACE(file + " holding " + text.substr(0, 60));
        // A new game for each case keeps one case's damaged file out of the next.
        GameDriver game(SavedGame::AtLevel(3));
        game.AddContent(file, text);
        game.Restart();
        game.RunUntil([] { return Application::Current().IsQuitRequested(); }, "the game to stop");
        const std::optional<std::string>& told = GetSystem<BrokenContent>().Fault();
        ASSERT_TRUE(told);
        EXPECT_THAT(*told, testing::HasSubstr(fault));
        EXPECT_TRUE(game.Logs().TakeError(*told));
        game.Logs().TakeErrors();
    }
}

} // namespace
} // namespace game
