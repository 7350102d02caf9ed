/*
 * Checks which process owns a save folder and what becomes of the saves when that folder is
 * removed, emptied, moved or swapped under a running game. Rival copies of the game are forked
 * children that report over pipes and hold the folder until they are killed. Most fixtures list
 * the folder's base before the engine's, so that folder, saves and rival exist when the
 * application starts. Tests that need a precise moment set a global callback and install the file
 * operation hook for one scope, since the writes they watch run on the writer's thread. Such tests
 * wait with FinishWrites or a pause before they look at the disk.
 */
#include "engine/storage/FolderLock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "support/EngineTest.h"
#include "support/OtherCopy.h"
#include "support/TemporaryFolder.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

namespace engine {
namespace {

/// Lets a child that became nobody reach the folder through its links, which lie in a folder of the test's own.
void OpenToNobody(const TemporaryFolder& folder)
{
    // Both paths are equal when no link is on the way, and then there is nothing to open.
    if (folder.Path() == folder.Real())
        return;
    // Mode 0711 lets other users pass through to a name they know without letting them list the
    // folder, which is enough to follow a link.
    chmod(folder.Path().parent_path().c_str(), 0711);
    chmod(folder.Real().parent_path().c_str(), 0711);
}

/// A process that holds the folder until it is killed; it has taken it when this returns.
pid_t HoldElsewhere(const std::filesystem::path& folder, bool asNobody = false)
{
    // The pipe lets the parent wait for the outcome: the child sends one byte, 1 if it got the
    // lock and 0 if it was refused.
    int taken[2];
    if (pipe(taken) != 0)
        throw std::runtime_error("Could not make a pipe");
    const pid_t holder = fork();
    if (holder == 0) {
        // The user changes before the lock is taken, so that Take meets the folder with the rights
        // of nobody.
        if (asNobody)
            BecomeNobody();
        std::shared_ptr<FolderLock> lock;
        try {
            lock = FolderLock::Take(folder);
        } catch (const std::exception&) {
            // No byte is sent on this way out. The parent's read then meets the end of the pipe
            // and leaves its own flag at 0, the same as a refusal.
            _exit(3); // never to run the rest of the tests
        }
        const char held = lock ? 1 : 0;
        (void)!write(taken[1], &held, 1);
        // Sleeping here keeps the shared pointer, and with it the lock, alive until the process is
        // killed.
        pause();
        _exit(0);
    }
    // The parent has to give up its own writing end first, or its read would never see the end of
    // the pipe when the child leaves without a byte.
    close(taken[1]);
    char held = 0;
    (void)!read(taken[0], &held, 1);
    close(taken[0]);
    if (!held)
        throw std::runtime_error("The other process could not take the folder");
    return holder;
}

// SIGKILL cannot be caught, so no destructor in the child lets go of the lock; the system does so
// as the process ends. Waiting for the child ensures that this has happened before the caller
// tests the folder again.
void Kill(pid_t process)
{
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

/// A process that takes the folder when it is told to, and holds it until it is killed.
class LaterHolder {
public:
    // The child is forked at once but stops at its first read, so a test can have it ready and let
    // it take the folder at a chosen moment. Both pipes are made before the fork because the two
    // processes must share them.
    explicit LaterHolder(const std::filesystem::path& folder)
    {
        if (pipe(_tell) != 0 || pipe(_taken) != 0)
            throw std::runtime_error("Could not make a pipe");
        _process = fork();
        if (_process == 0) {
            char told = 0;
            (void)!read(_tell[0], &told, 1);
            std::shared_ptr<FolderLock> lock;
            try {
                // An exception leaves the pointer empty and is reported as 0, so TakeNow sees a
                // failure to take the folder and a refusal alike.
                lock = FolderLock::Take(folder);
            } catch (const std::exception&) {
            }
            const char held = lock ? 1 : 0;
            (void)!write(_taken[1], &held, 1);
            pause();
            _exit(0);
        }
    }

    // A copy would kill the same process and close the same descriptors a second time.
    LaterHolder(const LaterHolder&) = delete;

    // The child holds its own copies of the pipe ends, so closing them here would not wake it. It
    // has to be killed.
    ~LaterHolder()
    {
        Kill(_process);
        for (const int end : {_tell[0], _tell[1], _taken[0], _taken[1]})
            close(end);
    }

    /// Whether it could take the folder.
    bool TakeNow() const
    {
        // Call this at most once per object: the child answers a single time and then sleeps, so a
        // second call would wait for an answer that does not come.
        const char told = 1;
        char held = 0;
        return write(_tell[1], &told, 1) == 1 && read(_taken[0], &held, 1) == 1 && held == 1;
    }

private:
    int _tell[2]{}, _taken[2]{};
    pid_t _process = 0;
};

/// What a test does at a file operation of the writer's thread, once it is the hook.
std::function<void(FileOperation, const std::filesystem::path&)> atFileOperation;

// The hook is a plain function pointer and cannot carry a lambda's captures, so this function
// passes the call on to the global callback. Set the callback before installing the hook, as
// calling an empty std::function throws.
void CallAtFileOperation(FileOperation operation, const std::filesystem::path& path)
{
    atFileOperation(operation, path);
}

/// The hook of the file operations for as long as it lives, also where the test stops early.
class HookedFileOperations {
public:
    explicit HookedFileOperations(void (*hook)(FileOperation, const std::filesystem::path&) = &CallAtFileOperation)
    {
        SetFileOperationHook(hook);
    }
    // With a copy, the first of the two to be destroyed would remove the hook while the other
    // still counts on it.
    HookedFileOperations(const HookedFileOperations&) = delete;
    ~HookedFileOperations() { SetFileOperationHook(nullptr); }
};

/// Waits until the flag is set, for a few seconds at most.
bool Await(const std::atomic<bool>& flag)
{
    // The steady clock keeps the limit right even if the system time is changed. The flag is read
    // once more at the end, so one set just at the deadline still counts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!flag && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return flag;
}

/// The lock's cases, on a folder reached by its own path and through links.
class FolderLocks : public testing::TestWithParam<Reach> {};

// Names each test instance after its reach instead of its index, so that a failure shows which
// kind of path it came from.
std::string ReachName(const testing::TestParamInfo<Reach>& info)
{
    return std::string(NameOf(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryReach, FolderLocks, testing::ValuesIn(kEveryReach), ReachName);

TEST_P(FolderLocks, OneProcessAtATimeOwnsAFolderUntilItEnds)
{
    const TemporaryFolder folder(GetParam());
    {
        // The inner block bounds the life of the lock: the folder has to be free as soon as the
        // last pointer to it is gone.
        const auto lock = FolderLock::Take(folder.Path());
        ASSERT_TRUE(lock);
        // A second Take in the same process is not refused but returns the same lock. This is why
        // the refusals have to be tested from another process.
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
    // Both orders are tried because the lock must not depend on which of the two paths was used
    // first.
    const std::pair<std::filesystem::path, std::filesystem::path> orders[] = {{folder.Path(), folder.Real()},
                                                                              {folder.Real(), folder.Path()}};
    for (const auto& [first, second] : orders) {
        {
            const auto lock = FolderLock::Take(first);
            ASSERT_TRUE(lock) << first.string();
            EXPECT_EQ(FolderLock::Take(second), lock) << first.string();
            // The lock has to accept either path as its own, whichever it was taken by.
            EXPECT_NO_THROW(lock->Keep(first));
            EXPECT_NO_THROW(lock->Keep(second));
            EXPECT_FALSE(AnotherProcessCanTake(second)) << first.string();
        }
        // The block above has ended, so this process no longer owns the folder and the holder can
        // take it. The same two paths are now compared between processes.
        const pid_t holder = HoldElsewhere(first);
        EXPECT_FALSE(AnotherProcessCanTake(second)) << first.string();
        Kill(holder);
    }
}

TEST_P(FolderLocks, AFolderThatMayBeWrittenButNotReadIsOwnedThroughAFileInIt)
{
    const TemporaryFolder folder(GetParam());
    OpenToNobody(folder);
    // Mode 0303 gives the owner and others writing and passing through but no reading, so files
    // can be made in the folder while the folder itself cannot be opened for reading.
    chmod(folder.Path().c_str(), 0303);
    // The holder becomes nobody because a privileged user may read a folder whatever its mode
    // says.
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
        // The holder must be able to read the folder when it takes it: nobody needs the rights of
        // others, hence 0707, while 0700 is enough for the test's own user.
        chmod(folder.Path().c_str(), holderIsNobody ? 0707 : 0700);
        const pid_t holder = HoldElsewhere(folder.Path(), holderIsNobody);
        // The mode changes after the folder is taken. The next copy, as nobody, can no longer read
        // the folder, so it is refused only if the holder locked the file as well when it could
        // still read the folder.
        chmod(folder.Path().c_str(), 0303);
        EXPECT_FALSE(AnotherProcessCanTake(folder.Path(), true)) << "held by nobody: " << holderIsNobody;
        Kill(holder);
        EXPECT_TRUE(AnotherProcessCanTake(folder.Path(), true)) << "held by nobody: " << holderIsNobody;
    }
}

TEST_P(FolderLocks, AnythingButAPlainFileUnderTheLockFileNameIsSetAsideAndTheFolderOwned)
{
    namespace fs = std::filesystem;
    // Holds the target of the planted link outside the save folder, to show at the end that
    // nothing was written through the link.
    const TemporaryFolder outside;
    const fs::path target = outside.Path() / "notes.txt";
    std::ofstream(target) << "the player's";
    // Two links are tried because one leads to a real file, which must not be touched, and the
    // other to nothing, where opening it for writing could create a file elsewhere. A pipe matters
    // because simply opening one can block until its other end is opened.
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
        // The status is taken without following links, so a link has to be still a link under its
        // new name, and not a copy of what it led to.
        EXPECT_EQ(fs::symlink_status(folder.Path() / "Saves.lock.unreadable").type(), type) << kind;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lockFile))) << kind;
        // The new file is the one locked: a copy that can only lock the file is kept out.
        chmod(folder.Path().c_str(), 0303);
        EXPECT_FALSE(AnotherProcessCanTake(folder.Path(), true)) << kind;
        // The owner gets the right to read back before the folder goes out of scope, since listing
        // it takes that right.
        chmod(folder.Path().c_str(), 0700);
    }
    std::ifstream file(target);
    // Had the link been followed when the lock file was opened and written, this text could have
    // changed.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "the player's");
}

// Kept apart from 0 and 1, which the child uses for passed and failed, so that the parent can skip
// the test where filters are not available.
constexpr int kCannotFilter = 3;

/// Makes every flock() of this process fail as it does on a file system that keeps no locks.
void HaveNoLocks()
{
    // The filter loads the number of the system call and compares it with flock. On a match it
    // skips 0 instructions and returns the error ENOLCK; otherwise it skips 1 and reaches the line
    // that allows the call.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    // An unprivileged process may install a filter only after it gives up gaining new privileges,
    // so the order of the two calls matters. A filter cannot be taken off again, so this belongs
    // in a child process.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        _exit(kCannotFilter); // as under an emulator, whose own calls the filter would see
}

TEST_P(FolderLocks, AFileSystemWithoutLocksIsToldOfOnceAndPlayedOn)
{
    const TemporaryFolder folder(GetParam());
    // The filter lasts as long as the process, so the case runs in a child and leaves the later
    // tests their locks.
    const pid_t child = fork();
    if (child == 0) {
        HaveNoLocks();
        int told = 0;
        // The sink counts matching warnings by adding a true or false, so two warnings would give
        // 2 and fail the check for exactly 1.
        Log::SetSink([&](LogLevel level, std::string_view message) {
            told += level == LogLevel::Warning && message.find("keeps no locks") != std::string_view::npos;
        });
        const bool isTaken = FolderLock::Take(folder.Path()) != nullptr;
        // The pointer from the first Take was a temporary and is already gone, so this call has to
        // take the folder anew, and still without a second warning.
        const bool isTakenAgain = FolderLock::Take(folder.Path()) != nullptr;
        // Leaves at once with the verdict as exit code, so that the child does not go on into the
        // parent's remaining tests.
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
    // The folder is declared before the holder and so is built first, which the holder's path
    // relies on.
    explicit TakenFolder(Reach reach) : _temporary(reach), _holder(HoldElsewhere(_temporary.Path())) {}
    // Runs before the members are destroyed, so the holder is gone by the time the temporary
    // folder is.
    ~TakenFolder() { Kill(_holder); }

    TemporaryFolder _temporary;
    pid_t _holder;
};

// TakenFolder has to stay the first base: bases are built in order, so the other process owns the
// folder before the application starts. They are destroyed in reverse, so the application ends
// before the holder is killed.
class ATakenFolder : protected TakenFolder, public EngineTest, public testing::WithParamInterface<Reach> {
protected:
    ATakenFolder() : TakenFolder(GetParam()), EngineTest({.dataFolder = _temporary.Path()}) {}
};

INSTANTIATE_TEST_SUITE_P(EveryReach, ATakenFolder, testing::ValuesIn(kEveryReach), ReachName);

TEST_P(ATakenFolder, IsNeitherReadNorWritten)
{
    EXPECT_THROW(GetSystem<DataFolder>().Write("Levels.database", "{}"), Error);
    // Even a question about a file is refused, since what it finds could be changed by the owner
    // at any moment.
    EXPECT_THROW(GetSystem<DataFolder>().Exists("Levels.database"), Error);
    // One entry is the holder's lock file; a refused write that still left its file would make it
    // 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_temporary.Path()), {}), 1) << "only its lock file";
}

/// Made before the application that saves in it.
struct AFolder {
    explicit AFolder(Reach reach) : _temporary(reach) {}

    TemporaryFolder _temporary;
};

// The base with the folder comes first, so that its path exists when the engine's base is given
// it.
class AnOwnedFolder : protected AFolder, public EngineTest, public testing::WithParamInterface<Reach> {
protected:
    AnOwnedFolder() : AFolder(GetParam()), EngineTest({.dataFolder = _temporary.Path()}) {}

    // Writing hands the text over and FinishWrites waits for it, so the file or its failure is
    // settled when this returns.
    void Save(std::string text)
    {
        GetSystem<DataFolder>().Write("Levels.database", std::move(text));
        GetSystem<DataFolder>().FinishWrites();
    }

    // Reads the disk directly, past the DataFolder, which could answer from what it remembers. A
    // missing file gives an empty text.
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
    // Putting a new file under the same name is a case of its own: the name is still there, but
    // the old lock belongs to the removed file and would not keep anyone from locking the new one.
    // The last case removes the folder itself and leaves the links to it.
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
        {"the folder", [&] { fs::remove_all(_temporary.Real()); }},
    };
    for (const auto& [what, remove] : cases) {
        // Each round starts with a save that lands, so the folder is owned when something is
        // removed. The next save uses the case's own name as text, which proves that the file read
        // back is the new one.
        Save("before");
        remove();
        Save(what);
        EXPECT_EQ(Saved(), what);
        EXPECT_FALSE(AnotherProcessCanTake(_temporary.Path())) << what;
        // The first probe can read the folder, the second can only lock the file in it. Both have
        // to be refused, so the folder and its lock file must both be taken again.
        chmod(_temporary.Path().c_str(), 0303);
        EXPECT_FALSE(AnotherProcessCanTake(_temporary.Path(), true)) << what;
        chmod(_temporary.Path().c_str(), 0700);
    }
    EXPECT_TRUE(_log.Contains("Found a folder under the name " + lockFile.string()));
    // The lock file lies in the folder as well but must not be listed as a save.
    EXPECT_THAT(GetSystem<DataFolder>().List(), testing::ElementsAre("Levels.database"));
}

TEST_P(AnOwnedFolder, IsNotWrittenWhenAnotherCopyOrAnotherLockTakesItAsItIsMadeAgain)
{
    namespace fs = std::filesystem;
    const LaterHolder other(_temporary.Path());
    // Keeps the lock taken in the callback alive after the callback returns; otherwise the folder
    // would be free again when the store tries to take it.
    std::shared_ptr<FolderLock> ownedElsewhere;
    const struct {
        const char* what;
        std::function<void()> takeFirst;
        std::string told;
    } cases[] = {
        {"this copy, by another path", [&] { ownedElsewhere = FolderLock::Take(_temporary.Real()); },
         "which this copy of the game owns by another path"},
        {"another copy", [&] { EXPECT_TRUE(other.TakeNow()); },
         fmt::format("Another copy of the game took the save folder {} as it was made again",
                     _temporary.Path().string())},
    };
    Save("before");
    for (const auto& [what, takeFirst, told] : cases) {
        // Removes the folder behind the links and not the links, so the save that follows has to
        // make it again.
        fs::remove_all(_temporary.Real());
        // Taken between the making of the folder and its taking.
        atFileOperation = [&](FileOperation operation, const fs::path&) {
            // The callback is called for other operations too. Acting at Take places the rival
            // after the folder is made and before the store owns it.
            if (operation == FileOperation::Take)
                takeFirst();
        };
        {
            // The hook covers this one save. Save waits for the writer, so the operation has
            // passed through the hook before it is removed.
            const HookedFileOperations hooked;
            Save("after");
        }
        EXPECT_TRUE(_log.TakeError(told)) << what;
        EXPECT_FALSE(fs::exists(_temporary.Real() / "Levels.database")) << what;
        // The attempt that lost must not clean up the lock file, as that file now belongs to the
        // rival.
        EXPECT_TRUE(fs::exists(_temporary.Real() / FolderLock::kFileName)) << what << ": the taker's lock stays";
        // Ends this copy's own claim before the next round, where the other process is to be the
        // one that takes the folder.
        ownedElsewhere.reset();
    }
    // So that the quit save lands.
    fs::remove_all(_temporary.Real());
}

/// What a played game leaves in its save folder.
const std::map<std::string, std::string> kPlayed = {
    {"Levels.database", "13"},
    {"Coins.database", "119"},
    {"Offers.database", "gift offered"},
    {"Tutorial.database", "passed"},
};

/// Every file in the folder but its lock, by name; none where there is no folder.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The lock is left out because the expected maps name saves alone.
        if (entry.path().filename() != FolderLock::kFileName)
            files[entry.path().filename()] = ReadPlainFile(entry.path(), 1 << 20);
    }
    return files;
}

