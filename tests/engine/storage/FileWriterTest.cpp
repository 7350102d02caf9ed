/*
 * Puts FileWriter, ReplaceFile, ReplaceFiles and RecoverFolder to work in temporary folders and
 * judges them by what they leave there: the texts, the names in the folder, and what is told.
 * Trouble comes from a hook that throws or exits at a chosen operation, from a forked child that
 * is killed or limited, or from something planted under the name of a key, a draft or the journal.
 * The hook and the globals it reads belong to the whole process, so a test sets the globals before
 * a group starts and takes the hook away afterwards. Children leave by _exit, and the parent reads
 * their exit code and then the folder.
 */
#include "engine/storage/FileWriter.h"

#include "engine/core/Error.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <functional>
#include <mutex>
#include <utility>

namespace engine {

/// Names the reach in a failing test's parameter.
void PrintTo(Reach reach, std::ostream* out)
{
    *out << NameOf(reach);
}

namespace {

// Gives an empty text for a file that is missing as well as for one that is empty. The test that
// stops a group at every operation counts on this: it expects "" for a key that has not landed.
std::string TextOf(const std::filesystem::path& path)
{
    std::ifstream file(path);
    // Inserting the buffer of a file that could not be opened puts no characters into the stream
    // and raises no exception, so str() is simply empty.
    return (std::ostringstream() << file.rdbuf()).str();
}

// The exit code of a child that the hook stopped. It must differ from 0, with which the child says
// that its whole group ran.
constexpr int kStopped = 9;

// Names whatever stands in the folder, be it a file, a folder, a link or a pipe, so a draft or a
// journal left behind makes an exact list of names fail.
std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order, while ElementsAre compares in order. The sort
    // is by character code: ".tmp" comes before "Player Name.database", and that before
    // "database.tmp", as capitals precede small letters.
    std::ranges::sort(names);
    return names;
}

/// Groups and their recovery, on a folder reached directly and through links, as a player's may be.
struct FileWriterTest : testing::TestWithParam<Reach> {
    // Has to stay above path, whose initializer asks it for the folder: members are made in the
    // order they are declared.
    TemporaryFolder folder{GetParam()};
    std::filesystem::path path = folder.Path() / "Player Name.database";
};

// What NameOf returns becomes part of each test's name, so it has to be unique for each reach and
// hold nothing but letters, digits and underscores, as googletest demands.
INSTANTIATE_TEST_SUITE_P(FileWriter, FileWriterTest, testing::ValuesIn(kEveryReach),
                         [](const testing::TestParamInfo<Reach>& reach) { return std::string(NameOf(reach.param)); });

/// For what a link to the folder changes nothing in, such as a limit on the size of files.
struct FileWriterPlainTest : testing::Test {
    TemporaryFolder folder;
    std::filesystem::path path = folder.Path() / "Player Name.database";
};

TEST_P(FileWriterTest, TheWriteStartedLastWinsEvenWhenNobodyWaits)
{
    {
        // The writer goes out of scope with no Wait, so its destructor has to finish what was
        // handed in before the text is read below.
        FileWriter writer;
        // A mebibyte keeps the writer busy for a while, so that the two short texts are likely
        // handed in while the first is still being written.
        writer.Write({{path, std::string(1 << 20, 'a')}});
        for (const char* text : {"second", "third"})
            writer.Write({{path, text}});
    }
    EXPECT_EQ(TextOf(path), "third");
}

// The look at the folder is held up until three groups are handed in, and it then answers that the
// folder was made again. The one group that follows must hold every text the writer knows: "13"
// was only remembered, while "269" and "chest opened" each replace an earlier text that was handed
// in.
TEST_F(FileWriterPlainTest, AFolderMadeAgainGetsEveryFileHeldInOneGroupThatTakesInTheGroupsWaiting)
{
    const auto levels = folder.Path() / "Levels.database", offers = folder.Path() / "Offers.database",
               coins = folder.Path() / "Coins.database";
    std::mutex mutex;
    std::condition_variable changed;
    bool isMadeAgain = false, mayGoOn = false;
    int groups = 0;
    // Write has to return while this waits, so it runs on a thread other than the test's, and the
    // flags and the count are guarded by the mutex. The exchange lets a single look answer true: a
    // second group would answer false and still be counted.
    FileWriter writer([&](const std::filesystem::path&) {
        std::unique_lock lock(mutex);
        ++groups;
        changed.wait(lock, [&] { return mayGoOn; });
        return std::exchange(isMadeAgain, false);
    });
    writer.Remember(levels, "13");
    writer.Remember(coins, "119");
    {
        const std::lock_guard lock(mutex);
        isMadeAgain = true;
    }
    // The first group waits at the look at the folder while two more are handed in. The store remembers what it
    // reads after what it wrote, as a read of the disk that ends after the write began does: the write stays.
    writer.Write({{offers, "gift taken"}, {coins, "219"}});
    writer.Remember(coins, "read later, and older than what was handed in");
    writer.RememberFound(coins, "found later");
    // Levels was remembered and not written, yet a text found later must not replace it either:
    // "13" is what is expected on the disk below.
    writer.RememberFound(levels, "found later");
    writer.Write({{coins, "269"}});
    writer.Write({{offers, "chest opened"}});
    writer.Remember(coins, "read later still");
    {
        const std::lock_guard lock(mutex);
        mayGoOn = true;
    }
    // The writer may not have reached its wait yet. Nothing is lost then, because mayGoOn was set
    // under the mutex and the predicate is checked before sleeping.
    changed.notify_all();
    writer.Wait();

    EXPECT_EQ(groups, 1) << "the groups that the whole save took in are not written again";
    EXPECT_EQ(TextOf(levels), "13");
    EXPECT_EQ(TextOf(coins), "269");
    EXPECT_EQ(TextOf(offers), "chest opened");
    EXPECT_EQ(writer.Held(coins), "269");

    // What is deleted or renamed is held so too.
    writer.Forget(offers);
    writer.Renamed(levels, folder.Path() / "Levels.unreadable");
    // Three files were held: Levels, Coins and Offers. Forgetting Offers leaves two, and the
    // renamed one is listed under its new name alone.
    EXPECT_THAT(writer.HeldPaths(), testing::UnorderedElementsAre(coins, folder.Path() / "Levels.unreadable"));
}

/// Fails the next write of a journal as a full disk does.
std::atomic<bool> failsAJournal = false;

// The flag is asked last, because exchange clears it: asked first, it would be used up by the
// write of a draft, and the journal would then find room. It is atomic since the hook runs where
// the writer does its work, not in the test's thread.
void FailAJournal(FileOperation operation, const std::filesystem::path& path)
{
    if (operation == FileOperation::Write && path.filename() == "Saves.journal" && failsAJournal.exchange(false))
        throw std::system_error(ENOSPC, std::generic_category());
}

/// Hands in a group of two or more files whose journal finds no room, so that what it holds waits to be written.
void FailAtItsJournal(FileWriter& writer, std::vector<FileText> files)
{
    failsAJournal = true;
    SetFileOperationHook(&FailAJournal);
    writer.Write(std::move(files));
    // The hook may go only after the group has failed. Taken away earlier, it could miss the
    // journal, and the group would land.
    writer.Wait();
    SetFileOperationHook(nullptr);
    // Taking the failures also empties the list, so what a test checks later holds nothing of this
    // planned one.
    EXPECT_THAT(writer.TakeFailures(), testing::Contains(testing::HasSubstr("No space left on device")));
}

// Each case makes the long-named file known to the writer in another way and then writes "Ada"
// beside it. A file that was merely found may be left out, and "Ada" lands. One that the game has
// read counts as its own, and since it cannot be written, it holds back the whole group.
TEST_F(FileWriterPlainTest, OnlyAFileThatTheGameNeitherReadNorWroteIsLeftOutOfAGroup)
{
    // Too long a name for a draft: it can never be written.
    const auto tooLong = folder.Path() / std::string(250, 'n');
    // A draft's name adds a dot, the process number and ".tmp" to the key's. With a number of one
    // digit that makes 250 + 6 = 256 characters, one more than the 255 that Linux file systems
    // commonly allow, though the 250 alone would fit.
    const struct {
        const char* what;
        std::function<void(FileWriter&)> use;
        bool isLeftOut;
    } cases[] = {
        {"found only", [](FileWriter&) {}, true},
        {"read", [&](FileWriter& writer) { EXPECT_EQ(writer.ReadHeld(tooLong), "the player's"); }, false},
        {"read from the disk", [&](FileWriter& writer) { writer.Remember(tooLong, "the player's"); }, false},
        // The whole save failed, and what is written next is what failed.
        {"read after the whole save failed",
         [&](FileWriter& writer) {
             FailAtItsJournal(writer,
                              {{folder.Path() / "Levels.database", "13"}, {folder.Path() / "Coins.database", "119"}});
             writer.ReadHeld(tooLong);
         },
         false},
    };
    for (const auto& [what, use, isLeftOut] : cases) {
        // Clears away the "Ada" that an earlier case landed, as its presence is what tells below
        // whether this case's group landed.
        std::filesystem::remove(path);
        // The first group gets the whole save, as in a folder made again.
        int groups = 0;
        // Answers true for the first group alone. In the last case FailAtItsJournal uses that
        // answer up, so the group with "Ada" is no whole save by its own look and has to carry
        // along what failed before it.
        FileWriter writer([&](const std::filesystem::path&) { return groups++ == 0; });
        writer.RememberFound(tooLong, "the player's");
        use(writer);
        writer.Write({{path, "Ada"}});
        writer.Wait();
        // One flag settles both outcomes: with the long name left out, "Ada" is on the disk and
        // nothing stays unwritten; otherwise the file is missing and the writer still holds the
        // group.
        EXPECT_EQ(std::filesystem::exists(path), isLeftOut) << what;
        EXPECT_EQ(writer.HasUnwritten(), !isLeftOut) << what;
        const std::vector<std::string> failures = writer.TakeFailures();
        if (isLeftOut)
            EXPECT_THAT(writer.TakeNotices(),
                        testing::ElementsAre(testing::HasSubstr("all of it but the player's own")))
                << what;
        else
            EXPECT_THAT(failures, testing::Contains(testing::HasSubstr("File name too long"))) << what;
    }
}

// The deletion has to outlive the failure. The first look says that the folder was made again, but
// that group fails at its journal. The second look says no such thing, and still the stale file
// must go together with the group that lands.
TEST_F(FileWriterPlainTest, AWholeSaveThatFailedOnceDeletesWhatTheGameDeletedOnceItLands)
{
    // A folder owned again that still holds a key which the game deleted meanwhile.
    const auto levels = folder.Path() / "Levels.database", coins = folder.Path() / "Coins.database",
               preferences = folder.Path() / "Preferences.json";
    std::ofstream(preferences) << "stale";
    int groups = 0;
    FileWriter writer([&](const std::filesystem::path&) { return groups++ == 0; });
    writer.RememberFound(preferences, "stale");
    writer.Forget(preferences);
    // Written once more after Forget, so that the stale file stands in the folder whether or not
    // Forget removed it.
    std::ofstream(preferences) << "stale";

    FailAtItsJournal(writer, {{levels, "13"}, {coins, "119"}});
    // A failed group must not delete in advance: the stale file may go only when the texts that
    // belong with its absence have landed.
    EXPECT_TRUE(std::filesystem::exists(preferences));
    writer.Write({});
    writer.Wait();
    EXPECT_EQ(TextOf(levels), "13");
    EXPECT_FALSE(std::filesystem::exists(preferences));
}

TEST_F(FileWriterPlainTest, AFileRenamedWhileItsGroupFailedLandsUnderItsNewNameOnly)
{
    const auto coins = folder.Path() / "Coins.database", kept = folder.Path() / "Coins.unreadable",
               levels = folder.Path() / "Levels.database";
    FileWriter writer;
    // Both texts are now held and neither is on the disk. The rename below therefore has to change
    // the path under which the writer holds the text, or the next group would bring
    // "Coins.database" back.
    FailAtItsJournal(writer, {{coins, "not a number"}, {levels, "13"}});
    // As the game sets aside a key that it cannot read, while the folder lacks it.
    writer.Renamed(coins, kept);
    writer.Write({});
    writer.Wait();
    EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre("Coins.unreadable", "Levels.database"));
    EXPECT_EQ(TextOf(kept), "not a number");
}

