#include "battle/events/GameEvents.h"
#include "battle/levels/LevelsManager.h"
#include "economy/cases/CasesManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/Item.h"
#include "economy/offers/OffersManager.h"
#include "economy/purchases/Prices.h"
#include "economy/talents/TalentsManager.h"
#include "economy/tokens/TokensManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/assets/Assets.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/FolderLock.h"
#include "frame/events/EventsManager.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TasksManager.h"
#include "soak/Soak.h"
#include "support/TemporaryFolder.h"
#include "support/game/MenuGame.h"
#include "support/game/TouchPlayer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace game {
namespace {

constexpr int kWorks = 0;
constexpr int kLoggedAnError = 2;
constexpr int kFailed = 3;
constexpr int kAlreadyRunning = 4;

/// Runs the function in a process of its own and gives its exit code, or kills it after that many milliseconds.
int InChild(const std::function<int()>& run, int killAfterMs = -1)
{
    std::fflush(nullptr); // or the child would print it again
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
int PlayAndSave(const std::filesystem::path& folder, std::uint32_t seed, int battles = -1)
{
    MenuGame game({}, In(folder, seed));
    game.WaitForMenu();
    // A kill between a won battle and its unlock leaves the unlock to be claimed at the next launch.
    game.ClaimUnlocks();
    for (int battle = 0; battle != battles; ++battle) {
        game.StartBattle();
        TouchPlayer(game).PlayFor(static_cast<float>(battle % 3));
        game.EndBattle(battle % 4 != 3);
        game.LeaveResult();
        game.ClaimUnlocks();
    }
    game.Quit();
    return kWorks;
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

/// Whether a group stood half written: a journal or a draft is left.
bool HasWritesUnderWay(const std::filesystem::path& folder)
{
    return std::ranges::any_of(std::filesystem::directory_iterator(folder), [](const auto& entry) {
        const std::string name = entry.path().filename().string();
        return name == "Saves.journal" || name.ends_with(".tmp");
    });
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

/// One thing a player does that changes several keys, all of which must land together.
struct Action {
    std::string_view name;
    std::vector<std::string> keys;
    void (*prepare)(MenuGame&);
    void (*act)(MenuGame&);
    /// For one that a player can take only once: whether it has been.
    bool (*isTaken)(const MenuGame&) = nullptr;
    /// Back to the menu, after one that leaves it.
    void (*leave)(MenuGame&) = nullptr;
};

constexpr char kWelcomeGift[] = "data/offers/shop#Welcome Gift";

/// Called after each step of play that saves, while a round keeps what it showed at each one.
void (*afterEachSave)(MenuGame& game) = nullptr;

void Saved(MenuGame& game)
{
    if (afterEachSave)
        afterEachSave(game);
}

void Win(MenuGame& game)
{
    game.Get<EventsManager>().Fire<GameWonEvent>();
}

void BuyGeneralUpgrade(MenuGame& game)
{
    const std::string key = game.Get<TalentsManager>().GeneralCharacteristicUpgradeKey();
    if (!game.Await(game.Get<UpgradeManager>().TryUpgrade(key, Make<ItemPrice>("Coins", 30))))
        throw Error("The general upgrade cannot be bought");
}

void Take(MenuGame& game, const char* offer)
{
    game.Await(game.Get<OffersManager>().TryExecute(GetSystem<Assets>().Load<OfferData>(offer)));
}

bool IsWelcomeGiftTaken(const MenuGame& game)
{
    return game.Get<OffersManager>().CheckExecution(GetSystem<Assets>().Load<OfferData>(kWelcomeGift)->UniqueId());
}

bool IsTheFirstDailyTaskClaimed(const MenuGame& game)
{
    return game.Get<DailyTasksManager>().ActualTasksConfig()->Tasks().at(0)->IsClaimed();
}

const Action kActions[] = {
    {"claiming a daily task",
     {"Inventories", "DailyTasks"},
     Win,
     [](MenuGame& game) {
         auto& board = game.Get<DailyTasksManager>();
         if (!board.TryClaimTask(board.ActualTasksConfig()->Tasks().at(0)))
             throw Error("The first daily task cannot be claimed");
     },
     IsTheFirstDailyTaskClaimed},
    {"buying the general upgrade that reaches a talent",
     {"Inventories", "Upgrades", "Talents"},
     [](MenuGame& game) {
         game.Give("Coins", 500);
         Saved(game);
         for (int step = 1; step < 5; ++step) {
             BuyGeneralUpgrade(game);
             game.RunFrames(2);
             Saved(game);
         }
     },
     BuyGeneralUpgrade},
    {"taking the welcome gift",
     {"Inventories", "Offers"},
     nullptr,
     [](MenuGame& game) { Take(game, kWelcomeGift); },
     IsWelcomeGiftTaken},
    {"buying a case",
     {"Inventories", "OpenedCasesCount"},
     [](MenuGame& game) { game.Give("Coins", 5000); },
     [](MenuGame& game) { Take(game, "data/offers/cases#Wooden Case"); }},
    {"winning a battle",
     {"Inventories", "Levels"},
     [](MenuGame& game) { game.StartBattle(); },
     [](MenuGame& game) { game.EndBattle(true); },
     nullptr,
     [](MenuGame& game) {
         game.LeaveResult();
         game.ClaimUnlocks();
     }},
};

int operationsLeft = 0;

void KillWhenNoOperationsAreLeft(FileOperation, const std::filesystem::path&)
{
    if (--operationsLeft < 0)
        raise(SIGKILL);
}

/// Plays the action on the folder, killed before that many file operations of it have been made. Leaves what the
/// folder held before it and, if it lived, after it, in the two folders of `snapshots`.
int PlayAction(const Action& action, const std::filesystem::path& folder, int operations,
               const std::filesystem::path& snapshots)
{
    MenuGame game({}, In(folder, 1));
    game.WaitForMenu();
    if (action.prepare)
        action.prepare(game);
    game.RunSeconds(2);
    GetSystem<DataFolder>().FinishWrites();
    SavedGame::ReadFrom(folder).WriteTo(snapshots / "before");

    operationsLeft = operations;
    SetFileOperationHook(&KillWhenNoOperationsAreLeft);
    action.act(game);
    game.RunSeconds(2);
    GetSystem<DataFolder>().FinishWrites();
    SetFileOperationHook(nullptr);
    SavedGame::ReadFrom(folder).WriteTo(snapshots / "after");
    return kWorks;
}

/// What the next launch finds, once it has finished or undone the writes that the kill interrupted.
SavedGame Recovered(const std::filesystem::path& folder)
{
    InChild([&] {
        Application application({.dataFolder = folder});
        GetSystem<DataFolder>().List();
        return kWorks;
    });
    return SavedGame::ReadFrom(folder);
}

std::string Shown(const SavedGame& saved, const std::string& key)
{
    const auto text = saved.texts.find(key);
    return text == saved.texts.end() ? "(none)" : text->second;
}

TEST(Soak, AnActionKilledAtAnyFileOperationLandsWholeOrNotAtAll)
{
    const std::span<const Action> actions =
        Soak::Pick(std::span<const Action>(kActions).first(1), std::span<const Action>(kActions));
    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        TemporaryFolder root;
        const std::filesystem::path folder = root.Path() / "saves", snapshots = root.Path() / "snapshots";
        struct Killed {
            int operations;
            SavedGame before, found;
        };
        std::vector<Killed> killed;
        SavedGame after;
        for (int operations = 0;; operations += Soak::Pick(3, 1)) {
            for (const auto& made : {folder, snapshots / "before", snapshots / "after"}) {
                std::filesystem::remove_all(made);
                std::filesystem::create_directories(made);
            }
            SavedGame::AtLevel(3).WriteTo(folder);
            const int code = InChild([&] { return PlayAction(action, folder, operations, snapshots); });
            if (code == kWorks) {
                after = SavedGame::ReadFrom(snapshots / "after");
                break;
            }
            ASSERT_EQ(code, -SIGKILL) << "killed before file operation " << operations + 1;
            killed.push_back({operations, SavedGame::ReadFrom(snapshots / "before"), Recovered(folder)});
            if (Soak::IsLong())
                ASSERT_EQ(InChild([&] { return Launch(folder); }), kWorks) << "after operation " << operations;
        }

        ASSERT_FALSE(killed.empty());
        for (const std::string& key : action.keys)
            ASSERT_TRUE(Shown(killed.front().before, key) != Shown(after, key)) << key << " is not changed";
        for (const Killed& kill : killed) {
            const auto isAsIn = [&](const SavedGame& state) {
                return std::ranges::all_of(
                    action.keys, [&](const auto& key) { return Shown(kill.found, key) == Shown(state, key); });
            };
            if (isAsIn(kill.before) || isAsIn(after))
                continue;
            std::string mix;
            for (const std::string& key : action.keys)
                mix += fmt::format("\n{}: {}", key,
                                   Shown(kill.found, key) == Shown(kill.before, key) ? "before" : "after");
            FAIL() << "killed before file operation " << kill.operations + 1 << " left a mix:" << mix;
        }
        fmt::print("{}: {} kills, every one left the state before or after\n", action.name, killed.size());
    }
}

/// What the player does to the save folder while the game shows the menu.
struct TakingAway {
    const char* what;
    void (*takeAway)(const std::filesystem::path& folder);
};

const TakingAway kTakingsAway[] = {
    {"the folder removed", [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder); }},
    // As `rm -rf` of the folder does on a file system that keeps a folder whose files are open.
    {"its files deleted",
     [](const std::filesystem::path& folder) {
         for (const auto& entry : std::filesystem::directory_iterator(folder))
             std::filesystem::remove_all(entry.path());
     }},
    {"one file deleted",
     [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "Levels.database"); }},
};

/// Takes the gift in a save folder that the player took away while the game showed the menu, killed before that many
/// file operations of it. Leaves what the folder held before it was taken away, what it held then, and, if it lived,
/// what it held after the gift.
int TakeTheGiftInAFolderTakenAway(const TakingAway& way, const std::filesystem::path& folder, int operations,
                                  const std::filesystem::path& snapshots)
{
    MenuGame game({}, In(folder, 1));
    game.WaitForMenu();
    game.RunSeconds(2);
    GetSystem<DataFolder>().FinishWrites();
    SavedGame::ReadFrom(folder).WriteTo(snapshots / "before");

    way.takeAway(folder);
    if (std::filesystem::exists(folder))
        SavedGame::ReadFrom(folder).WriteTo(snapshots / "taken away");
    operationsLeft = operations;
    SetFileOperationHook(&KillWhenNoOperationsAreLeft);
    Take(game, kWelcomeGift);
    game.RunSeconds(2);
    GetSystem<DataFolder>().FinishWrites();
    SetFileOperationHook(nullptr);
    game.Logs().TakeErrors();
    SavedGame::ReadFrom(folder).WriteTo(snapshots / "after");
    return kWorks;
}

TEST(Soak, AFolderTakenAwayWhileItPlaysGetsTheWholeSaveOrNothingWhereverAKillLands)
{
    for (const TakingAway& way : kTakingsAway) {
        SCOPED_TRACE(way.what);
        TemporaryFolder root;
        const std::filesystem::path folder = root.Path() / "saves", snapshots = root.Path() / "snapshots";
        std::vector<std::pair<int, SavedGame>> killed;
        SavedGame before, takenAway, after;
        for (int operations = 0;; operations += Soak::Pick(11, 1)) {
            for (const auto& made : {folder, snapshots / "before", snapshots / "taken away", snapshots / "after"}) {
                std::filesystem::remove_all(made);
                std::filesystem::create_directories(made);
            }
            SavedGame::AtLevel(3).WriteTo(folder);
            const int code = InChild([&] { return TakeTheGiftInAFolderTakenAway(way, folder, operations, snapshots); });
            before = SavedGame::ReadFrom(snapshots / "before");
            takenAway = SavedGame::ReadFrom(snapshots / "taken away");
            if (code == kWorks) {
                after = SavedGame::ReadFrom(snapshots / "after");
                break;
            }
            ASSERT_EQ(code, -SIGKILL) << "killed before file operation " << operations + 1;
            killed.emplace_back(operations, Recovered(folder));
        }

        // The folder holds every key once more, and the gift.
        for (const auto& [key, text] : before.texts)
            ASSERT_NE(Shown(after, key), "(none)") << key << " was not written again";
        ASSERT_NE(Shown(after, "Offers"), Shown(before, "Offers"));
        ASSERT_FALSE(killed.empty());
        for (const auto& [operations, found] : killed) {
            ASSERT_TRUE(found.texts == takenAway.texts || found.texts == after.texts)
                << "killed before file operation " << operations + 1 << " left " << found.texts.size() << " keys of "
                << after.texts.size();
        }
        fmt::print("{}: {} kills, every one left the whole save or what the player left\n", way.what, killed.size());
    }
}

TEST(Soak, TwoCopiesStartedTogetherOnOneFolder)
{
    const int rounds = Soak::Pick(2, 40);
    for (int round = 1; round <= rounds; ++round) {
        TemporaryFolder folder;
        SavedGame::AtLevel(3).WriteTo(folder.Path());
        int starter[2];
        ASSERT_EQ(pipe(starter), 0);
        std::vector<pid_t> copies;
        for (const std::uint32_t seed : {1u, 2u}) {
            copies.push_back(fork());
            if (copies.back() != 0)
                continue;
            close(starter[1]);
            char nothing;
            while (read(starter[0], &nothing, 1) > 0) {
            }
            // As the program starts: the folder first, and a copy that cannot have it goes at once.
            const auto lock = FolderLock::Take(folder.Path());
            int code = kAlreadyRunning;
            try {
                code = lock ? PlayAndSave(folder.Path(), seed, 2) : kAlreadyRunning;
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
                code = kFailed;
            }
            std::fflush(nullptr);
            _exit(code);
        }
        close(starter[0]);
        close(starter[1]); // both go
        std::vector<int> codes;
        for (const pid_t copy : copies) {
            int status = 0;
            waitpid(copy, &status, 0);
            codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
        }
        std::ranges::sort(codes);
        ASSERT_EQ(codes, (std::vector<int>{kWorks, kAlreadyRunning})) << "round " << round;
        ASSERT_EQ(InChild([&] { return Launch(folder.Path()); }), kWorks) << "round " << round;
        ASSERT_FALSE(HasSetAsideText(folder.Path())) << "round " << round;
    }
}

/// What the daily tasks pay in, or -1 for one that the inventories do not hold.
std::vector<int> Rewards(const MenuGame& game)
{
    std::vector<int> balances;
    for (const char* item : {"Coins", "Daily Experience", "Token"}) {
        try {
            balances.push_back(game.Balance(item));
        } catch (const std::exception&) {
            balances.push_back(-1);
        }
    }
    return balances;
}

bool TryClaimTheFirstDailyTask(MenuGame& game)
{
    auto& board = game.Get<DailyTasksManager>();
    return board.TryClaimTask(board.ActualTasksConfig()->Tasks().at(0));
}

int claimedKeysLeft = 0;

/// Kills the process before the second of the claim's two keys is renamed into place: the first is already.
void KillBetweenTheClaimsRenames(FileOperation operation, const std::filesystem::path& path)
{
    const std::string name = path.filename();
    const bool isClaimed = name.starts_with("Inventories.database.") || name.starts_with("DailyTasks.database.");
    if (operation == FileOperation::Rename && isClaimed && --claimedKeysLeft < 0)
        raise(SIGKILL);
}

TEST(Soak, AClaimKilledHalfwayOnAFolderThatTakesNoWritesIsReadWholeAndNotPaidTwice)
{
    TemporaryFolder folder;
    SavedGame::AtLevel(3).WriteTo(folder.Path());
    const std::filesystem::path paid = folder.Path() / "paid.txt";
    const int killed = InChild([&] {
        MenuGame game({}, In(folder.Path(), 1));
        game.WaitForMenu();
        Win(game);
        game.RunSeconds(2);
        GetSystem<DataFolder>().FinishWrites();
        if (!TryClaimTheFirstDailyTask(game))
            return kFailed;
        std::ofstream(paid) << fmt::format("{}", fmt::join(Rewards(game), " "));
        claimedKeysLeft = 1;
        SetFileOperationHook(&KillBetweenTheClaimsRenames);
        game.RunSeconds(2);
        GetSystem<DataFolder>().FinishWrites();
        return kWorks;
    });
    ASSERT_EQ(killed, -SIGKILL) << "the claim was not saved as one group of both keys";
    std::string expected;
    std::getline(std::ifstream(paid), expected);
    std::filesystem::remove(paid);

    const int code = InChild([&] {
        chmod(folder.Path().c_str(), 0555);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            throw Error("Could not give up the right to write");
        MenuGame game({}, In(folder.Path(), 1));
        game.WaitForMenu();
        const std::string found = fmt::format("{}", fmt::join(Rewards(game), " "));
        const bool isClaimedAgain = TryClaimTheFirstDailyTask(game);
        game.Quit();
        game.Logs().TakeErrors(); // the journal that cannot be finished, and the writes that fail
        if (found != expected || isClaimedAgain)
            fmt::print(stderr, "paid {} after the claim, read {}, and {}claimed again\n", expected, found,
                       isClaimedAgain ? "" : "not ");
        return found == expected && !isClaimedAgain ? kWorks : kFailed;
    });
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(code, kWorks);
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

/// What the actions change, as the player sees it, each under a name of its own: so that a launch can be held
/// against what the round before it showed, and what differs be told.
using Standing = std::map<std::string, std::string>;

Standing StandingOf(const MenuGame& game)
{
    Standing standing;
    for (const auto& [id, item] : *game.Get<InventoriesManager>().GetItems("Default"))
        standing[id] = fmt::format("{}", item->Amount());
    standing["welcome gift"] = IsWelcomeGiftTaken(game) ? "taken" : "offered";
    standing["welcome gift token"] = fmt::format("{}", game.Get<TokensManager>().GetTokenAmount("Welcome Gift"));
    std::string& claimed = standing["daily tasks claimed"];
    for (const auto& task : game.Get<DailyTasksManager>().ActualTasksConfig()->Tasks())
        claimed += task->IsClaimed() ? 'x' : '-';
    const auto& cases = game.Get<CasesManager>();
    std::vector<std::string> opened;
    for (const auto& [id, count] : cases.CasesOpeningsCounts())
        opened.push_back(fmt::format("{} {}", id, count));
    standing["cases bought"] = fmt::format("{}", opened);
    standing["road cases"] = fmt::format("{}", cases.OpenedLevelingCases());
    const auto& talents = game.Get<TalentsManager>();
    standing["general upgrade"] =
        fmt::format("{}", game.Get<UpgradeManager>().GetUpgradeLevel(talents.GeneralCharacteristicUpgradeKey()));
    standing["talent step"] = fmt::format("{}", talents.GetCurrentStep());
    standing["talents"] = fmt::format("{}", talents.ActiveTalents());
    standing["campaign level"] = fmt::format("{}", game.Get<LevelsManager>().LastTotalLevel());
    return standing;
}

void Keep(const Standing& standing, const std::filesystem::path& path)
{
    std::ofstream file(path);
    for (const auto& [name, value] : standing)
        file << name << '\t' << value << '\n';
}

Standing Kept(const std::filesystem::path& path)
{
    Standing standing;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::size_t tab = line.find('\t');
        standing[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return standing;
}

/// Each difference, as "Coins: 369, where 269 was shown".
std::string Differences(const Standing& found, const Standing& shown)
{
    std::string differences;
    Standing names = found;
    names.insert(shown.begin(), shown.end());
    for (const auto& [name, ignored] : names) {
        const auto valueIn = [&](const Standing& standing) {
            const auto value = standing.find(name);
            return value == standing.end() ? std::string("(none)") : value->second;
        };
        if (valueIn(found) != valueIn(shown))
            differences += fmt::format("\n  {}: {}, where {} was shown", name, valueIn(found), valueIn(shown));
    }
    return differences;
}

/// Plays one of the actions that can be played now, and lets what it saves be handed to the disk.
void PlayAny(MenuGame& game, RandomStream& random)
{
    std::vector<const Action*> playable;
    for (const Action& action : kActions) {
        if (!action.isTaken || !action.isTaken(game))
            playable.push_back(&action);
    }
    const Action& action = *playable[random.Range(0, static_cast<int>(playable.size()))];
    if (action.prepare) {
        action.prepare(game);
        game.RunSeconds(2);
        Saved(game);
    }
    action.act(game);
    game.RunSeconds(2);
    Saved(game);
    if (action.leave)
        action.leave(game);
    game.RunSeconds(2);
    Saved(game);
}

/// How a round of play whose writes fail ends.
enum class Ending {
    Recovers,        // the writes succeed again for one more action, and the game quits
    RecoversAndDies, // the same, but the process is killed after it, so no quit save helps
    QuitSaves,       // they fail until the quit, whose save succeeds
    QuitFailsToo,    // every write fails, the quit's too
    KilledMidway,    // the process is killed at a random point of the stretch, even in the middle of a write
};
constexpr int kEndings = 5;
constexpr std::string_view kEndingNames[kEndings] = {
    "writes recovered, then a quit", "writes recovered, then a kill", "writes failed until the quit saved",
    "every write failed, the quit's too", "the game was killed while writes failed"};

/// Where a round that ends in `KilledMidway` keeps what it showed after each step, and when it is killed. The kill
/// comes from the writer's thread, at a file operation of the groups handed in by then, once what the step that it
/// follows showed is kept: so the disk can only hold what one of the kept steps showed.
struct Killing {
    std::filesystem::path looks;
    int kept = 0;        // steps
    int killedAfter = 0; // steps
    /// Once the kill is armed, it comes before so many operations of the kind: most operations of a group are
    /// looks and writes, and the kill is as likely at a rename or a deletion.
    FileOperation killedAt = FileOperation::Write;
    int operationsBefore = 0;
};
constexpr int kFileOperations = 5;
std::optional<Killing> killing;
std::atomic<bool> isKillArmed = false;
std::atomic<FileOperation> killingOperation = FileOperation::Write;
std::atomic<int> operationsBeforeKill = 0;
/// The writer waits while the step before the kill is played, so that groups of it are still to be written when the
/// kill is armed. For three seconds at most: the main loop may be waiting for the writer.
std::atomic<bool> isWriterHeld = false;
std::mutex heldMutex;
std::condition_variable heldChanged;

std::filesystem::path LookAfterStep(const std::filesystem::path& looks, int step)
{
    return looks / fmt::format("step {}", step);
}

void KeepStepAndKill(MenuGame& game)
{
    Killing& stretch = *killing;
    // Whole or not at all, as a kill may come while it is written.
    const std::filesystem::path look = LookAfterStep(stretch.looks, ++stretch.kept);
    Keep(StandingOf(game), look.string() + ".new");
    std::filesystem::rename(look.string() + ".new", look);
    if (stretch.kept + 1 == stretch.killedAfter)
        isWriterHeld = true;
    if (stretch.kept < stretch.killedAfter)
        return;
    killingOperation = stretch.killedAt;
    operationsBeforeKill = stretch.operationsBefore;
    isKillArmed = true;
    {
        const std::lock_guard lock(heldMutex);
        isWriterHeld = false;
    }
    heldChanged.notify_all();
    // Nothing more is handed in: the writer lands what it has, or is killed on the way.
    usleep(1'000'000);
    raise(SIGKILL);
}

/// The chance that each file operation fails as on a full disk, while `FailAtRandom` is the hook.
std::atomic<float> failingChance = 0;
RandomStream failureDraws; // only ever drawn from on the writer's thread

void FailAtRandom(FileOperation operation, const std::filesystem::path&)
{
    if (isWriterHeld) {
        std::unique_lock lock(heldMutex);
        if (!heldChanged.wait_for(lock, std::chrono::milliseconds(3000), [] { return !isWriterHeld; }))
            isWriterHeld = false;
    }
    if (isKillArmed && operation == killingOperation && --operationsBeforeKill < 0)
        raise(SIGKILL);
    // A draw for every operation, failing or not, so that the seed replays the same failures.
    if (failureDraws.Value() < failingChance || failingChance >= 1)
        throw std::system_error(ENOSPC, std::generic_category());
}

struct Round {
    std::uint64_t seed; // of its actions and failures
    int actions;        // played while writes fail
    Ending ending;
};

/// Plays a round on the folder: a launch, actions while writes fail, and an end. Leaves in `looks` what it found at the
/// launch ("found"), what it showed when its writes began to fail ("before") and what it showed last ("last").
int PlayWhileWritesFail(const std::filesystem::path& folder, std::uint32_t seed, const Round& round,
                        const std::filesystem::path& looks)
{
    MenuGame game({}, In(folder, seed));
    game.WaitForMenu();
    Keep(StandingOf(game), looks / "found");
    game.ClaimUnlocks();
    game.RunSeconds(2);
    GetSystem<DataFolder>().FinishWrites();
    Keep(StandingOf(game), looks / "before");

    RandomStream random(round.seed);
    failureDraws = RandomStream(random.NextBits());
    // Some rounds fail every write, as a full disk does, and others now and then.
    const bool failsAll = round.ending == Ending::QuitFailsToo || random.Range(0, 3) == 0;
    failingChance = failsAll ? 1 : random.Range(0.2f, 0.9f);
    if (round.ending == Ending::KilledMidway) {
        // Groups that fail less often get further before the kill, to where their drafts and journal stand.
        failingChance = random.Range(0.01f, 0.15f);
        // One to three steps an action, and the kill may also come after the last one.
        killing = Killing{looks, 0, random.Range(1, round.actions * 3 + 2),
                          static_cast<FileOperation>(random.Range(0, kFileOperations)), random.Range(0, 4)};
        if (killing->killedAfter == 1)
            isWriterHeld = true;
        afterEachSave = &KeepStepAndKill;
    }
    SetFileOperationHook(&FailAtRandom);
    for (int action = 0; action < round.actions; ++action)
        PlayAny(game, random);
    if (killing) {
        killing->killedAfter = killing->kept + 1;
        KeepStepAndKill(game);
    }
    if (round.ending == Ending::Recovers || round.ending == Ending::RecoversAndDies) {
        failingChance = 0;
        PlayAny(game, random);
    }
    Keep(StandingOf(game), looks / "last");
    if (round.ending == Ending::RecoversAndDies) {
        GetSystem<DataFolder>().FinishWrites();
        raise(SIGKILL);
    }
    if (round.ending == Ending::QuitSaves)
        failingChance = 0;
    game.Quit();
    SetFileOperationHook(nullptr);

    const auto errors = game.Logs().TakeErrors();
    const auto isOfAFailedWrite = [](const std::string& error) {
        return error.find("Could not write") != std::string::npos;
    };
    for (const std::string& error : errors) {
        if (!isOfAFailedWrite(error))
            fmt::print(stderr, "{}\n", error);
    }
    return std::ranges::all_of(errors, isOfAFailedWrite) ? kWorks : kLoggedAnError;
}

TEST(Soak, WritesThatFailAtRandomWhilePlayingLoseNothingAndPayNothingTwice)
{
    for (const std::uint32_t seed : Soak::Seeds(Soak::Pick(1u, 40u))) {
        // Said first, so that a sanitizer's report, which ends the process, also names the seed.
        fmt::print("seed {}\n", seed);
        std::fflush(stdout);
        TemporaryFolder root;
        const std::filesystem::path folder = root.Path() / "saves", looks = root.Path() / "looks";
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(looks);
        SavedGame::AtLevel(3).WriteTo(folder);
        RandomStream random(seed);
        const int rounds = Soak::Pick(3, 10);
        std::vector<Standing> shown; // any of which the next launch may find
        std::string_view ended;
        int killedMidway = 0, killedWhileWriting = 0;
        // The last launch only looks at what the one before it left.
        for (int number = 1; number <= rounds + 1; ++number) {
            const bool isLooking = number > rounds;
            const Round round{random.NextBits(), isLooking ? 0 : random.Range(1, 5),
                              isLooking ? Ending::QuitSaves : static_cast<Ending>(random.Range(0, kEndings))};
            const int code = InChild([&] { return PlayWhileWritesFail(folder, seed, round, looks); });
            const std::string replay =
                fmt::format("\nseed {}; replay it with MERGEHOLD_SOAK_SEED={} ./dev soak WritesThatFail", seed, seed);
            const bool isKilled = round.ending == Ending::RecoversAndDies || round.ending == Ending::KilledMidway;
            ASSERT_EQ(code, isKilled ? -SIGKILL : kWorks) << "round " << number << replay;
            if (!shown.empty()) {
                const Standing found = Kept(looks / "found");
                ASSERT_TRUE(std::ranges::find(shown, found) != shown.end())
                    << "launch " << number << ", after a round in which " << ended << ", found none of the "
                    << shown.size() << " standings shown; against the last:" << Differences(found, shown.back())
                    << replay;
            }
            ASSERT_FALSE(HasSetAsideText(folder)) << "round " << number << replay;
            shown.clear();
            if (round.ending == Ending::KilledMidway) {
                ++killedMidway;
                killedWhileWriting += HasWritesUnderWay(folder) ? 1 : 0;
                shown.push_back(Kept(looks / "before"));
                for (int step = 1; std::filesystem::exists(LookAfterStep(looks, step)); ++step) {
                    shown.push_back(Kept(LookAfterStep(looks, step)));
                    std::filesystem::remove(LookAfterStep(looks, step));
                }
            } else {
                shown.push_back(Kept(looks / (round.ending == Ending::QuitFailsToo ? "before" : "last")));
            }
            ended = kEndingNames[static_cast<int>(round.ending)];
        }
        fmt::print("seed {}: {} rounds with failing writes, {} killed midway ({} with a group half written), and "
                   "every next launch found what was shown\n",
                   seed, rounds, killedMidway, killedWhileWriting);
    }
}

} // namespace
} // namespace game