/// A played game's save folder on a disk that may be taken away: by its own path in the folder "disk", and through
/// links where the fixture's links lead.
struct APlayedFolderOnADisk {
    // Without links the folder lies two levels down, in "disk/Mergehold", so that its parent can
    // be moved away as a disk would be. With links the existing target is used, and creating it
    // again does nothing.
    explicit APlayedFolderOnADisk(Reach reach) : _temporary(reach)
    {
        std::filesystem::create_directories(Itself());
        for (const auto& [name, text] : kPlayed)
            std::ofstream(Itself() / name) << text;
    }

    bool IsLinked() const { return _temporary.Path() != _temporary.Real(); }
    /// The path that the game is given.
    std::filesystem::path Path() const { return IsLinked() ? _temporary.Path() : _temporary.Path() / "disk/Mergehold"; }
    /// The folder that the path leads to.
    std::filesystem::path Itself() const { return IsLinked() ? _temporary.Real() : Path(); }
    std::filesystem::path Disk() const { return Itself().parent_path(); }

    /// As `rm -rf Mergehold/*` does, and `rm -rf Mergehold` on a file system that keeps a folder whose files are open.
    void EmptyItself() const
    {
        // The lock file goes with the rest, but the folder itself stays the same one. Removing the
        // folder and letting it be made again would give a different one under the same path.
        for (const auto& entry : std::filesystem::directory_iterator(Itself()))
            std::filesystem::remove_all(entry.path());
    }