// Uses a limit on the size of files in place of a full disk. The group is a single file, and its
// draft breaks off on the way: the key must keep "old", and the folder must hold nothing else.
TEST_F(FileWriterPlainTest, AFullDiskIsReportedAndLeavesThePreviousText)
{
    FileWriter writer;
    writer.Write({{path, "old"}});

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. A process without special rights may not raise its hard
    // limit again, so the usual one could not be restored after the test.
    const rlimit tight{100, usual.rlim_max};
    // A write past the limit also raises SIGXFSZ, which by default ends the process. Ignored, the
    // signal leaves a plain error from the write.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    writer.Write({{path, std::string(1000, 'x')}});
    writer.Wait();
    // Comes after Wait, since the write must meet the limit, and before the checks, since the
    // limit holds for whatever file the process writes, the test's own output included.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(writer.TakeFailures(), testing::ElementsAre(testing::HasSubstr("Player Name.database")));
    EXPECT_EQ(TextOf(path), "old");
    // One entry means that the draft which broke off was cleared away.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// The child swaps two texts without end and is killed after a delay that grows from round to
// round. Whatever moment is hit, the key must read as one of the two texts even before recovery,
// and recovery then has to clear the draft.
TEST_P(FileWriterTest, AProcessKilledWhileWritingLeavesTheOldTextOrTheNew)
{
    // Different letters and lengths make a mixture or a cut text equal to neither. The size makes
    // drafting take long enough for some kills to land within it.
    const std::string first(300'000, 'a'), second(200'000, 'b');
    ReplaceFile(path, first);

    int killedWhileDrafting = 0; // a kill that lands between two writes would prove nothing
    for (int round = 0; round < 25; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(30); // in case the parent is gone before it can kill us
            // The child reports its start by closing this end: the parent's read then comes to the
            // end of the pipe.
            close(started[1]);
            while (true) {
                ReplaceFile(path, second);
                ReplaceFile(path, first);
            }
        }

        // As long as the parent held a writing end itself, its read could not see the end of the
        // pipe and would wait until it was closed.
        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // From 0 up to 24 * 24 * 20 = 11,520 microseconds. The square packs the rounds closely at
        // the start and spreads the later ones over many swaps.
        usleep(round * round * 20);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const std::string text = TextOf(path);
        ASSERT_TRUE(text == first || text == second) << "round " << round << " left " << text.size() << " bytes";
        // More than one name means that the kill came while a draft stood beside the key. Only
        // such a round has something to recover, and only such a round counts.
        if (FilesIn(folder.Path()).size() > 1) {
            ++killedWhileDrafting;
            RecoverFolder(folder.Path());
            ASSERT_THAT(FilesIn(folder.Path()), testing::ElementsAre("Player Name.database"));
        }
    }
    EXPECT_GT(killedWhileDrafting, 0);
}

