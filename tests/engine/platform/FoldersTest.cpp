#include "engine/platform/Folders.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <functional>

namespace engine {
namespace {

TEST(Folders, TheDataHomeFollowsTheDesktopRulesAndElseTheHomeThatTheSystemRecords)
{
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
    SetVariable(const char* name, const char* value) : _name(name)
    {
        if (const char* old = std::getenv(name))
            _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    SetVariable(const SetVariable&) = delete;
    ~SetVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Folders, TheDataFolderIsMadeInAnAbsoluteHomeOrNowhere)
{
    const TemporaryFolder home;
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
        fs::create_directory_symlink(target, link);
        EXPECT_THAT([] { UserDataFolder("Mergehold Test"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(told.string())))
            << what;
        EXPECT_FALSE(fs::exists(home.Path() / "unmounted")) << what;
    }
}

/// Makes a child a player who may write in a folder of mode 0303 but not read it; root reads anyway.
void BecomeNobody()
{
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        _exit(2);
}

/// Lets a child that became nobody reach the folder through its links, which lie in a folder of the test's own.
void OpenToNobody(const TemporaryFolder& folder)
{
    if (folder.Path() != folder.Real())
        chmod(folder.Path().parent_path().c_str(), 0711);
}

/// Whether a process of its own could take the folder. One that fails to tell is no refusal, and fails the test.
bool AnotherProcessCanTake(const std::filesystem::path& folder, bool asNobody = false)
{
    const pid_t child = fork();
    if (child == 0) {
        if (asNobody)
            BecomeNobody();
        try {
            _exit(FolderLock::Take(folder) ? 0 : 1);
        } catch (const std::exception&) {
            _exit(3);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool isTaken = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const bool isRefused = WIFEXITED(status) && WEXITSTATUS(status) == 1;
    if (!isTaken && !isRefused)
        ADD_FAILURE() << "Another process could not tell whether it could take " << folder.string();
    return isTaken;
}

/// A process that holds the folder until it is killed; it has taken it when this returns.
pid_t HoldElsewhere(const std::filesystem::path& folder, bool asNobody = false)
{
    int taken[2];
    if (pipe(taken) != 0)
        throw std::runtime_error("Could not make a pipe");
    const pid_t holder = fork();
    if (holder == 0) {
        if (asNobody)
            BecomeNobody();
        std::shared_ptr<FolderLock> lock;
        try {
            lock = FolderLock::Take(folder);
        } catch (const std::exception&) {
            _exit(3); // never to run the rest of the tests
        }
        const char held = lock ? 1 : 0;
        (void)!write(taken[1], &held, 1);
        pause();
        _exit(0);
    }
    close(taken[1]);
    char held = 0;
    (void)!read(taken[0], &held, 1);
    close(taken[0]);
    if (!held)
        throw std::runtime_error("The other process could not take the folder");
    return holder;
}

void Kill(pid_t process)
{
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

/// The lock's cases, on a folder reached by its own path and through links.
class FolderLocks : public testing::TestWithParam<Reach> {};

std::string ReachName(const testing::TestParamInfo<Reach>& info)
{
    return std::string(NameOf(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryReach, FolderLocks, testing::ValuesIn(kEveryReach), ReachName);

TEST_P(FolderLocks, OneProcessAtATimeOwnsAFolderUntilItEnds)
{
    const TemporaryFolder folder(GetParam());
    {
        const auto lock = FolderLock::Take(folder.Path());
        ASSERT_TRUE(lock);
        EXPECT_EQ(FolderLock::Take(folder.Path()), lock);
        EXPECT_FALSE(AnotherProcessCanTake(folder.Path()));
    }
    EXPECT_TRUE(AnotherProcessCanTake(folder.Path()));

    // A process that is killed lets go of it too.
    const pid_t holder = HoldElsewhere(folder.Path());
    EXPECT_FALSE(AnotherProcessCanTake(folder.Path()));
    Kill(holder);
    EXPECT_TRUE(AnotherProcessCanTake(folder.Path()));
}

TEST_P(FolderLocks, AFolderThroughALinkAndByItsOwnPathIsOneFolder)
{
    const TemporaryFolder folder(GetParam());
    const std::pair<std::filesystem::path, std::filesystem::path> orders[] = {{folder.Path(), folder.Real()},
                                                                              {folder.Real(), folder.Path()}};
    for (const auto& [first, second] : orders) {
        {
            const auto lock = FolderLock::Take(first);
            ASSERT_TRUE(lock) << first.string();
            EXPECT_EQ(FolderLock::Take(second), lock) << first.string();
            EXPECT_NO_THROW(lock->Keep(first));
            EXPECT_NO_THROW(lock->Keep(second));
            EXPECT_FALSE(AnotherProcessCanTake(second)) << first.string();
        }
        const pid_t holder = HoldElsewhere(first);
        EXPECT_FALSE(AnotherProcessCanTake(second)) << first.string();
        Kill(holder);
    }
}

TEST_P(FolderLocks, AFolderThatMayBeWrittenButNotReadIsOwnedThroughAFileInIt)
{
    const TemporaryFolder folder(GetParam());
    OpenToNobody(folder);
    chmod(folder.Path().c_str(), 0303);
    const pid_t holder = HoldElsewhere(folder.Path(), true);
    EXPECT_FALSE(AnotherProcessCanTake(folder.Path(), true)) << "two copies on a folder they cannot read";
    // A copy that can read the folder heeds the file as well.
    EXPECT_FALSE(AnotherProcessCanTake(folder.Path()));
    Kill(holder);
    EXPECT_TRUE(AnotherProcessCanTake(folder.Path(), true));
    EXPECT_TRUE(AnotherProcessCanTake(folder.Path()));

    // A folder that cannot be opened at all is never taken as owned.
    EXPECT_THROW(FolderLock::Take(folder.Path() / "missing"), Error);
}

TEST_P(FolderLocks, AFolderMadeWriteOnlyWhileItIsOwnedStaysOwned)
{
    // The first copy reads the folder, and the second, once the player takes that right away, cannot.
    for (const bool holderIsNobody : {false, true}) {
        const TemporaryFolder folder(GetParam());
        OpenToNobody(folder);
        chmod(folder.Path().c_str(), holderIsNobody ? 0707 : 0700);
        const pid_t holder = HoldElsewhere(folder.Path(), holderIsNobody);
        chmod(folder.Path().c_str(), 0303);
        EXPECT_FALSE(AnotherProcessCanTake(folder.Path(), true)) << "held by nobody: " << holderIsNobody;
        Kill(holder);
        EXPECT_TRUE(AnotherProcessCanTake(folder.Path(), true)) << "held by nobody: " << holderIsNobody;
    }
}

TEST_P(FolderLocks, AnythingButAPlainFileUnderTheLockFileNameIsSetAsideAndTheFolderOwned)
{
    namespace fs = std::filesystem;
    const TemporaryFolder outside;
    const fs::path target = outside.Path() / "notes.txt";
    std::ofstream(target) << "the player's";
    const struct {
        const char* kind;
        std::function<void(const fs::path&)> plant;
        fs::file_type type;
    } cases[] = {
        {"a link", [&](const fs::path& path) { fs::create_symlink(target, path); }, fs::file_type::symlink},
        {"a link", [](const fs::path& path) { fs::create_symlink("nowhere", path); }, fs::file_type::symlink},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }, fs::file_type::directory},
        {"a pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }, fs::file_type::fifo},
    };
    for (const auto& [kind, plant, type] : cases) {
        const TemporaryFolder folder(GetParam());
        OpenToNobody(folder);
        const fs::path lockFile = folder.Path() / FolderLock::kFileName;
        plant(lockFile);
        LogWatcher log;
        const auto lock = FolderLock::Take(folder.Path());
        ASSERT_TRUE(lock) << kind;
        EXPECT_TRUE(log.Contains(fmt::format("Found {} under the name {}, and kept it as \"Saves.lock.unreadable\"",
                                             kind, lockFile.string())))
            << kind;
        EXPECT_EQ(fs::symlink_status(folder.Path() / "Saves.lock.unreadable").type(), type) << kind;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lockFile))) << kind;
        // The new file is the one locked: a copy that can only lock the file is kept out.
        chmod(folder.Path().c_str(), 0303);
        EXPECT_FALSE(AnotherProcessCanTake(folder.Path(), true)) << kind;
        chmod(folder.Path().c_str(), 0700);
    }
    std::ifstream file(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "the player's");
}

constexpr int kCannotFilter = 3;

/// Makes every flock() of this process fail as it does on a file system that keeps no locks.
void HaveNoLocks()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        _exit(kCannotFilter); // as under an emulator, whose own calls the filter would see
}

TEST_P(FolderLocks, AFileSystemWithoutLocksIsToldOfOnceAndPlayedOn)
{
    const TemporaryFolder folder(GetParam());
    const pid_t child = fork();
    if (child == 0) {
        HaveNoLocks();
        int told = 0;
        Log::SetSink([&](LogLevel level, std::string_view message) {
            told += level == LogLevel::Warning && message.find("keeps no locks") != std::string_view::npos;
        });
        const bool isTaken = FolderLock::Take(folder.Path()) != nullptr;
        const bool isTakenAgain = FolderLock::Take(folder.Path()) != nullptr;
        _exit(isTaken && isTakenAgain && told == 1 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotFilter)
        GTEST_SKIP() << "no system call filters here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not owned, or not told of once";
}

/// Taken by another process before this one starts.
struct TakenFolder {
    explicit TakenFolder(Reach reach) : _temporary(reach), _holder(HoldElsewhere(_temporary.Path())) {}
    ~TakenFolder() { Kill(_holder); }

    TemporaryFolder _temporary;
    pid_t _holder;
};

class ATakenFolder : protected TakenFolder, public EngineTest, public testing::WithParamInterface<Reach> {
protected:
    ATakenFolder() : TakenFolder(GetParam()), EngineTest({.dataFolder = _temporary.Path()}) {}
};

INSTANTIATE_TEST_SUITE_P(EveryReach, ATakenFolder, testing::ValuesIn(kEveryReach), ReachName);

TEST_P(ATakenFolder, IsNeitherReadNorWritten)
{
    EXPECT_THROW(GetSystem<DataFolder>().Write("Levels.database", "{}"), Error);
    EXPECT_THROW(GetSystem<DataFolder>().Exists("Levels.database"), Error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_temporary.Path()), {}), 1) << "only its lock file";
}

/// Made before the application that saves in it.
struct AFolder {
    explicit AFolder(Reach reach) : _temporary(reach) {}