    /// Points the last link on the way elsewhere.
    void LeadTo(const std::filesystem::path& target) const
    {
        // When a second link named "hop" is on the way, that is the one that leads to the folder
        // and has to be changed. Otherwise the path itself is the last link.
        const std::filesystem::path last =
            _temporary.Path().parent_path() / (std::filesystem::is_symlink(_temporary.Path().parent_path() / "hop")
                                                   ? "hop"
                                                   : _temporary.Path().filename());
        // A link cannot be created over an existing name, so the old one is removed first. This
        // removes the link and leaves its target alone.
        std::filesystem::remove(last);
        std::filesystem::create_directory_symlink(target, last);
    }

    TemporaryFolder _temporary;
};

class APlayedFolder : protected APlayedFolderOnADisk, public EngineTest, public testing::WithParamInterface<Reach> {
protected:
    // The saves are on the disk before the engine starts, as their base comes first. Reading them
    // all here gives the store their texts before a test takes the folder away.
    APlayedFolder() : APlayedFolderOnADisk(GetParam()), EngineTest({.dataFolder = Path()})
    {
        // The game reads its saves as it starts.
        for (const auto& [name, text] : kPlayed)
            EXPECT_EQ(_folder.Read(name), text);
    }

    /// Saving as the game tells it on screen.
    bool IsSaving()
    {
        // A frame runs first, so the answer is the one that the game would have after its own next
        // frame.
        RunFrames(1);
        return _folder.IsSaving();
    }

