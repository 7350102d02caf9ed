#include "engine/platform/Folders.h"
#include "engine/storage/DataFolder.h"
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

/// Makes a child a player who may write in a folder of mode 0303 but not read it; root reads anyway.
void BecomeNobody()
{
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        _exit(2);
}

/// Whether a process of its own could take the folder.
bool AnotherProcessCanTake(const std::filesystem::path& folder, bool asNobody = false)
{
    const pid_t child = fork();
    if (child == 0) {
        if (asNobody)
            BecomeNobody();
        _exit(FolderLock::Take(folder) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        const auto lock = FolderLock::Take(folder);
        const char held = lock ? 1 : 0;
        (void)!write(taken[1], &held, 1);
        pause();
        _exit(0);
    }
    char held = 0;
    (void)!read(taken[0], &held, 1);
    close(taken[0]);
    close(taken[1]);
    if (!held)
        throw std::runtime_error("The other process could not take the folder");
    return holder;
}

void Kill(pid_t process)
{
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

TEST(Folders, OneProcessAtATimeOwnsAFolderUntilItEnds)
{
    const TemporaryFolder folder;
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

TEST(Folders, AFolderThatMayBeWrittenButNotReadIsOwnedThroughAFileInIt)
{
    const TemporaryFolder folder;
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

TEST(Folders, AFileSystemWithoutLocksIsToldOfOnceAndPlayedOn)
{
    const TemporaryFolder folder;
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
    TakenFolder() : _holder(HoldElsewhere(_temporary.Path())) {}
    ~TakenFolder() { Kill(_holder); }

    TemporaryFolder _temporary;
    pid_t _holder;
};

class ATakenFolder : protected TakenFolder, public EngineTest {
protected:
    ATakenFolder() : EngineTest({.dataFolder = _temporary.Path()}) {}
};

TEST_F(ATakenFolder, IsNeitherReadNorWritten)
{
    EXPECT_THROW(GetSystem<DataFolder>().Write("Levels.database", "{}"), Error);
    EXPECT_THROW(GetSystem<DataFolder>().Exists("Levels.database"), Error);
    EXPECT_TRUE(std::filesystem::is_empty(_temporary.Path()));
}

} // namespace
} // namespace engine