int operationsLeft = 0;

// Stops before the operation it is told of. With 2 left, the first two calls count down to 0 and
// the third reaches -1 and exits, so that two operations are done. _exit runs no destructors and
// flushes no streams, so the folder stays as the group had it at that point.
void StopWhenNoOperationsAreLeft(FileOperation, const std::filesystem::path&)
{
    if (--operationsLeft < 0)
        _exit(kStopped);
}

// Runs the same group again and again, each time letting one more operation through, and recovers
// the folder after each stop. The three texts must then all be the old ones or all be the new
// ones, whichever step was cut off.
TEST_P(FileWriterTest, AGroupKilledAtAnyOperationLandsWholeOrNotAtAllOnceRecovered)
{
    const auto coins = folder.Path() / "Coins.database", board = folder.Path() / "Tasks.database";
    const std::vector<FileText> before = {{coins, "20"}, {board, "unclaimed"}};
    const std::vector<FileText> after = {{coins, "40"}, {board, "claimed"}, {path, "Ada"}};
    int operations = 0;
    // Ends with the first round whose child runs out of work before it runs out of operations. For
    // a group that takes 17, rounds 0 to 16 leave with kStopped, and the round with 17 allowed
    // leaves with 0.
    for (;; ++operations) {
        ReplaceFiles(before);
        // The group before has two keys and the group after has three, so the third must be
        // missing when a round starts. It is what makes two files or three tell the outcomes
        // apart.
        std::filesystem::remove(path);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            operationsLeft = operations;
            SetFileOperationHook(&StopWhenNoOperationsAreLeft);
            ReplaceFiles(after);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));

        RecoverFolder(folder.Path());
        const std::vector<std::string> texts = {TextOf(coins), TextOf(board), TextOf(path)};
        const bool isBefore = texts == std::vector<std::string>{"20", "unclaimed", ""};
        const bool isAfter = texts == std::vector<std::string>{"40", "claimed", "Ada"};
        ASSERT_TRUE(isBefore || isAfter) << "stopped before operation " << operations + 1 << ": " << texts[0] << ", "
                                         << texts[1] << ", " << texts[2];
        // Two or three files and no more: recovery must leave neither a draft nor the journal,
        // whichever way the group went.
        ASSERT_EQ(FilesIn(folder.Path()).size(), isAfter ? 3 : 2) << "stopped before operation " << operations + 1;
        if (WEXITSTATUS(status) == 0)
            break;
        ASSERT_EQ(WEXITSTATUS(status), kStopped);
    }
    // Three keys looked at, three drafts written and flushed, a journal and the folder, three renames, the folder and
    // the journal.
    EXPECT_EQ(operations, 17);
}

TEST_P(FileWriterTest, AJournalCutOffDropsItsDraftsAndOnlyTheGamesDraftsAreCleared)
{
    ReplaceFile(path, "old");
    const std::string draft = fmt::format("Player Name.database.{}.tmp", 12345);
    std::ofstream(folder.Path() / draft) << "new";
    // A journal has one line for each file, with the draft, a tab and the key, and ends with a
    // line that counts them. Here "end 1" is missing, so the journal must not be followed, though
    // the draft it names is there and whole.
    std::ofstream(folder.Path() / "Saves.journal") << draft << "\tPlayer Name.database\n";
    // The first three are built on the name of a key, with a number or without, and must go. The
    // others have no ".database" or ".json" after a name, so they may be the player's own and must
    // stay.
    for (const char* left : {"Coins.database.1.tmp", "Coins.database.tmp", "preferences.json.77.tmp", "notes.tmp",
                             "notes.2.tmp", ".tmp", "database.tmp"})
        std::ofstream(folder.Path() / left) << "a draft of a process long gone, or the player's own";

    const Recovery recovery = RecoverFolder(folder.Path());

    EXPECT_EQ(TextOf(path), "old");
    // A journal that was cut off is what an interrupted group leaves, so it is dropped without a
    // word.
    EXPECT_THAT(recovery.faults, testing::IsEmpty());
    EXPECT_THAT(FilesIn(folder.Path()),
                testing::ElementsAre(".tmp", "Player Name.database", "database.tmp", "notes.2.tmp", "notes.tmp"));
}

/// A journal that names a real draft of "Player Name" and then the given lines.
void WriteJournal(const std::filesystem::path& folder, std::string_view lines, std::size_t count)
{
    // With the pair written below and the count raised by one, the last line matches the number of
    // pairs: 40,001 for the larger journal and 2 for the double one. Neither can therefore be
    // refused as cut off, and the reason under test is the one that counts.
    std::ofstream(folder / "Player Name.database.12345.tmp") << "new";
    std::ofstream(folder / "Saves.journal") << "Player Name.database.12345.tmp\tPlayer Name.database\n"
                                            << lines << "end " << count + 1 << "\n";
}