    /// A pause, which writes what waits as a quit does.
    void Suspend()
    {
        // The pause is ended right away, so that the test can go on saving with a running
        // application.
        _application.SetPaused(true);
        _application.SetPaused(false);
    }

    // Initialized after the base classes, when the application exists, and before the
    // constructor's body, which already reads through it.
    DataFolder& _folder = GetSystem<DataFolder>();
};

INSTANTIATE_TEST_SUITE_P(EveryReach, APlayedFolder, testing::ValuesIn(kEveryReach), ReachName);

TEST_P(APlayedFolder, RemovedOrMovedAsideWhileItPlaysIsMadeAgainWithTheWholeSave)
{
    namespace fs = std::filesystem;
    // The rename leaves the old folder alive elsewhere, while the removals destroy it. Removing
    // twice shows that a folder the game made itself is made again just like the first.
    const struct {
        const char* what;
        std::function<void()> takeAway;
    } cases[] = {
        {"moved aside", [&] { fs::rename(Itself(), Disk() / "moved aside"); }},
        {"removed", [&] { fs::remove_all(Itself()); }},
        {"removed again", [&] { fs::remove_all(Itself()); }},
    };
    std::map<std::string, std::string> session = kPlayed;
    for (const auto& [what, takeAway] : cases) {
        takeAway();
        // Nothing has been written since the folder went, so these answers cannot come from files
        // at its path.
        EXPECT_EQ(_folder.Read("Levels.database"), "13") << what;
        EXPECT_TRUE(_folder.Exists("Tutorial.database")) << what;
        // One key is written, yet all four have to be on the disk afterwards: Levels, Coins and
        // Tutorial come back with their old texts beside the new Offers.
        _folder.Write("Offers.database", fmt::format("gift taken, {}", what));
        session["Offers.database"] = fmt::format("gift taken, {}", what);
        Suspend();
        EXPECT_EQ(FilesIn(Itself()), session) << what;
        EXPECT_FALSE(AnotherProcessCanTake(Path())) << what;
        EXPECT_TRUE(IsSaving()) << what;
    }
    // The folder moved aside must keep its first contents, so later saves have to go to the new
    // folder and not follow the old one.
    EXPECT_EQ(FilesIn(Disk() / "moved aside"), kPlayed);
    EXPECT_EQ(_log.Count(fmt::format("The save folder {} was removed or moved away while the game played, and is made "
                                     "again{}",
                                     Path().string(), IsLinked() ? " as " + Itself().string() : "")),
              3);
    EXPECT_EQ(_log.Count(fmt::format("The whole save is written into {}", Path().string())), 3);
}

