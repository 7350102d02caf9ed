#include "soak/Soak.h"
#include "support/TemporaryFolder.h"
#include "support/game/MenuGame.h"
#include "support/game/TouchPlayer.h"

#include <csignal>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

constexpr int kWorks = 0;
constexpr int kLoggedAnError = 2;
constexpr int kFailed = 3;

/// Runs the function in a process of its own and gives its exit code, or kills it after that many milliseconds.
int InChild(const std::function<int()>& run, int killAfterMs = -1)
{
    const pid_t child = fork();
    if (child < 0)
        throw Error("Could not start a process");
    if (child == 0) {
        int code = kFailed;
        try {
            code = run();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::fflush(nullptr);
        _exit(code);
    }
    if (killAfterMs >= 0) {
        usleep(static_cast<useconds_t>(killAfterMs) * 1000);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

DriverSettings In(const std::filesystem::path& folder, std::uint32_t seed)
{
    DriverSettings settings = Soak::Seeded(seed);
    settings.dataFolder = folder;
    return settings;
}

/// Plays battle after battle, short ones that end in wins and losses, so that something is always being saved.
int PlayAndSave(const std::filesystem::path& folder, std::uint32_t seed)
{
    MenuGame game({}, In(folder, seed));
    game.WaitForMenu();
    for (int battle = 0;; ++battle) {
        game.StartBattle();
        TouchPlayer(game).PlayFor(static_cast<float>(battle % 3));
        game.EndBattle(battle % 4 != 3);
        game.LeaveResult();
        game.ClaimUnlocks();
    }
}

/// Launches on what the killed process left, and says whether that went as a launch should.
int Launch(const std::filesystem::path& folder)
{
    MenuGame game({}, In(folder, 1));
    game.WaitForMenu();
    game.RunSeconds(1);
    const auto errors = game.Logs().TakeErrors();
    for (const std::string& error : errors)
        fmt::print(stderr, "{}\n", error);
    return errors.empty() ? kWorks : kLoggedAnError;
}

bool HasSetAsideText(const std::filesystem::path& folder)
{
    return std::ranges::any_of(std::filesystem::directory_iterator(folder), [](const auto& entry) {
        return entry.path().filename().string().find(".unreadable") != std::string::npos;
    });
}

TEST(Soak, KilledWhilePlayingAndSaving)
{
    const int kills = Soak::Pick(6, 500);
    TemporaryFolder folder;
    SavedGame::AtLevel(3).WriteTo(folder.Path());
    RandomStream random(7);
    for (int kill = 1; kill <= kills; ++kill) {
        const int afterMs = random.Range(300, 4000);
        InChild([&] { return PlayAndSave(folder.Path(), static_cast<std::uint32_t>(kill)); }, afterMs);
        ASSERT_EQ(InChild([&] { return Launch(folder.Path()); }), kWorks)
            << "after kill " << kill << ", " << afterMs << " ms into the game";
        ASSERT_FALSE(HasSetAsideText(folder.Path())) << "a save was torn by kill " << kill;
    }
    fmt::print("{} kills of a playing game, and every next launch worked\n", kills);
}

/// Plays on a folder that takes no writes, and says whether the game went on and told of it.
int PlayWithoutSaving(const std::filesystem::path& folder)
{
    MenuGame game({}, In(folder, 1));
    game.WaitForMenu();
    for (const bool isWon : {true, false}) {
        game.StartBattle();
        game.EndBattle(isWon);
        game.LeaveResult();
        game.ClaimUnlocks();
    }
    game.Quit();
    const auto errors = game.Logs().TakeErrors();
    const bool isTold = !errors.empty() && std::ranges::all_of(errors, [](const std::string& error) {
        return error.find("Could not write") != std::string::npos;
    });
    if (!isTold) {
        for (const std::string& error : errors)
            fmt::print(stderr, "{}\n", error);
    }
    return isTold ? kWorks : kLoggedAnError;
}

TEST(Soak, AFolderThatTakesNoWritesIsToldOfAndPlayedOn)
{
    struct Case {
        std::string_view name;
        void (*restrict)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"read-only",
         [](const std::filesystem::path& folder) {
             chmod(folder.c_str(), 0555);
             // Root may write anyway: as root, become nobody. Anyone else is stopped by the folder itself, since a
             // key is always written to a new draft beside it first.
             if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                 throw Error("Could not give up the right to write");
         }},
        {"full",
         [](const std::filesystem::path&) {
             signal(SIGXFSZ, SIG_IGN);
             const rlimit noRoom{.rlim_cur = 16, .rlim_max = 16};
             setrlimit(RLIMIT_FSIZE, &noRoom);
         }},
    };
    for (const Case& restricted : cases) {
        TemporaryFolder folder;
        SavedGame::AtLevel(3).WriteTo(folder.Path());
        const int code = InChild([&] {
            restricted.restrict(folder.Path());
            return PlayWithoutSaving(folder.Path());
        });
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(code, kWorks) << restricted.name;
    }
}

} // namespace
} // namespace game