TEST_P(FileWriterTest, AJournalLargerThanAnyGroupOrNamingAFileTwiceIsNotFollowed)
{
    struct Case {
        std::string_view name;
        std::string lines;
        std::size_t count;
        std::vector<std::string> left;
    };
    // At 40 to 48 characters a line, this comes to about 1.9 million bytes.
    std::string many;
    for (int pair = 0; pair < 40'000; ++pair)
        many += fmt::format("Key {0}.database.12345.tmp\tKey {0}.database\n", pair);
    const Case cases[] = {
        {"larger", many, 40'000, {"Player Name.database", "Saves.journal.unreadable"}},
        {"twice", "Player Name.database.12345.tmp\tPlayer Name.database\n", 1, {"Player Name.database"}},
    };
    for (const Case& journal : cases) {
        // Without this, the journal set aside in the first round would still be in the folder and
        // in the second round's list of names.
        folder.Empty();
        ReplaceFile(path, "old");
        WriteJournal(folder.Path(), journal.lines, journal.count);

        const Recovery recovery = RecoverFolder(folder.Path());

        EXPECT_EQ(TextOf(path), "old") << journal.name;
        EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAreArray(journal.left)) << journal.name;
        // A fault goes with a journal that was set aside: two names left give one fault, and one
        // name left, where the journal was dropped, gives none.
        EXPECT_EQ(recovery.faults.size(), journal.left.size() - 1) << journal.name;
    }
}

TEST_P(FileWriterTest, AFolderUnderTheJournalsNameIsSetAsideAtLaunch)
{
    std::filesystem::create_directories(folder.Path() / "Saves.journal" / "inside");
    const Recovery recovery = RecoverFolder(folder.Path());
    EXPECT_THAT(recovery.faults, testing::ElementsAre(testing::HasSubstr("Saves.journal.unreadable")));

    const auto coins = folder.Path() / "Coins.database";
    // Two files, so that the group needs a journal of its own and shows that the name is free
    // again.
    ReplaceFiles({{path, "Ada"}, {coins, "40"}});
    EXPECT_EQ(TextOf(path), "Ada");
    EXPECT_EQ(TextOf(coins), "40");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Saves.journal.unreadable" / "inside"));

    // And by the next group, when it is planted while the game plays.
    std::filesystem::create_directories(folder.Path() / "Saves.journal" / "inside");
    std::vector<std::string> told;
    ReplaceFiles({{path, "Bea"}, {coins, "50"}}, &told);
    EXPECT_EQ(TextOf(coins), "50");
    // The first folder set aside still holds the plain name. The second gets a number rather than
    // replacing it.
    EXPECT_THAT(told, testing::ElementsAre(testing::HasSubstr("Saves.journal.unreadable-2")));
}

TEST_P(FileWriterTest, AFolderUnderAKeysNameIsSetAsideBeforeTheGroupIsJournaled)
{
    const auto tasks = folder.Path() / "DailyTasks.database", inventories = folder.Path() / "Inventories.database";
    ReplaceFiles({{tasks, "unclaimed"}});
    // A rename cannot put a file in place of a folder. Were the folder found only after the
    // journal stood, the group could not be finished.
    std::filesystem::create_directories(inventories / "inside");
    std::vector<std::string> told;

    ReplaceFiles({{tasks, "claimed"}, {inventories, "119 coins"}}, &told);

    EXPECT_EQ(TextOf(tasks), "claimed");
    EXPECT_EQ(TextOf(inventories), "119 coins");
    // A key set aside has its ending replaced, whereas the journal keeps its own and gets
    // ".unreadable" added to it.
    EXPECT_THAT(told, testing::ElementsAre(testing::HasSubstr("\"Inventories.unreadable\"")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Inventories.unreadable" / "inside"));
}

std::filesystem::path failingRename;

// For a rename the hook is given the name that is moved, which is the draft's and not the key's.
// The test therefore builds failingRename from the key, the process number and ".tmp".
void FailTheRename(FileOperation operation, const std::filesystem::path& path)
{
    if (operation == FileOperation::Rename && path == failingRename)
        throw std::system_error(EIO, std::generic_category());
}

// The group throws, yet it is not undone: the journal stands, and whoever comes next has to
// complete it. The second finisher writes a file outside the group, so "40" and "claimed" can come
// from the journal alone.
TEST_P(FileWriterTest, ARenameThatFailsAfterTheJournalLeavesItToBeFinished)
{
    const auto coins = folder.Path() / "Coins.database", tasks = folder.Path() / "DailyTasks.database";
    const auto groupOf = [&](std::string_view stars, std::string_view task) {
        return std::vector<FileText>{{coins, std::string(stars)}, {tasks, std::string(task)}};
    };
    struct Case {
        std::string_view name;
        // A plain function pointer takes lambdas that capture nothing, which is why the folder and
        // the path are handed in.
        void (*finish)(const std::filesystem::path& folder, const std::filesystem::path& path);
    };
    const Case cases[] = {
        {"by the next launch", [](const auto& folder, const auto&) { RecoverFolder(folder); }},
        {"by the next group", [](const auto&, const auto& path) { ReplaceFiles({{path, "Ada"}}); }},
    };
    for (const Case& finished : cases) {
        ReplaceFiles(groupOf("20", "unclaimed"));
        failingRename = fmt::format("{}.{}.tmp", tasks.string(), getpid());
        SetFileOperationHook(&FailTheRename);
        EXPECT_THROW(ReplaceFiles(groupOf("40", "claimed")), Error) << finished.name;
        SetFileOperationHook(nullptr);

        finished.finish(folder.Path(), path);
        EXPECT_EQ(TextOf(coins), "40") << finished.name;
        EXPECT_EQ(TextOf(tasks), "claimed") << finished.name;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Saves.journal")) << finished.name;
    }
}

std::atomic<FileOperation> failingOperation;
std::string failingName; // or any, when empty; set before the writer is handed the group
std::atomic<bool> isDiskFull = false;

// An empty failingName stands for any file at the chosen operation. While isDiskFull is false, the
// hook lets everything pass, so the tests can leave it in place when they make room.
void FillTheDiskAt(FileOperation operation, const std::filesystem::path& path)
{
    if (isDiskFull && operation == failingOperation && (failingName.empty() || path.filename() == failingName))
        throw std::system_error(ENOSPC, std::generic_category());
}

// Two groups fail, one after the other, and are kept together. The next one names a single file
// and must bring the rest along: "gift taken" from the first, "Ada" from the second, and "300
// coins" in place of the "269 coins" that failed.
TEST_P(FileWriterTest, AFailedGroupIsKeptAndLandsWholeWithTheNextOne)
{
    const auto offers = folder.Path() / "Offers.database", inventories = folder.Path() / "Inventories.database";
    ReplaceFiles({{offers, "gift offered"}, {inventories, "119 coins"}});
    SetFileOperationHook(&FillTheDiskAt);
    // At the drafts, at the journal, and at a rename once the journal stands.
    const std::pair<FileOperation, std::string> failures[] = {
        {FileOperation::Write, ""}, {FileOperation::Write, "Saves.journal"}, {FileOperation::Rename, ""}};
    for (const auto& [operation, name] : failures) {
        FileWriter writer;
        failingOperation = operation;
        failingName = name;
        isDiskFull = true;
        writer.Write({{offers, "gift taken"}, {inventories, "269 coins"}});
        writer.Write({{path, "Ada"}});
        writer.Wait();
        EXPECT_THAT(writer.TakeFailures(), testing::ElementsAre(testing::HasSubstr("kept"))) << "told once";
        EXPECT_EQ(writer.Unwritten(offers), "gift taken");
        EXPECT_EQ(writer.Unwritten(path), "Ada");
        // A file that was not handed in has no unwritten text, which differs from an empty one.
        EXPECT_FALSE(writer.Unwritten(folder.Path() / "Tasks.database"));

        // Room is made, and a case writes only what it changed.
        isDiskFull = false;
        writer.Write({{inventories, "300 coins"}});
        writer.Wait();
        EXPECT_THAT(writer.TakeFailures(), testing::IsEmpty());
        EXPECT_FALSE(writer.HasUnwritten());
        EXPECT_EQ(TextOf(offers), "gift taken");
        EXPECT_EQ(TextOf(inventories), "300 coins");
        EXPECT_EQ(TextOf(path), "Ada");
        EXPECT_THAT(FilesIn(folder.Path()),
                    testing::ElementsAre("Inventories.database", "Offers.database", "Player Name.database"));

        // Puts the disk back as it was before the loop, so that the next kind of failure starts
        // from the same texts. The hook is still set, but it passes everything while there is
        // room.
        ReplaceFiles({{offers, "gift offered"}, {inventories, "119 coins"}});
        std::filesystem::remove(path);
    }
    SetFileOperationHook(nullptr);
}

// Five groups fail for two causes in the order full, full, taken, taken, full, and two failures
// are told. The fifth shows that a cause already told in the stretch stays quiet even when another
// came in between.
TEST_F(FileWriterPlainTest, AStretchOfFailuresTellsEachNewCauseOnce)
{
    std::atomic<bool> isTaken = false;
    // What the look at the folder throws counts as a failure of the group, just as an error from
    // the disk does.
    FileWriter writer([&](const std::filesystem::path& written) {
        if (isTaken)
            throw Error("Another copy of the game has taken {}", written.string());
        return false;
    });
    SetFileOperationHook(&FillTheDiskAt);
    failingOperation = FileOperation::Write;
    failingName.clear();
    const auto failWith = [&](bool isFull, bool isFolderTaken, std::string_view name) {
        isDiskFull = isFull;
        isTaken = isFolderTaken;
        writer.Write({{folder.Path() / name, "40"}});
        // Each group has to be over before the flags change for the next, or it could fail for the
        // wrong cause.
        writer.Wait();
    };
    failWith(true, false, "Coins.database");
    failWith(true, false, "Levels.database");
    failWith(false, true, "Coins.database");
    failWith(false, true, "Offers.database");
    failWith(true, false, "Tasks.database");
    EXPECT_THAT(writer.TakeFailures(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("No space left"), testing::HasSubstr("kept")),
                                     testing::HasSubstr("Another copy of the game has taken")));

    // A group that lands ends the stretch: the next one is told again, from its first failure.
    failWith(false, false, "Coins.database");
    EXPECT_THAT(writer.TakeFailures(), testing::IsEmpty());
    failWith(true, false, "Coins.database");
    SetFileOperationHook(nullptr);
    EXPECT_THAT(writer.TakeFailures(), testing::ElementsAre(testing::HasSubstr("kept")));
}

TEST_P(FileWriterTest, AnEmptyGroupLandsWhatFailedAndAForgottenFileStaysAway)
{
    SetFileOperationHook(&FillTheDiskAt);
    failingOperation = FileOperation::Write;
    failingName.clear();
    isDiskFull = true;
    FileWriter writer;
    writer.Write({{path, "Ada"}, {folder.Path() / "Coins.database", "40"}});
    // Has nothing of its own and so tries what failed once more. The disk is still full, and the
    // same cause is not told again: one failure for two tries.
    writer.Write({});
    writer.Wait();
    EXPECT_EQ(writer.TakeFailures().size(), 1);
    // In the order they were handed in: sorted by name, Coins would come first.
    EXPECT_THAT(writer.UnwrittenPaths(), testing::ElementsAre(path, folder.Path() / "Coins.database"));

    isDiskFull = false;
    // The forgotten text must leave what is held, or the empty group below would write the file
    // after all.
    writer.Forget(path);
    writer.Write({});
    writer.Wait();
    SetFileOperationHook(nullptr);
    EXPECT_FALSE(writer.HasUnwritten());
    EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre("Coins.database"));
}

/// What the next launch, or the next group before it starts, made of a journal left behind.
struct Finished {
    Recovery recovery;
    std::vector<std::string> told; // the launch's faults, or what the group found in the way
};

// Takes either of the two ways in which a left journal is met. A group hands back no Recovery, so
// recovery keeps its empty default and has no redirects in that case. The file it writes is none
// of the journal's, so the two cannot be confused.
Finished FinishTheJournalIn(const std::filesystem::path& folder, bool byLaunch)
{
    Finished finished;
    if (byLaunch) {
        finished.recovery = RecoverFolder(folder);
        finished.told = finished.recovery.faults;
    } else {
        ReplaceFiles({{folder / "Player Name.database", "Ada"}}, &finished.told);
    }
    return finished;
}

/// Stars paid and levels won in one group that stopped before either was moved into place.
void LeaveAJournalOfCoinsAndLevels(const TemporaryFolder& temporary)
{
    temporary.Empty();
    const std::filesystem::path& folder = temporary.Path();
    ReplaceFiles({{folder / "Coins.database", "20"}, {folder / "Levels.database", "old"}});
    // Only the draft of Coins is made here. The callers put what they need under
    // "Levels.database.12345.tmp", while the journal below is complete and names both.
    std::ofstream(folder / "Coins.database.12345.tmp") << "40";
    std::ofstream(folder / "Saves.journal") << "Coins.database.12345.tmp\tCoins.database\n"
                                               "Levels.database.12345.tmp\tLevels.database\nend 2\n";
}

// The draft of Coins is in order, and still "20" must stay: one name that is no plain file turns
// down the whole journal. Moving a link into place would make the key lead out of the folder, so
// the file outside is checked too.
TEST_P(FileWriterTest, AJournalNamingAnythingButAPlainFileAsADraftIsSetAsideAndEveryKeyStays)
{
    const TemporaryFolder outside;
    const std::filesystem::path elsewhere = outside.Path() / "Elsewhere.txt";
    const std::filesystem::path levels = folder.Path() / "Levels.database";
    const std::filesystem::path draft = folder.Path() / "Levels.database.12345.tmp";
    struct Case {
        std::string_view name;
        std::function<void()> plant;
        bool isLeft; // a folder that holds anything is not removed, and never entered
    };
    const Case cases[] = {
        {"a link", [&] { std::filesystem::create_symlink(elsewhere, draft); }, false},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0644), 0); }, false},
        {"a folder", [&] { std::filesystem::create_directories(draft / "inside"); }, true},
    };
    for (const bool byLaunch : {true, false}) {
        for (const Case& planted : cases) {
            const std::string round = fmt::format("{} {}", planted.name, byLaunch ? "at launch" : "by the next group");
            LeaveAJournalOfCoinsAndLevels(folder);
            // Written anew in each round, because it lies outside the folder that is emptied.
            std::ofstream(elsewhere) << "the player's own";
            planted.plant();

            const Finished finished = FinishTheJournalIn(folder.Path(), byLaunch);

            EXPECT_EQ(TextOf(folder.Path() / "Coins.database"), "20") << round;
            // Not read otherwise: a pipe would stall the test.
            const bool isPlain = std::filesystem::is_regular_file(std::filesystem::symlink_status(levels));
            EXPECT_EQ(isPlain ? TextOf(levels) : "not a plain file", "old") << round;
            EXPECT_EQ(TextOf(elsewhere), "the player's own") << round;
            EXPECT_THAT(finished.recovery.redirects, testing::IsEmpty()) << round;
            EXPECT_THAT(finished.told, testing::ElementsAre(testing::HasSubstr("kept as \"Saves.journal.unreadable\"")))
                << round;
            std::vector<std::string> left = {"Coins.database", "Levels.database", "Saves.journal.unreadable"};
            // Keeps the list in sorted order: the planted folder goes behind "Levels.database",
            // and "Player Name.database" goes before the journal's name, which stays last.
            if (planted.isLeft)
                left.insert(left.begin() + 2, "Levels.database.12345.tmp");
            if (!byLaunch)
                left.insert(left.end() - 1, "Player Name.database");
            EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAreArray(left)) << round;
        }
    }
}