TEST_P(APlayedFolder, WhatIsDeletedFromItWhileItPlaysIsWrittenAgainWithTheNextWrite)
{
    namespace fs = std::filesystem;
    // Offers.database is missing from the messages although it was deleted too, because the test
    // writes it anyway. The first and third messages are the same, so the loop compares counts
    // instead of asking whether the message is there.
    const struct {
        const char* what;
        std::function<void()> deleteFiles;
        const char* told;
    } cases[] = {
        {"every file", [&] { EmptyItself(); },
         "Coins.database, Levels.database, Tutorial.database were gone from the save folder"},
        {"one file", [&] { fs::remove(Itself() / "Levels.database"); },
         "Levels.database was gone from the save folder"},
        {"every file again", [&] { EmptyItself(); },
         "Coins.database, Levels.database, Tutorial.database were gone from the save folder"},
    };
    std::map<std::string, std::string> session = kPlayed;
    for (const auto& [what, deleteFiles, told] : cases) {
        const std::ptrdiff_t toldBefore = _log.Count(told);
        deleteFiles();
        EXPECT_EQ(_folder.Read("Levels.database"), "13") << what;
        _folder.Write("Offers.database", fmt::format("gift taken, {}", what));
        session["Offers.database"] = fmt::format("gift taken, {}", what);
        _folder.FinishWrites();
        // A second write follows once the first has landed. It must find the files complete, so
        // the message is counted once for the round and not twice.
        _folder.Write("Coins.database", "219");
        session["Coins.database"] = "219";
        Suspend();
        EXPECT_EQ(FilesIn(Itself()), session) << what;
        EXPECT_EQ(_log.Count(told), toldBefore + 1) << what;
        EXPECT_FALSE(AnotherProcessCanTake(Path())) << what;
        EXPECT_TRUE(IsSaving()) << what;
    }
    // The folder itself was there all along, so missing files are put back one by one and this
    // counts as no new folder.
    EXPECT_FALSE(_log.Contains("The whole save is written"));
}

TEST_P(APlayedFolder, ThatTheGameReadOrMadePutBackInThePlaceOfAnotherIsTheGamesAgain)
{
    namespace fs = std::filesystem;
    const fs::path read = Disk() / "read", made = Disk() / "made";
    std::map<std::string, std::string> session = kPlayed;
    // Keeps the expected contents in step with what is written, and pauses so that the write has
    // landed before the folders are compared.
    const auto save = [&](const std::string& key, const std::string& text) {
        _folder.Write(key, text);
        session[key] = text;
        Suspend();
    };
    fs::rename(Itself(), read);
    save("Offers.database", "gift taken");
    EXPECT_EQ(FilesIn(Itself()), session);

    // A file manager's "Replace", or a move undone, while the folder that the game made holds the gift.
    fs::rename(Itself(), made);
    // The folder put back is older than the save: it lacks the gift, which was written while it
    // was away. The comparison below passes only if that is brought over as well.
    fs::rename(read, Itself());
    save("Quests.database", "chest opened");
    EXPECT_EQ(FilesIn(Itself()), session) << "the folder that the game read";
    EXPECT_TRUE(IsSaving());
    EXPECT_FALSE(AnotherProcessCanTake(Path()));
    EXPECT_FALSE(AnotherProcessCanTake(made)) << "the folder made stays the game's";
    EXPECT_TRUE(_log.Contains(fmt::format("The save folder {} leads again to the folder that the game read as it "
                                          "started",
                                          Path().string())));

    fs::remove_all(Itself());
    // Now the folder that the game made returns, without the opened chest. It has to be recognized
    // too and receive what it missed.
    fs::rename(made, Itself());
    save("Coins.database", "269");
    EXPECT_EQ(FilesIn(Itself()), session) << "the folder that the game made";
    EXPECT_TRUE(IsSaving());
    EXPECT_TRUE(_log.Contains(fmt::format("The save folder {} leads again to the folder that the game made while it "
                                          "played",
                                          Path().string())));
    // One whole save for each of the three steps: the folder made anew, the one read put back, and
    // the one made put back.
    EXPECT_EQ(_log.Count(fmt::format("The whole save is written into {}", Path().string())), 3);
}

TEST_P(APlayedFolder, ARenameWhileItIsGoneLandsWithTheWholeSave)
{
    // As the game sets aside a key that it cannot read, before anything made the folder again.
    std::filesystem::remove_all(Itself());
    // There is no file to rename at this point, so the change has to be made to what the store
    // remembers and reach the disk with the next write.
    _folder.Rename("Tutorial.database", "Tutorial.unreadable");
    EXPECT_FALSE(_folder.Exists("Tutorial.database"));
    _folder.Write("Offers.database", "gift taken");
    _folder.FinishWrites();
    std::map<std::string, std::string> session = kPlayed;
    session.erase("Tutorial.database");
    // The text moves to the new name unchanged, and the old name must not come back when the whole
    // save is written.
    session["Tutorial.unreadable"] = "passed";
    session["Offers.database"] = "gift taken";
    EXPECT_EQ(FilesIn(Itself()), session);
}