    TemporaryFolder _temporary;
};

class AnOwnedFolder : protected AFolder, public EngineTest, public testing::WithParamInterface<Reach> {
protected:
    AnOwnedFolder() : AFolder(GetParam()), EngineTest({.dataFolder = _temporary.Path()}) {}

    void Save(std::string text)
    {
        GetSystem<DataFolder>().Write("Levels.database", std::move(text));
        GetSystem<DataFolder>().FinishWrites();
    }

    std::string Saved() const
    {
        std::ifstream file(_temporary.Path() / "Levels.database");
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

INSTANTIATE_TEST_SUITE_P(EveryReach, AnOwnedFolder, testing::ValuesIn(kEveryReach), ReachName);

TEST_P(AnOwnedFolder, IsOwnedAgainBeforeTheNextWriteWhenTheFolderOrItsLockFileIsRemoved)
{
    namespace fs = std::filesystem;
    const fs::path lockFile = _temporary.Path() / FolderLock::kFileName;
    OpenToNobody(_temporary);
    const struct {
        const char* what;
        std::function<void()> remove;
    } cases[] = {
        {"the lock file", [&] { fs::remove(lockFile); }},
        {"the lock file, for another",
         [&] {
             fs::remove(lockFile);
             std::ofstream{lockFile};
         }},
        {"the lock file, for a folder",
         [&] {
             fs::remove(lockFile);
             fs::create_directory(lockFile);
         }},
        {"the folder",
         [&] {
             fs::remove_all(_temporary.Real());
             // A link that leads nowhere is never made good by the game: there the player makes the folder again.
             if (GetParam() != Reach::Direct)
                 fs::create_directory(_temporary.Real());
         }},
    };
    for (const auto& [what, remove] : cases) {
        Save("before");
        remove();
        Save(what);
        EXPECT_EQ(Saved(), what);
        EXPECT_FALSE(AnotherProcessCanTake(_temporary.Path())) << what;
        chmod(_temporary.Path().c_str(), 0303);
        EXPECT_FALSE(AnotherProcessCanTake(_temporary.Path(), true)) << what;
        chmod(_temporary.Path().c_str(), 0700);
    }
    EXPECT_TRUE(_log.Contains("Found a folder under the name " + lockFile.string()));
    EXPECT_THAT(GetSystem<DataFolder>().List(), testing::ElementsAre("Levels.database"));
}

TEST_P(AnOwnedFolder, IsNotWrittenOnceAnotherCopyTookItAfterItWasRemoved)
{
    Save("before");
    std::filesystem::remove_all(_temporary.Real());
    std::filesystem::create_directory(_temporary.Real());
    const pid_t other = HoldElsewhere(_temporary.Path());
    Save("after");
    EXPECT_TRUE(_log.TakeError("Another copy of the game took the save folder"));
    EXPECT_FALSE(std::filesystem::exists(_temporary.Path() / "Levels.database"));
    Kill(other);
}

/// A folder reached through links, whose last link the player may point elsewhere while the game plays.
class ALinkedFolder : public AnOwnedFolder {
protected:
    void LeadTo(const std::filesystem::path& target) const
    {
        const std::filesystem::path last =
            GetParam() == Reach::TwoLinks ? _temporary.Path().parent_path() / "hop" : _temporary.Path();
        std::filesystem::remove(last);
        std::filesystem::create_directory_symlink(target, last);
    }
};

INSTANTIATE_TEST_SUITE_P(Links, ALinkedFolder,
                         testing::Values(Reach::AbsoluteLink, Reach::RelativeLink, Reach::TwoLinks), ReachName);

TEST_P(ALinkedFolder, IsOwnedWhereItLeadsNowBeforeAnythingIsWrittenThere)
{
    namespace fs = std::filesystem;
    Save("before");
    const TemporaryFolder elsewhere;
    LeadTo(elsewhere.Path());
    Save("elsewhere");
    EXPECT_EQ(ReadPlainFile(elsewhere.Path() / "Levels.database", 99), "elsewhere");
    EXPECT_EQ(ReadPlainFile(_temporary.Real() / "Levels.database", 99), "before");
    EXPECT_TRUE(_log.Contains("leads now to"));
    EXPECT_FALSE(AnotherProcessCanTake(elsewhere.Path()));
    EXPECT_TRUE(AnotherProcessCanTake(_temporary.Real())) << "the folder it led to before is let go";

    // One that another copy holds is not written, and what waits for it lands once it is free.
    const TemporaryFolder taken;
    const pid_t other = HoldElsewhere(taken.Path());
    LeadTo(taken.Path());
    Save("while taken");
    EXPECT_TRUE(_log.TakeError("Another copy of the game took the save folder"));
    EXPECT_EQ(std::distance(fs::directory_iterator(taken.Path()), {}), 1) << "only its lock file";
    Kill(other);
    GetSystem<DataFolder>().Write("Offers.database", "gift taken");
    GetSystem<DataFolder>().FinishWrites();
    EXPECT_EQ(Saved(), "while taken");
    EXPECT_FALSE(AnotherProcessCanTake(taken.Path()));

    // So is a folder put in the place of the link.
    fs::remove(_temporary.Path());
    fs::create_directory(_temporary.Path());
    Save("in a folder");
    EXPECT_EQ(ReadPlainFile(_temporary.Path() / "Levels.database", 99), "in a folder");
    EXPECT_FALSE(AnotherProcessCanTake(_temporary.Path()));
}

TEST_P(ALinkedFolder, IsNotWrittenNorMadeWhileItLeadsNowhereAndLandsWhatWaitedOnceItLeadsToAFolder)
{
    namespace fs = std::filesystem;
    Save("before");
    // As a disk that is taken away.
    const fs::path away = _temporary.Real().string() + " away";
    fs::rename(_temporary.Real(), away);
    GetSystem<DataFolder>().Write("Offers.database", "gift taken");
    Save("while away");
    EXPECT_TRUE(_log.TakeError("is a link that leads nowhere now"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(_temporary.Real())));
    Save("still away");
    EXPECT_THAT(_log.TakeErrors(), testing::IsEmpty()) << "told once for the stretch";

    fs::rename(away, _temporary.Real());
    Save("back");
    EXPECT_EQ(Saved(), "back");
    EXPECT_EQ(ReadPlainFile(_temporary.Real() / "Offers.database", 99), "gift taken");
    EXPECT_TRUE(_log.Contains("saved now"));
}

} // namespace
} // namespace engine