// One way in which finishing the journal of Coins and Levels fails, and what the folder must look
// like afterwards. The hook reads the first fields, the test the later ones.
struct FailingFinish {
    std::string_view name;
    int error;
    FileOperation operation; // that fails, done to
    std::string_view failing;
    bool failsWrites;       // as on a folder that takes no new file
    bool isHalfLanded;      // the coins have been moved into place before the interruption
    bool isKept;            // and its files read from their drafts until a group finishes it
    std::string_view coins; // as the group left them
};

// Must point to a case before the hook is set, since the hook follows it unchecked.
const FailingFinish* failingFinish = nullptr;

void FailTheFinish(FileOperation operation, const std::filesystem::path& path)
{
    if ((operation == FileOperation::Write && failingFinish->failsWrites) ||
        (operation == failingFinish->operation && path.filename() == failingFinish->failing))
        throw std::system_error(failingFinish->error, std::generic_category());
}

// The dividing line is whether a draft has moved. Before that, the journal is set aside and both
// keys keep their old texts. Afterwards Coins is at "40" with no way back, so the journal stays: a
// launch reads Levels from its draft, a group refuses to go on, and the first group after the
// trouble finishes it.
TEST_P(FileWriterTest, AJournalThatCanNeverBeFinishedIsSetAsideUnlessTheFolderTakesNoWritesOrAPartOfItLanded)
{
    const std::filesystem::path levels = folder.Path() / "Levels.database";
    const auto rename = FileOperation::Rename, examine = FileOperation::Examine;
    const FailingFinish cases[] = {
        // Found before any draft moves: none of the group lands.
        {"a mount stands under the name", EBUSY, rename, "Levels.database", false, false, false, "20"},
        {"the key may not be replaced", EPERM, examine, "Levels.database", false, false, false, "20"},
        // Once a draft has moved, there is no text to take it back to: the rest is read from the drafts until the
        // journal can be finished.
        {"no rename can replace the name", EISDIR, rename, "Levels.database.12345.tmp", false, false, true, "40"},
        {"a key may not be replaced once another landed", EPERM, examine, "Levels.database", false, true, true, "40"},
        {"the folder takes no writes", EACCES, rename, "Levels.database.12345.tmp", true, false, true, "40"},
        {"the folder is on a read-only disk", EROFS, rename, "Levels.database.12345.tmp", true, false, true, "40"},
    };
    for (const bool byLaunch : {true, false}) {
        for (const FailingFinish& failure : cases) {
            const std::string round = fmt::format("{} {}", failure.name, byLaunch ? "at launch" : "by the next group");
            LeaveAJournalOfCoinsAndLevels(folder);
            std::ofstream(folder.Path() / "Levels.database.12345.tmp") << "new";
            // The journal now names a draft that is gone. Whoever finishes it has to take that as
            // a file already landed, not as a reason to turn the journal down.
            if (failure.isHalfLanded)
                std::filesystem::rename(folder.Path() / "Coins.database.12345.tmp", folder.Path() / "Coins.database");
            // A draft's rename is told under the draft's name, so a rename of "Levels.database"
            // itself is the move that sets aside what stands in the key's place. That needs a
            // folder there, which the hook then refuses to let go.
            const bool isMount = failure.failing == "Levels.database" && failure.operation == rename;
            if (isMount) {
                std::filesystem::remove(levels);
                std::filesystem::create_directories(levels / "mounted");
            }
            failingFinish = &failure;
            SetFileOperationHook(&FailTheFinish);

            Finished finished;
            if (failure.isKept && !byLaunch)
                EXPECT_THROW(FinishTheJournalIn(folder.Path(), byLaunch), Error) << round;
            else
                finished = FinishTheJournalIn(folder.Path(), byLaunch);
            SetFileOperationHook(nullptr);

            EXPECT_EQ(std::filesystem::exists(folder.Path() / "Saves.journal"), failure.isKept) << round;
            // Redirects come from a launch, which has to read the keys at once. A group has thrown
            // by then, and its Finished is still empty.
            EXPECT_EQ(finished.recovery.redirects.contains("Levels.database"), failure.isKept && byLaunch) << round;
            if (!failure.isKept) {
                EXPECT_THAT(finished.told,
                            testing::ElementsAre(testing::HasSubstr("kept as \"Saves.journal.unreadable\"")))
                    << round;
            }
            EXPECT_EQ(TextOf(folder.Path() / "Coins.database"), failure.coins) << round;
            // Once the folder takes writes again, the group after it saves, and finishes a journal that was kept.
            ReplaceFiles({{folder.Path() / "Player Name.database", "Ada"}});
            // A kept journal is finished by the group above, so Coins reads "40". One that was set
            // aside is not picked up again, and "20" stays.
            EXPECT_EQ(TextOf(folder.Path() / "Coins.database"), failure.isKept ? "40" : failure.coins) << round;
            if (isMount)
                EXPECT_TRUE(std::filesystem::is_directory(levels / "mounted")) << round;
            else
                EXPECT_EQ(TextOf(levels), failure.isKept ? "new" : "old") << round;
            std::vector<std::string> left = {"Coins.database", "Levels.database", "Player Name.database"};
            if (!failure.isKept)
                left.emplace_back("Saves.journal.unreadable");
            EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAreArray(left)) << round;
        }
    }
}