TEST_P(APlayedFolder, GoneWithItsDiskIsMadeNowhereAndGetsWhatWaitedOnceTheDiskIsBack)
{
    namespace fs = std::filesystem;
    const fs::path away = Disk().string() + " away";
    // Moves the parent and the save folder together. This differs from a removed folder, which is
    // made again because its parent is still the same.
    fs::rename(Disk(), away);
    _folder.Write("Offers.database", "gift taken");
    _folder.FinishWrites();
    EXPECT_TRUE(_log.TakeError(IsLinked() ? "is a link that leads nowhere now" : "and so is the folder that held it"));
    EXPECT_FALSE(IsSaving());
    // Looks at the name itself without following a link, so that even a link left there would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Disk())));

    // Nor beneath the empty mount point of a disk that is not mounted.
    fs::create_directory(Disk());
    _folder.Write("Coins.database", "219");
    Suspend();
    // Through links the path still leads nowhere, as in the step before, so the message about
    // another parent is checked for the direct path alone.
    if (!IsLinked())
        EXPECT_TRUE(_log.TakeError("the folder that held it, " + Disk().string() + ", is another one now"));
    EXPECT_TRUE(fs::is_empty(Disk()));
    EXPECT_FALSE(IsSaving());
    // The text waits in memory, and the game has to see its own latest value even though it is not
    // on the disk.
    EXPECT_EQ(_folder.Read("Coins.database"), "219");
    // A quit now says what it would lose.
    static_cast<System&>(_folder).OnQuit();
    // The keys are named in the order in which they were written, Offers before Coins, and not by
    // the alphabet.
    EXPECT_TRUE(_log.Contains("The game quits while saving fails: the latest changes to Offers.database, "
                              "Coins.database are not saved"));

    // This removes a folder only if it is empty, and it has to go before the rename can put the
    // disk back under its name.
    fs::remove(Disk());
    fs::rename(away, Disk());
    _folder.Write("Quests.database", "chest opened");
    _folder.FinishWrites();
    std::map<std::string, std::string> session = kPlayed;
    session["Offers.database"] = "gift taken";
    // This and the gift were written while the disk was away. They land together with Quests, the
    // write that finds the folder back.
    session["Coins.database"] = "219";
    session["Quests.database"] = "chest opened";
    EXPECT_EQ(FilesIn(Itself()), session);
    EXPECT_TRUE(IsSaving());
    EXPECT_TRUE(_log.Contains("saved now"));
}

TEST_P(APlayedFolder, ThatThePathLeadsToAnewGetsNothingAndWhatWaitsLandsOnceItLeadsBack)
{
    namespace fs = std::filesystem;
    const fs::path copy = _temporary.Path().parent_path() / "copy", original = Disk() / "original";
    // Remembered now because one case deletes the link and needs its exact target to restore it.
    const fs::path linkTarget = IsLinked() ? fs::read_symlink(Path()) : fs::path();
    // For each case, "elsewhere" is where the path leads once it is led away, and "read" is where
    // the folder that the game read lies at that time. The two differ because the last case moves
    // the original aside.
    const struct {
        const char* what;
        bool isLinked;
        std::function<void()> leadAway, leadBack;
        fs::path elsewhere, read;
        const char* told;
    } cases[] = {
        {"a link pointed at a copy", true,
         [&] {
             fs::copy(Itself(), copy, fs::copy_options::recursive);
             LeadTo(copy);
         },
         [&] { LeadTo(Itself()); }, copy, Itself(), "a folder that the game neither read nor made"},
        {"a link pointed at nothing", true, [&] { LeadTo(copy / "nothing"); }, [&] { LeadTo(Itself()); },
         copy / "nothing", Itself(), "is a link that leads nowhere now"},
        {"the link itself removed", true, [&] { fs::remove(Path()); },
         [&] { fs::create_directory_symlink(linkTarget, Path()); }, Path(), Itself(),
         "not into the folder that held it"},
        {"a copy put in the place of the folder", false,
         [&] {
             fs::rename(Itself(), original);
             fs::copy(original, Itself(), fs::copy_options::recursive);
         },
         [&] {
             fs::rename(Itself(), copy);
             fs::rename(original, Itself());
         },
         Itself(), original, "is another folder now than the one that the game read"},
    };
    std::map<std::string, std::string> session = kPlayed;
    for (const auto& [what, isLinked, leadAway, leadBack, elsewhere, read, told] : cases) {
        if (isLinked && !IsLinked())
            continue;
        // Clears what the case before left under this name, since the cases copy or move a folder
        // to it.
        fs::remove_all(copy);
        leadAway();
        // Taken before the write, so that the later comparison shows whether anything was added or
        // changed there. A place that does not exist gives an empty map before and after.
        const auto there = FilesIn(elsewhere);
        _folder.Write("Offers.database", fmt::format("gift taken, {}", what));
        session["Offers.database"] = fmt::format("gift taken, {}", what);
        Suspend();
        EXPECT_TRUE(_log.TakeError(told)) << what;
        EXPECT_FALSE(IsSaving()) << what;
        EXPECT_EQ(FilesIn(elsewhere), there) << what;
        // The original stays locked while the path leads elsewhere, so another copy cannot take it
        // and save over what is still waiting.
        EXPECT_FALSE(AnotherProcessCanTake(read)) << what << ": a second copy is still refused";

        leadBack();
        _folder.Write("Quests.database", what);
        session["Quests.database"] = what;
        _folder.FinishWrites();
        EXPECT_EQ(FilesIn(Itself()), session) << what;
        EXPECT_TRUE(IsSaving()) << what;
    }
}

TEST_P(APlayedFolder, ADeletionOrARenameWhileItIsMadeAgainWaitsForThatGroupAndHoldsForGood)
{
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void()> change;
        std::map<std::string, std::string> left;
    } cases[] = {
        {"a deletion", [&] { _folder.Delete("Tutorial.database"); }, {}},
        // As the game sets a key aside that it cannot read, and keeps its text for rescue.
        {"a rename",
         [&] { _folder.Rename("Tutorial.database", "Tutorial.unreadable"); },
         {{"Tutorial.unreadable", "passed"}}},
    };
    for (const auto& [what, change, left] : cases) {
        // The round before deleted or renamed this key, so it is written again for the next change
        // to have something to act on.
        if (!fs::exists(Itself() / "Tutorial.database"))
            _folder.Write("Tutorial.database", "passed");
        _folder.FinishWrites();
        fs::remove_all(Itself());
        // The folder made again is written slowly, so that the change comes while it is.
        std::atomic<bool> isLanding = false;
        atFileOperation = [&](FileOperation operation, const fs::path&) {
            // The exchange returns the old value, so the first write alone sets the flag and
            // sleeps. The test sees the flag and makes its change within those 100 ms.
            if (operation == FileOperation::Write && !isLanding.exchange(true))
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        };
        {
            const HookedFileOperations hooked;
            _folder.Write("Offers.database", fmt::format("gift taken, {}", what));
            // The frame hands the write to the writer's thread; the test then waits for the flag
            // and not for the write to finish.
            RunFrames(1);
            ASSERT_TRUE(Await(isLanding)) << what << ": the folder is not made again";
            // The group being written may still carry the old key. The change has to come after
            // it, or the key would be back on the disk.
            change();
            _folder.FinishWrites();
        }

        std::map<std::string, std::string> session = kPlayed;
        session.erase("Tutorial.database");
        session.insert(left.begin(), left.end());
        session["Offers.database"] = fmt::format("gift taken, {}", what);
        EXPECT_EQ(FilesIn(Itself()), session) << what;
        EXPECT_FALSE(_folder.Exists("Tutorial.database")) << what;
    }
}

/// A played folder that also holds more than the game keeps of it, such as a player's own large files.
class AnOverfullPlayedFolder : protected APlayedFolderOnADisk, public EngineTest {
protected:
    // Nine files of 4 MiB make 36 MiB, more than the store holds in memory. They are written
    // before the test reads its first key.
    AnOverfullPlayedFolder() : APlayedFolderOnADisk(Reach::Direct), EngineTest({.dataFolder = Path()})
    {
        for (int part = 0; part < 9; ++part)
            std::ofstream(Itself() / fmt::format("recording-{}.part", part)) << std::string(4 << 20, 'x');
    }
};