std::string immutable; // a name that no rename may replace, as a file made immutable is
// At Examine the name is the key's, and the group fails before anything moves. At Rename it is the
// draft's, and files earlier in the group may have landed by then.
FileOperation immutableAt;

void FailTheImmutable(FileOperation operation, const std::filesystem::path& path)
{
    if (operation == immutableAt && path.filename() == immutable)
        throw std::system_error(EPERM, std::generic_category());
}

// Offers could be replaced at any time, but it must not change while Inventories cannot: a gift
// taken without its coins would be half a group. The three groups fail for one cause, which is
// told once, and the newest text, "271 coins", is the one held.
TEST_P(FileWriterTest, AKeyThatMayNotBeReplacedIsToldOnceAndLeavesNoneOfItsGroupLanded)
{
    const auto offers = folder.Path() / "Offers.database", inventories = folder.Path() / "Inventories.database";
    ReplaceFiles({{offers, "gift offered"}, {inventories, "119 coins"}});
    immutable = "Inventories.database";
    immutableAt = FileOperation::Examine;
    SetFileOperationHook(&FailTheImmutable);
    FileWriter writer;
    for (const char* coins : {"269 coins", "270 coins", "271 coins"})
        writer.Write({{offers, "gift taken"}, {inventories, coins}});
    writer.Wait();
    EXPECT_THAT(writer.TakeFailures(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("Inventories.database"),
                                                    testing::HasSubstr("Operation not permitted"))));
    EXPECT_EQ(writer.Unwritten(inventories), "271 coins");

    // Not on disk, and not after a launch either: no draft and no journal is left to land it.
    for (const bool isLaunched : {false, true}) {
        // The first pass looks at the folder as the writer left it, with an empty Recovery. The
        // second runs a launch first, and both must find the same.
        const Recovery recovery = isLaunched ? RecoverFolder(folder.Path()) : Recovery();
        EXPECT_THAT(recovery.faults, testing::IsEmpty());
        EXPECT_THAT(recovery.redirects, testing::IsEmpty());
        EXPECT_EQ(TextOf(offers), "gift offered");
        EXPECT_EQ(TextOf(inventories), "119 coins");
        EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre("Inventories.database", "Offers.database"));
    }

    // Once the obstacle is gone, the group lands whole.
    SetFileOperationHook(nullptr);
    writer.Write({});
    writer.Wait();
    EXPECT_FALSE(writer.HasUnwritten());
    EXPECT_EQ(TextOf(offers), "gift taken");
    EXPECT_EQ(TextOf(inventories), "271 coins");
}

// Offers is moved first and lands, then the rename of Inventories fails. From there on the group
// can only go forward, so its journal and the one draft left must outlast the writer, and a launch
// that cannot finish them either.
TEST_P(FileWriterTest, AGroupThatLandedInPartKeepsItsJournalAndIsReadFromItsDraftsUntilItIsFinished)
{
    // The key became one that may not be replaced after it was looked at, or its rename failed for any other reason.
    const auto offers = folder.Path() / "Offers.database", inventories = folder.Path() / "Inventories.database";
    ReplaceFiles({{offers, "gift offered"}, {inventories, "119 coins"}});
    // The draft's name with this process's number, since that is what a rename is told under.
    immutable = fmt::format("Inventories.database.{}.tmp", getpid());
    immutableAt = FileOperation::Rename;
    SetFileOperationHook(&FailTheImmutable);
    {
        FileWriter writer;
        writer.Write({{offers, "gift taken"}, {inventories, "269 coins"}});
        // The next group neither drops the journal nor lands without it.
        writer.Write({{path, "Ada"}});
        // "Ada" waits behind the unfinished journal and is held in memory alone, so it goes with
        // the writer and appears in none of the lists below.
        writer.Wait();
        EXPECT_THAT(writer.TakeFailures(), testing::ElementsAre(testing::HasSubstr("Operation not permitted")));
        EXPECT_EQ(writer.Unwritten(inventories), "269 coins");
    }
    EXPECT_EQ(TextOf(offers), "gift taken");
    EXPECT_EQ(TextOf(inventories), "119 coins");
    EXPECT_THAT(FilesIn(folder.Path()),
                testing::ElementsAre("Inventories.database", immutable, "Offers.database", "Saves.journal"));

    // The copy is gone: a launch reads the key from its draft, and keeps the journal for one that can finish it.
    const Recovery recovery = RecoverFolder(folder.Path());
    SetFileOperationHook(nullptr);
    EXPECT_THAT(recovery.faults, testing::ElementsAre(testing::HasSubstr("read from")));
    ASSERT_TRUE(recovery.redirects.contains("Inventories.database"));
    EXPECT_EQ(TextOf(recovery.redirects.at("Inventories.database")), "269 coins");
    EXPECT_THAT(FilesIn(folder.Path()),
                testing::ElementsAre("Inventories.database", immutable, "Offers.database", "Saves.journal"));

    // With the hook gone the same journal can be finished: this launch moves the draft into place,
    // has nothing to report, and leaves the two keys alone in the folder.
    EXPECT_THAT(RecoverFolder(folder.Path()).faults, testing::IsEmpty());
    EXPECT_EQ(TextOf(offers), "gift taken");
    EXPECT_EQ(TextOf(inventories), "269 coins");
    EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre("Inventories.database", "Offers.database"));
}

/// Sets or clears an attribute of a file such as FS_IMMUTABLE_FL, and says whether the system let it.
bool Mark(const std::filesystem::path& path, int attribute, bool isSet)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool isDone = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    // Changes one bit and keeps the others as they were read. If they could not be read, isDone is
    // already false and nothing is written back.
    flags = isSet ? flags | attribute : flags & ~attribute;
    isDone = isDone && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return isDone;
}

/// Lets a process that gives up being root reach the folder through its links, which stand in a folder of root's.
void LetOthersReach(const TemporaryFolder& folder)
{
    if (folder.Real() == folder.Path())
        return;
    // The mode lets others pass through the folder by name but not list it. Both the path through
    // the links and the real folder need this, since every folder on the way must let the process
    // through.
    chmod(folder.Path().parent_path().c_str(), 0711);
    chmod(folder.Real().parent_path().c_str(), 0711);
}

constexpr uid_t kNobody = 65534;

// Real obstacles stand in for the hook here, and each must be noticed before the first rename,
// with the reason told. A case that this system cannot set up is passed over.
TEST_P(FileWriterTest, AKeyThatTheSystemLetsNoRenameReplaceFailsItsGroupBeforeAnythingMoves)
{
    const auto offers = folder.Path() / "Offers.database", inventories = folder.Path() / "Inventories.database";
    const TemporaryFolder outside;
    struct Case {
        std::string_view name;
        std::function<bool()> make; // false where this system cannot
        // Also called after make has failed, so it has to cope with an obstacle that was made in
        // part or not at all.
        std::function<void()> undo;
        std::string_view why;
        bool isAsNobody;
    };
    const Case cases[] = {
        {"immutable", [&] { return Mark(inventories, FS_IMMUTABLE_FL, true); },
         [&] { Mark(inventories, FS_IMMUTABLE_FL, false); }, "marked immutable", false},
        {"append-only", [&] { return Mark(inventories, FS_APPEND_FL, true); },
         [&] { Mark(inventories, FS_APPEND_FL, false); }, "marked append-only", false},
        // Root's key, in a folder that anyone may write in but where only a file's owner may replace it. The other
        // key is the player's own, and would land.
        {"another user's in a sticky folder",
         [&] {
             LetOthersReach(folder);
             // Only root may give a file away and let the child become someone else. Inventories
             // stays root's, and in a sticky folder that is enough to keep others from replacing
             // it.
             return geteuid() == 0 && chmod(folder.Real().c_str(), 01777) == 0 &&
                    chown(offers.c_str(), kNobody, kNobody) == 0;
         },
         [&] { chmod(folder.Real().c_str(), 0700); }, "another user's", true},
        {"a file mounted on it",
         [&] {
             const std::filesystem::path mounted = outside.Path() / "Inventories.database";
             std::ofstream(mounted) << "119 coins";
             return mount(mounted.c_str(), inventories.c_str(), nullptr, MS_BIND, nullptr) == 0;
         },
         [&] { umount2(inventories.c_str(), MNT_DETACH); }, "something is mounted on it", false},
    };
    int made = 0;
    for (const Case& key : cases) {
        folder.Empty();
        ReplaceFiles({{offers, "gift offered"}, {inventories, "119 coins"}});
        if (!key.make()) {
            key.undo();
            fmt::print("{}: not on this system\n", key.name);
            continue;
        }
        ++made;
        // A child, because giving up root cannot be taken back, and the rounds after this one may
        // need it.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first: once the user is no longer root, the process may not change
            // its group.
            if (key.isAsNobody && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
                _exit(2);
            try {
                ReplaceFiles({{offers, "gift taken"}, {inventories, "269 coins"}});
                _exit(1);
            } catch (const Error& error) {
                const std::string told = error.what();
                // Leaves with 0 when the key and the reason are both told, and with 3 when one is
                // missing. The other codes are 1 for a group that landed and 2 for a child that
                // could not become nobody.
                _exit(told.find("Inventories.database: it may not be replaced") != std::string::npos &&
                              told.find(key.why) != std::string::npos
                          ? 0
                          : 3);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Before anything else is done with the folder: a file marked immutable cannot be deleted,
        // not even by root, so the next round could not empty the folder.
        key.undo();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << key.name << ": not refused, or not told why";
        EXPECT_EQ(TextOf(offers), "gift offered") << key.name;
        EXPECT_EQ(TextOf(inventories), "119 coins") << key.name;
        EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre("Inventories.database", "Offers.database"))
            << key.name;
    }
    if (made == 0)
        GTEST_SKIP() << "no file here can be made one that may not be replaced";
}

// The number in a draft's name does not prove whose it is. This process wrote no such group, so
// the journal must be set aside and told of, even though its drafts carry the number of this very
// process.
TEST_P(FileWriterTest, OnlyAJournalThatThisCopyLeftGoesQuietly)
{
    // A run that a crash ended had the number this process has now, as one does in a container: its journal is no
    // group that this one keeps.
    const auto levels = folder.Path() / "Levels.database", coins = folder.Path() / "Coins.database";
    ReplaceFiles({{levels, "old"}, {coins, "20"}});
    std::ofstream(folder.Path() / fmt::format("Coins.database.{}.tmp", getpid())) << "40";
    std::ofstream(folder.Path() / fmt::format("Levels.database.{}.tmp", getpid())) << "new";
    std::ofstream(folder.Path() / "Saves.journal") << fmt::format(
        "Coins.database.{0}.tmp\tCoins.database\nLevels.database.{0}.tmp\tLevels.database\nend 2\n", getpid());
    // The journal cannot be finished because Levels may not be replaced. Coins could be, and its
    // "20" shows that nothing moved.
    immutable = "Levels.database";
    immutableAt = FileOperation::Examine;
    SetFileOperationHook(&FailTheImmutable);
    std::vector<std::string> told;
    ReplaceFiles({{path, "Ada"}}, &told);
    SetFileOperationHook(nullptr);
    EXPECT_THAT(told, testing::ElementsAre(testing::HasSubstr("kept as \"Saves.journal.unreadable\"")));
    EXPECT_EQ(TextOf(path), "Ada");
    EXPECT_EQ(TextOf(coins), "20");
}

// The claimed task lands and the rename of the other file fails, so a journal stands that still
// names it. The game then deletes that file. The next group has to deal with the journal first,
// and must not bring "Ada" back by finishing it.
TEST_P(FileWriterTest, AFileDeletedWhileItsGroupFailedIsNotBroughtBackByItsJournal)
{
    const auto tasks = folder.Path() / "DailyTasks.database";
    // Static, because the hook is a plain function pointer: the lambda may capture nothing, but it
    // can use a static variable.
    static std::filesystem::path failing;
    failing = fmt::format("{}.{}.tmp", path.string(), getpid());
    SetFileOperationHook([](FileOperation operation, const std::filesystem::path& renamed) {
        if (operation == FileOperation::Rename && renamed == failing)
            throw std::system_error(EIO, std::generic_category());
    });
    FileWriter writer;
    writer.Write({{tasks, "claimed"}, {path, "Ada"}});
    writer.Wait();
    SetFileOperationHook(nullptr);
    EXPECT_EQ(writer.TakeFailures().size(), 1);

    writer.Forget(path);
    writer.Write({{folder.Path() / "Coins.database", "40"}});
    writer.Wait();
    EXPECT_THAT(writer.TakeFailures(), testing::IsEmpty());
    EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre("Coins.database", "DailyTasks.database"));
}