TEST_F(AnOverfullPlayedFolder, IsNotMadeAgainWithAPartOfItAndGetsWhatWaitsOnceItIsBack)
{
    namespace fs = std::filesystem;
    DataFolder& folder = GetSystem<DataFolder>();
    EXPECT_EQ(folder.Read("Levels.database"), "13");
    const fs::path aside = Disk() / "aside";
    fs::rename(Itself(), aside);
    // The gift waits in memory: a folder made again without the large files would look complete
    // while missing the player's own data.
    folder.Write("Offers.database", "gift taken");
    folder.FinishWrites();
    EXPECT_TRUE(_log.TakeError("is not made again, as the game could not hold all that it found there"));
    EXPECT_FALSE(fs::exists(Itself()));
    RunFrames(1);
    EXPECT_FALSE(folder.IsSaving());

    fs::rename(aside, Itself());
    folder.Write("Coins.database", "219");
    folder.FinishWrites();
    EXPECT_EQ(ReadPlainFile(Itself() / "Offers.database", 100), "gift taken");
    EXPECT_EQ(ReadPlainFile(Itself() / "Coins.database", 100), "219");
    EXPECT_EQ(ReadPlainFile(Itself() / "Tutorial.database", 100), "passed");
    // The large file must be as long as before, 4194304 bytes, so the waiting saves were added
    // without touching it.
    EXPECT_EQ(fs::file_size(Itself() / "recording-8.part"), 4u << 20);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

/// A played folder that also holds what is no file of the game's: a file of the player's whose name is too long for
/// the game's drafts, a key set aside as a link to itself, and a link to nothing under the lock's name.
struct APlayedFolderWithPlayersFiles : APlayedFolderOnADisk {
    // The name has 244 + 6 = 250 characters. That fits the usual limit of 255 on Linux, but leaves
    // room for just 5 more in the name of a draft.
    static inline const std::string kLongName = std::string(244, 'n') + ".notes";

    explicit APlayedFolderWithPlayersFiles(Reach reach) : APlayedFolderOnADisk(reach)
    {
        std::ofstream(Itself() / kLongName) << "the player's";
        std::ofstream(Itself() / "recording.part") << "the player's too";
        // A link to itself can be seen as an entry but not opened, as following it never arrives
        // at a file.
        std::filesystem::create_symlink("Coins.unreadable", Itself() / "Coins.unreadable");
        std::filesystem::create_symlink("nowhere", Itself() / FolderLock::kFileName);
    }
};

// The folder's base comes first, so that the odd entries are in place when the application starts
// and takes the folder.
class APlayedFolderWithOthers : protected APlayedFolderWithPlayersFiles,
                                public EngineTest,
                                public testing::WithParamInterface<Reach> {
protected:
    APlayedFolderWithOthers() : APlayedFolderWithPlayersFiles(GetParam()), EngineTest({.dataFolder = Path()}) {}
};

INSTANTIATE_TEST_SUITE_P(EveryReach, APlayedFolderWithOthers, testing::ValuesIn(kEveryReach), ReachName);

TEST_P(APlayedFolderWithOthers, GetsEveryKeyOfTheGameWhenItIsMadeAgainOrEmptied)
{
    namespace fs = std::filesystem;
    DataFolder& folder = GetSystem<DataFolder>();
    // Just one key is read before the folder is taken away, yet the others have to come back too,
    // so the store must hold more than it was asked for.
    EXPECT_EQ(folder.Read("Levels.database"), "13");
    EXPECT_TRUE(_log.Contains("kept it as \"Saves.lock.unreadable\""));
    const struct {
        const char* what;
        std::function<void()> takeAway;
    } cases[] = {
        {"removed", [&] { fs::remove_all(Itself()); }},
        {"emptied", [&] { EmptyItself(); }},
    };
    std::map<std::string, std::string> session = kPlayed;
    // The player's short-named file is expected back with the saves. The one with the long name
    // and the link to itself are not, so the comparison fails if either turns up.
    session["recording.part"] = "the player's too";
    for (const auto& [what, takeAway] : cases) {
        takeAway();
        folder.Write("Offers.database", fmt::format("gift taken, {}", what));
        session["Offers.database"] = fmt::format("gift taken, {}", what);
        folder.FinishWrites();
        // This second write comes after the folder was restored, and must not report the file that
        // could not be written a second time.
        folder.Write("Coins.database", "219");
        session["Coins.database"] = "219";
        folder.FinishWrites();
        EXPECT_EQ(FilesIn(Itself()), session) << what;
        RunFrames(1);
        EXPECT_TRUE(folder.IsSaving()) << what;
    }
    EXPECT_FALSE(_log.Contains("The whole save is written"));
    // One message for both rounds together: the same file fails again after the folder is emptied,
    // but that is not told again.
    EXPECT_EQ(_log.Count(fmt::format("all of it but the player's own {} (File name too long)", kLongName)), 1);
    EXPECT_FALSE(_log.Contains("could not be written there again")) << "told once";
}

/// Holds the writer's thread at its first write, so that a group waits behind it.
std::atomic<bool> isWriterHeld = false;

// The exchange clears the flag, so one write is held each time the flag is set. Other operations
// are tested first and leave it set.
void HoldTheFirstWrite(FileOperation operation, const std::filesystem::path&)
{
    if (operation == FileOperation::Write && isWriterHeld.exchange(false))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

/// Made after the store, it saves as the game quits, after the store's own quit save: what it writes is handed to the
/// writer as the store goes. The first of its groups is still being written then.
class SavesAfterTheQuitSave : public System {
public:
    // Stepping the store hands the gift to the writer as a group, which is then held for 200 ms.
    // The chest is written after that step and so has to wait behind it while the game ends. The
    // flag is set just before the step, so that the earlier quit save does not use it up.
    void OnQuit() override
    {
        DataFolder& folder = GetSystem<DataFolder>();
        folder.Write("Offers.database", "gift taken");
        isWriterHeld = true;
        static_cast<System&>(folder).Step(Phase::FrameStart);
        folder.Write("Quests.database", "chest opened");
    }
};

// Does not build on the engine's fixture, because the application has to end inside the test for
// its last writes to be checked.
class AnOverfullFolder : public testing::TestWithParam<Reach> {};

INSTANTIATE_TEST_SUITE_P(EveryReach, AnOverfullFolder, testing::ValuesIn(kEveryReach), ReachName);

TEST_P(AnOverfullFolder, LandsWhatIsWrittenAfterTheQuitSaveAsTheGameEnds)
{
    const APlayedFolderOnADisk played(GetParam());
    for (int part = 0; part < 9; ++part)
        std::ofstream(played.Itself() / fmt::format("recording-{}.part", part)) << std::string(4 << 20, 'x');
    {
        // Declared before the application and so destroyed after it, which keeps the hook in place
        // while the last groups are written.
        const HookedFileOperations hooked(&HoldTheFirstWrite);
        const LogWatcher log;
        Application application({.dataFolder = played.Path()});
        // Asks for the store before the system that saves late, as their order of creation decides
        // which of them handles the quit first.
        EXPECT_EQ(GetSystem<DataFolder>().Read("Levels.database"), "13");
        GetSystem<SavesAfterTheQuitSave>();
    }
    // Read after the block, when the application is gone, so both texts must have landed by the
    // time its destructor returned.
    EXPECT_EQ(ReadPlainFile(played.Itself() / "Offers.database", 100), "gift taken");
    EXPECT_EQ(ReadPlainFile(played.Itself() / "Quests.database", 100), "chest opened");
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST_P(APlayedFolderWithOthers, LandsWithoutAPlayersFileThatFindsNoRoomAndWritesItOnceThereIs)
{
    namespace fs = std::filesystem;
    DataFolder& folder = GetSystem<DataFolder>();
    EXPECT_EQ(folder.Read("Levels.database"), "13");
    fs::remove_all(Itself());
    // Matching the start of the name also catches a draft whose name continues it. The exception
    // stands for a full disk and hits this one file.
    atFileOperation = [](FileOperation operation, const fs::path& path) {
        if (operation == FileOperation::Write && path.filename().string().starts_with("recording.part"))
            throw std::system_error(ENOSPC, std::generic_category());
    };
    std::map<std::string, std::string> session = kPlayed;
    session["Offers.database"] = "gift taken";
    {
        // The shortage lasts for this block. Once the hook is removed, the next write finds room
        // again.
        const HookedFileOperations hooked;
        folder.Write("Offers.database", "gift taken");
        folder.FinishWrites();
    }
    EXPECT_EQ(FilesIn(Itself()), session) << "the game's keys land without it";
    EXPECT_TRUE(_log.Contains("recording.part (No space left on device)"));
    RunFrames(1);
    // A file of the player's that does not fit must not make the game say that its own saving
    // fails.
    EXPECT_TRUE(folder.IsSaving());

    // Writes a different key; the file left out before has to be tried again along with it,
    // without having been changed.
    folder.Write("Coins.database", "219");
    folder.FinishWrites();
    session["recording.part"] = "the player's too";
    session["Coins.database"] = "219";
    EXPECT_EQ(FilesIn(Itself()), session);
}

} // namespace
} // namespace engine