TEST_P(FileWriterTest, NothingPlantedUnderADraftsOrTheJournalsNameIsWrittenThrough)
{
    const std::filesystem::path journal = folder.Path() / "Saves.journal", coins = folder.Path() / "Coins.database";
    const TemporaryFolder outside;
    const std::filesystem::path shared = outside.Path() / "Elsewhere.txt";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20); // a write that waits for a pipe's reader ends here
        // Worked out in the child, whose process number differs from the parent's and is the one
        // that its drafts carry.
        const std::filesystem::path draft = fmt::format("{}.{}.tmp", coins.string(), getpid());
        const std::function<void()> plants[] = {
            [&] { mkfifo(journal.c_str(), 0644); },
            [&] { std::filesystem::create_symlink(shared, journal); },
            [&] { std::filesystem::create_hard_link(shared, journal); },
            [&] { std::filesystem::create_hard_link(shared, draft); },
        };
        // A pipe met at launch comes first. Recovery has to take it away without opening it to
        // read, as nobody writes to it.
        mkfifo(journal.c_str(), 0644);
        RecoverFolder(folder.Path());
        int round = 0;
        for (const auto& plant : plants) {
            std::ofstream(shared) << "the player's own";
            // Each plant needs its name to be free, so the group before must have removed its own
            // journal and drafts.
            plant();
            // Two files, so that a journal is written as well as the drafts. The number in the
            // text shows below that the fourth group landed too.
            ReplaceFiles({{path, fmt::format("Ada {}", ++round)}, {coins, "40"}});
            if (TextOf(shared) != "the player's own")
                _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "stalled, or killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "written through what was planted";
    EXPECT_EQ(TextOf(path), "Ada 4");
    EXPECT_EQ(TextOf(coins), "40");
    EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre("Coins.database", "Player Name.database"));
}

TEST_P(FileWriterTest, AGroupLandsInAFolderThatMayBeWrittenButNotRead)
{
    ReplaceFiles({{path, "old"}, {folder.Path() / "Levels.database", "old"}});
    LetOthersReach(folder);
    // Write and search without read, for the owner and for others. The last digit is for the child
    // that gives up being root, and the first for a test that never was.
    chmod(folder.Path().c_str(), 0303);
    const pid_t child = fork();
    if (child == 0) {
        // Root reads anyway: the child becomes a player who may not.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        try {
            ReplaceFiles({{path, "new"}, {folder.Path() / "Levels.database", "new"}});
            _exit(0);
        } catch (const Error&) {
            _exit(1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Reading is allowed again before FilesIn, which has to list the folder.
    chmod(folder.Path().c_str(), 0700);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(TextOf(path), "new");
    EXPECT_EQ(TextOf(folder.Path() / "Levels.database"), "new");
    EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre("Levels.database", "Player Name.database"));
}

// The first group fails halfway through its work for want of memory, so what was paid and what was
// bought may no longer be known together. The second group must not land alone, and the error is
// thrown to whoever takes the failures instead of being told as a text.
TEST_F(FileWriterPlainTest, NoGroupLandsAfterOneThatRanOutOfMemory)
{
    static std::atomic<int> operations = 0;
    // A static variable keeps its value when the test is repeated in one process, and the hook
    // throws only at count 0.
    operations = 0;
    // Only the first operation fails. Whatever the writer did afterwards would succeed and be
    // found in the folder, which must stay empty.
    SetFileOperationHook([](FileOperation, const std::filesystem::path&) {
        if (operations++ == 0)
            throw std::bad_alloc();
    });
    {
        FileWriter writer;
        writer.Write({{path, "paid"}, {folder.Path() / "Offers.database", "bought"}});
        writer.Write({{path, "paid again"}});
        writer.Wait();
        EXPECT_THROW(writer.TakeFailures(), std::bad_alloc);
    }
    SetFileOperationHook(nullptr);
    EXPECT_THAT(FilesIn(folder.Path()), testing::IsEmpty());
}

// Two children replace the same file a hundred times each and read it back after each time. Either
// text may be found, as the other process can be faster, but a mixture cannot: it would equal
// neither in letters or length.
TEST_F(FileWriterPlainTest, TwoProcessesWritingOneFileNeverShareADraft)
{
    // The folder's lock keeps a second copy of the game out: this is for whatever writes there all the same.
    const std::string texts[] = {std::string(100'000, 'a'), std::string(60'000, 'b')};
    ReplaceFile(path, texts[0]);
    std::vector<pid_t> writers;
    for (const std::string& mine : texts) {
        writers.push_back(fork());
        ASSERT_GE(writers.back(), 0);
        // The parent goes on to start the next child. A child stays in this round and leaves by
        // _exit, so it starts none of its own.
        if (writers.back() != 0)
            continue;
        alarm(60);
        for (int round = 0; round < 100; ++round) {
            try {
                ReplaceFile(path, mine);
            } catch (const Error&) {
                _exit(2);
            }
            if (const std::string text = TextOf(path); text != texts[0] && text != texts[1])
                _exit(1);
        }
        _exit(0);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFEXITED(status) && WEXITSTATUS(status) == 1 ? "a torn text was published" : "a write failed");
    }
    EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre("Player Name.database"));
}

TEST_F(FileWriterPlainTest, ALimitOnFileSizeFailsTheWriteWithoutKillingTheProcess)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set before the writer is made, because a signal that is ignored stays ignored in the
        // programs a process starts: the test could have been started that way and would then
        // prove nothing.
        std::signal(SIGXFSZ, SIG_DFL);
        FileWriter writer;
        // The hard limit goes down as well. That cannot be taken back, and need not be, since the
        // limit ends with the child.
        const rlimit tight{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &tight);
        writer.Write({{path, std::string(10'000, 'x')}});
        writer.Wait();
        const auto failures = writer.TakeFailures();
        _exit(failures.size() == 1 && failures[0].starts_with("Could not write") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace engine
