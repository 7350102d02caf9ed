/*
 * Drives the save store through queued and immediate writes, faults, interrupted groups and wipes,
 * comparing what the store answers with what lies on disk. A queued text waits a second of game
 * time, and until it lands the store answers from memory. Writes that land together are published
 * as a group through drafts and a journal, which a later launch or write can finish. Most tests
 * run once for each way of reaching the data folder, and a hook on file operations supplies the
 * faults. The last test carries a typed bag through a restart of a whole game.
 */
#include "attributes/bag/Attributable.h"
#include "attributes/values/Characteristics.h"
#include "attributes/values/ValueAttributes.h"
#include "devtools/cheats/SaveWipe.h"
#include "engine/assets/Assets.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"
#include "frame/saves/DatabaseConfig.h"
#include "frame/saves/DatabaseManager.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/game/GameTest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Appends a configured text to whatever is read, so the order in which several converters ran can
// be told from the result.
class SuffixingConverter : public DatabaseConverter {
public:
    static void Describe(TypeBuilder<SuffixingConverter>& type) { type.Field("_suffix", &SuffixingConverter::_suffix); }
    std::string Convert(std::string text) override { return text + _suffix; }

private:
    std::string _suffix;
};

// Registration lets the JSON configuration create the converter by its type name.
REGISTER_TYPES(SuffixingConverter);

// A base class instead of a member, because the engine fixture needs the folder's path while it is
// being constructed, before any member of the test class exists.
struct WithDataFolder {
    explicit WithDataFolder(Reach reach) : _temporary(reach) {}

    /// Made on demand where it is reached by its own path; the link itself where it is reached through links.
    std::filesystem::path SaveFolder() const
    {
        return _temporary.Path() == _temporary.Real() ? _temporary.Path() / "made on demand" : _temporary.Path();
    }

    TemporaryFolder _temporary;
};

/// The store's cases, on a folder reached by its own path and through links.
class Saves : protected WithDataFolder, public EngineTest, public testing::WithParamInterface<Reach> {
protected:
    // Bases are built in the order they are declared, so the temporary folder is ready when
    // SaveFolder is called for the engine's settings. The one-second delay set here is what the
    // tests measure against: 0.6 seconds is too early, 1.1 is past it.
    Saves() : WithDataFolder(GetParam()), EngineTest({.dataFolder = SaveFolder()})
    {
        Configure(R"({"_providingDelay": "00:00:01"})");
    }

    void Configure(std::string_view config) { _store.Construct(ParseContent<std::shared_ptr<DatabaseConfig>>(config)); }

    DatabaseManager _store;
    // Looked up in a member initialiser, which works because the EngineTest base is already
    // constructed by then.
    DataFolder& _folder = GetSystem<DataFolder>();
};

INSTANTIATE_TEST_SUITE_P(EveryReach, Saves, testing::ValuesIn(kEveryReach),
                         [](const testing::TestParamInfo<Reach>& info) { return std::string(NameOf(info.param)); });

// The wait counts from the first text of a burst, not the last. "first" is queued at 0 and "last"
// at 0.6; the five seconds at time scale 0 add nothing, and half a second more makes 1.1, enough
// to write although "last" itself has waited only 0.5.
TEST_P(Saves, ABurstWaitsOnGameTimeAndWritesItsLastText)
{
    _store.ProvideByQueue("Player Name", "first");
    RunSeconds(0.6f);
    _store.ProvideByQueue("Player Name", "last");
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_FALSE(_folder.Exists("Player Name.database"));
    // The pending text is what the store reports, even though no file exists yet.
    EXPECT_EQ(_store.Receive("Player Name"), "last");

    Time::SetScale(1);
    RunSeconds(0.5f);
    EXPECT_EQ(_folder.Read("Player Name.database"), "last");

    _store.ProvideByQueue("Player Name", "again");
    RunSeconds(1.1f);
    EXPECT_EQ(_store.Receive("Player Name"), "again");
}

// The immediate write must cancel the timer of "stale". Were it still running, it would have
// reached 1.2 seconds at the first check and "later" would already be on disk; instead "later"
// gets a full wait of its own.
TEST_P(Saves, AnImmediateWriteEndsTheQueuedOne)
{
    _store.ProvideByQueue("Coins", "stale");
    RunSeconds(0.6f);
    _store.ProvideImmediatly("Coins", "now");
    RunFrames(1);
    _store.ProvideByQueue("Coins", "later");
    RunSeconds(0.6f);
    EXPECT_EQ(_folder.Read("Coins.database"), "now");
    EXPECT_EQ(_store.Receive("Coins"), "later");
    RunSeconds(0.5f);
    EXPECT_EQ(_folder.Read("Coins.database"), "later");
}

TEST_P(Saves, FaultsAreLoggedAndLeaveTheStoreUsable)
{
    // An absent key reads as empty text and is logged as a fault. The errors below are matched in
    // order: this one first, then the refusal of the empty key.
    EXPECT_EQ(_store.Receive("Absent"), "");
    _store.ProvideByQueue("", "text");
    EXPECT_THAT(_log.TakeErrors(),
                ElementsAre("Provided key is not exist in database", "Received key is null or empty"));

    // A folder planted under the draft's name is set aside, and the write lands.
    const std::filesystem::path folder = _application.Settings().dataFolder;
    // A draft is named after its target and the process id, so a folder with that exact name
    // blocks the next write of Coins.
    std::filesystem::create_directories(folder / fmt::format("Coins.database.{}.tmp", getpid()));
    _store.ProvideByQueue("Coins", "1");
    RunSeconds(1.1f);
    // Waits for outstanding writes, so that the log and the file checked next are final.
    _folder.FinishWrites();
    EXPECT_TRUE(_log.TakeError(fmt::format("kept it as \"Coins.database.{}.unreadable\"", getpid())));
    EXPECT_EQ(engine::ReadPlainFile(folder / "Coins.database", 9), "1");

    // One that fails is kept until a write can be made.
    SetFileOperationHook(
        [](FileOperation, const std::filesystem::path&) { throw std::system_error(EIO, std::generic_category()); });
    _store.ProvideByQueue("Coins", "2");
    RunSeconds(1.1f);
    _folder.FinishWrites();
    SetFileOperationHook(nullptr);
    EXPECT_TRUE(_log.TakeError("Could not write"));
    // The write failed, yet the text is still answered from memory. The next text for the key
    // takes its place and lands once the hook is gone.
    EXPECT_EQ(_store.Receive("Coins"), "2");
    _store.ProvideByQueue("Coins", "3");
    RunSeconds(1.1f);
    _folder.FinishWrites();
    EXPECT_EQ(engine::ReadPlainFile(folder / "Coins.database", 9), "3");
}

// "a" becomes "ab" and then "abc" as it is read, while the file keeps the plain "a". Conversion on
// writing as well would add the suffixes again with every save.
TEST_P(Saves, ConvertersRunInOrderOnReading)
{
    // The "#2" keeps the two JSON keys distinct while both name the same type.
    Configure(
        R"({"_databaseConverters": {"SuffixingConverter": {"_suffix": "b"}, "SuffixingConverter#2": {"_suffix": "c"}}})");
    _store.ProvideImmediatly("Key", "a");
    EXPECT_EQ(_store.Receive("Key"), "abc");
    EXPECT_EQ(_folder.Read("Key.database"), "a");
}

TEST_P(Saves, EveryUnreadableTextIsKeptAsideAndTheKeyStartsAfresh)
{
    using Levels = std::vector<int>;
    // Stands for a rule that well-formed JSON can still break: an Error thrown here is handled
    // like a parse failure. The list must hold at least one level, as std::ranges::min requires.
    const auto noNegatives = [](const Levels& levels) {
        if (std::ranges::min(levels) < 0)
            throw Error("negative level");
    };
    EXPECT_FALSE(_store.Load<Levels>("Levels"));

    // The copies are numbered from the second one on, so a later fault does not overwrite the text
    // kept from an earlier one.
    const std::pair<const char*, const char*> cases[] = {{"[1, 2", "Levels.unreadable"},
                                                         {"", "Levels.unreadable-2"},
                                                         {"null", "Levels.unreadable-3"},
                                                         {R"(["one"])", "Levels.unreadable-4"},
                                                         {"[-1]", "Levels.unreadable-5"}};
    for (const auto& [text, keptAs] : cases) {
        _store.ProvideImmediatly("Levels", text);
        EXPECT_FALSE(_store.Load<Levels>("Levels", SaveProfile::Plain, noNegatives)) << text;
        EXPECT_TRUE(_log.TakeError(keptAs));
        EXPECT_EQ(_folder.Read(keptAs), text);
        // Once its text is moved aside the key counts as absent, which lets the next round write
        // it anew.
        EXPECT_FALSE(_store.Contain("Levels"));
    }

    _store.SaveImmediately("Levels", Levels{1, 2});
    EXPECT_EQ(_store.Load<Levels>("Levels"), (Levels{1, 2}));
}

// Coins is queued at 0 and DailyTasks at 0.6. At 1.1 the wait of Coins is over and DailyTasks goes
// with it after only 0.5. Landing together matters where one action changes several keys, since a
// kill between separate writes would leave half of it.
TEST_P(Saves, TheWritesOfOneFrameAndTheQueueLandTogether)
{
    _store.ProvideByQueue("Coins", "40");
    RunSeconds(0.6f);
    _store.ProvideByQueue("DailyTasks", "claimed");
    RunSeconds(0.5f);
    EXPECT_EQ(_folder.Read("Coins.database"), "40");
    EXPECT_EQ(_folder.Read("DailyTasks.database"), "claimed");

    // Whichever way each is written, the changes of one frame go to disk as one group.
    _store.ProvideImmediatly("Offers", "taken");
    _store.ProvideByQueue("Coins", "10");
    RunFrames(2);
    EXPECT_EQ(_folder.Read("Coins.database"), "10");

    // While this object lives nothing goes to disk, not even an immediate write, so it needs a
    // name that lasts to the end of the test.
    const auto hold = _store.HoldWrites();
    _store.ProvideImmediatly("Upgrades", "2");
    RunSeconds(2);
    EXPECT_EQ(_store.Receive("Upgrades"), "2");
    // Asks the file system directly, because the store would also count a text that is still in
    // memory.
    EXPECT_FALSE(std::filesystem::exists(_application.Settings().dataFolder / "Upgrades.database"));
}

TEST_P(Saves, AKeyThatCannotBeExaminedOrReadIsSetAsideOnceAndCountsAsAbsent)
{
    const std::filesystem::path folder = _application.Settings().dataFolder;
    std::filesystem::create_directories(folder);
    // A link to itself cannot be resolved, so even asking whether the key exists fails with an
    // error.
    std::filesystem::create_symlink("Levels.database", folder / "Levels.database");
    std::filesystem::create_symlink("Avatar.database", folder / "Avatar.database");
    // Opening a pipe for reading normally blocks until someone writes to it, so it has to be
    // recognised before it is opened as a file.
    ASSERT_EQ(mkfifo((folder / "Hint Key.database").c_str(), 0644), 0);
    std::ofstream(folder / "Player Name.database") << "Ada";
    // Grows the file to 64 MiB, far more than a name needs, without writing that much data.
    std::filesystem::resize_file(folder / "Player Name.database", std::uintmax_t(64) << 20);

    EXPECT_FALSE(_store.Contain("Avatar"));
    // Asked twice on purpose: the first call sets the link aside, so this one finds nothing and
    // adds no error. Four keys therefore give four errors.
    EXPECT_FALSE(_store.Contain("Avatar"));
    EXPECT_FALSE((_store.Load<std::map<std::string, int>>("Levels")));
    EXPECT_FALSE(_store.LoadText("Hint Key"));
    EXPECT_FALSE(_store.LoadText("Player Name"));
    EXPECT_EQ(_log.TakeErrors().size(), 4);
    for (const char* key : {"Avatar", "Levels", "Hint Key", "Player Name"}) {
        // symlink_status looks at the link itself. The renamed links still point to names that are
        // now gone, so a check that followed them would report them missing.
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(folder / (key + std::string(".unreadable")))))
            << key;
        EXPECT_FALSE(_store.Contain(key)) << key;
    }

    _store.ProvideImmediatly("Levels", R"({"Base": 2})");
    EXPECT_EQ((_store.Load<std::map<std::string, int>>("Levels", SaveProfile::Plain)),
              (std::map<std::string, int>{{"Base", 2}}));
}

/// Sets the hook for the life of a test, and takes it away however the test ends.
struct HookedFileOperations {
    // The hook is shared by the whole process, so a second object would replace the first one's
    // hook, and the end of either clears it.
    explicit HookedFileOperations(void (*hook)(FileOperation, const std::filesystem::path&))
    {
        SetFileOperationHook(hook);
    }
    // A copy would clear the hook when destroyed, while the original was still meant to hold it.
    HookedFileOperations(const HookedFileOperations&) = delete;
    ~HookedFileOperations() { SetFileOperationHook(nullptr); }
};

/// A launch after a kill that left the stars paid and the task still to be marked claimed.
void LeaveAGroupHalfPublished(const std::filesystem::path& folder)
{
    // Inventories has its new text and no draft, so its rename is done; DailyTasks still has the
    // old text beside a draft with the new one. The journal pairs each draft with its target,
    // separated by a tab, and closes with the number of pairs, here "end 2".
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Inventories.database") << R"({"Stars": 40})";
    std::ofstream(folder / "DailyTasks.database") << R"({"Claimed": 0})";
    std::ofstream(folder / "DailyTasks.database.12345.tmp") << R"({"Claimed": 1})";
    std::ofstream(folder / "Saves.journal") << "Inventories.database.12345.tmp\tInventories.database\n"
                                               "DailyTasks.database.12345.tmp\tDailyTasks.database\nend 2\n";
}

// Global because the hook is a plain function pointer and cannot carry state of its own.
int faultsLeft = 0;

// Throws for as many calls as faultsLeft holds. Set to 1, the first call throws and leaves 0, and
// later ones pass while the count sinks below zero, so it must be set anew before each use.
void RunOutOfMemoryOnce(FileOperation, const std::filesystem::path&)
{
    if (faultsLeft-- > 0)
        throw std::bad_alloc();
}

TEST_P(Saves, AFaultInTheJournalIsTheJournalsAndResetsNoKey)
{
    using Counts = std::map<std::string, int>;
    const std::filesystem::path folder = _application.Settings().dataFolder;
    LeaveAGroupHalfPublished(folder);
    {
        // The group is read as it is after the action, from the draft left, and a later launch finishes it.
        faultsLeft = 1;
        const HookedFileOperations hooked(&RunOutOfMemoryOnce);
        EXPECT_EQ(_store.Load<Counts>("Inventories", SaveProfile::Plain), (Counts{{"Stars", 40}}));
        // The key's own file still says 0; the 1 comes from the draft. Reading the file would give
        // a state where the stars are paid and the task can be claimed again.
        EXPECT_EQ(_store.Load<Counts>("DailyTasks", SaveProfile::Plain), (Counts{{"Claimed", 1}}));
        EXPECT_THAT(_log.TakeErrors(), ElementsAre(testing::HasSubstr("DailyTasks.database after an interruption "
                                                                      "(std::bad_alloc)")));
    }

    EXPECT_TRUE(std::filesystem::exists(folder / "Saves.journal"));
}

TEST_P(Saves, AJournalFarTooLargeIsSetAsideUnreadAndResetsNoKey)
{
    using Counts = std::map<std::string, int>;
    const std::filesystem::path folder = _application.Settings().dataFolder;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Inventories.database") << R"({"Coins": 119})";
    std::ofstream(folder / "Saves.journal") << "Inventories.database.12345.tmp\tInventories.database\n";
    // Stretches the journal to 3 GiB without writing that much data. Loading it whole could
    // exhaust memory, so it has to be judged by its size.
    std::filesystem::resize_file(folder / "Saves.journal", std::uintmax_t(3) << 30);

    EXPECT_EQ(_store.Load<Counts>("Inventories", SaveProfile::Plain), (Counts{{"Coins", 119}}));
    EXPECT_THAT(_log.TakeErrors(), ElementsAre(testing::HasSubstr("kept as \"Saves.journal.unreadable\"")));
    EXPECT_THAT(_folder.List(), ElementsAre("Inventories.database", "Saves.journal.unreadable"));
}

// Acts like a read-only folder: writes and renames fail while other operations pass, so the saves
// can still be read.
void FailEveryWriteAndRename(FileOperation operation, const std::filesystem::path&)
{
    if (operation == FileOperation::Write || operation == FileOperation::Rename)
        throw std::system_error(EROFS, std::generic_category());
}

TEST_P(Saves, AGroupThatCannotBeFinishedIsReadAsItIsAfterTheAction)
{
    using Counts = std::map<std::string, int>;
    const std::filesystem::path folder = _application.Settings().dataFolder;
    LeaveAGroupHalfPublished(folder);
    {
        const HookedFileOperations readOnly(&FailEveryWriteAndRename);
        EXPECT_EQ(_store.Load<Counts>("Inventories", SaveProfile::Plain), (Counts{{"Stars", 40}}));
        EXPECT_EQ(_store.Load<Counts>("DailyTasks", SaveProfile::Plain), (Counts{{"Claimed", 1}}));
        EXPECT_TRUE(_log.TakeError("it is read from \"DailyTasks.database.12345.tmp\""));
        // This write cannot land, and its failure must not disturb the unfinished group:
        // DailyTasks still has to count as present afterwards.
        _store.ProvideImmediatly("Playtime", "60");
        _folder.FinishWrites();
        EXPECT_TRUE(_log.TakeError("Could not write"));
        EXPECT_TRUE(_store.Contain("DailyTasks"));
    }

    // Once the folder takes writes again, the next group finishes the journal first.
    _store.ProvideImmediatly("Playtime", "120");
    _folder.FinishWrites();
    EXPECT_EQ(_store.Receive("DailyTasks"), R"({"Claimed": 1})");
    // Neither the journal nor the draft is left, so the old group was completed along with the new
    // write.
    EXPECT_THAT(_folder.List(), ElementsAre("DailyTasks.database", "Inventories.database", "Playtime.database"));
}

// Refuses writes alone, as a full disk does; renames still succeed.
void FillTheDisk(FileOperation operation, const std::filesystem::path&)
{
    if (operation == FileOperation::Write)
        throw std::system_error(ENOSPC, std::generic_category());
}

TEST_P(Saves, WhatAFullDiskRefusedLandsWithTheNextWriteOrThePause)
{
    const std::filesystem::path folder = _application.Settings().dataFolder;
    // Reads the file itself, since the store would answer with a refused text from memory and hide
    // that it had not landed.
    const auto onDisk = [&](const std::string& key) { return engine::ReadPlainFile(folder / (key + ".database"), 99); };
    _store.ProvideImmediatly("Offers", "gift offered");
    _store.ProvideImmediatly("Inventories", "119 coins");
    RunFrames(1);
    {
        const HookedFileOperations full(&FillTheDisk);
        // The gift is taken, and a few more writes fail after it, each told only by the first.
        _store.ProvideImmediatly("Offers", "gift taken");
        _store.ProvideImmediatly("Inventories", "269 coins");
        RunFrames(1);
        _store.ProvideByQueue("Playtime", "60");
        RunSeconds(1.1f);
        _folder.FinishWrites();
        // Three keys failed in two attempts, yet one error is expected, so a disk that stays full
        // does not flood the log.
        EXPECT_THAT(_log.TakeErrors(), ElementsAre(testing::HasSubstr("No space left on device")));
        EXPECT_EQ(_store.Receive("Offers"), "gift taken");
        EXPECT_TRUE(_store.Contain("Playtime"));
        // Playtime is listed although its only write was refused: the folder counts texts it still
        // has to write.
        EXPECT_THAT(_folder.List(), ElementsAre("Inventories.database", "Offers.database", "Playtime.database"));
    }
    // A case writes only the inventories: the gift lands with it.
    _store.ProvideImmediatly("Inventories", "300 coins");
    RunFrames(1);
    _folder.FinishWrites();
    EXPECT_EQ(onDisk("Offers"), "gift taken");
    EXPECT_EQ(onDisk("Inventories"), "300 coins");
    EXPECT_EQ(onDisk("Playtime"), "60");
    EXPECT_TRUE(_log.Contains("saved now"));

    {
        const HookedFileOperations full(&FillTheDisk);
        _store.ProvideImmediatly("Upgrades", "2");
        RunFrames(1);
        _folder.FinishWrites();
        EXPECT_TRUE(_log.TakeError("Could not write"));
    }
    _application.SetPaused(true); // with nothing new to write
    // Read without waiting for writes first, so the pause itself must have finished them before
    // returning; a paused application may not get another chance.
    EXPECT_EQ(onDisk("Upgrades"), "2");
}

TEST_P(Saves, ADraftReadForItsKeyThatCannotBeParsedIsSetAsideAndNotTheKeysOwnFile)
{
    using Counts = std::map<std::string, int>;
    const std::filesystem::path folder = _application.Settings().dataFolder;
    LeaveAGroupHalfPublished(folder);
    // Cuts the draft short. The journal still names it as the new text of DailyTasks, so this is
    // what the key is read from.
    std::ofstream(folder / "DailyTasks.database.12345.tmp") << R"({"Claimed": )";
    {
        const HookedFileOperations readOnly(&FailEveryWriteAndRename);
        EXPECT_FALSE(_store.Load<Counts>("DailyTasks", SaveProfile::Plain));
        EXPECT_TRUE(_log.TakeError("it is read from \"DailyTasks.database.12345.tmp\""));
        EXPECT_TRUE(_log.TakeError("kept as \"DailyTasks.unreadable\""));
        // With renames refused nothing can be moved on disk yet, but the key already counts as
        // absent.
        EXPECT_FALSE(_store.Contain("DailyTasks"));
    }

    _store.ProvideImmediatly("Playtime", "120");
    _folder.FinishWrites();
    EXPECT_EQ(_folder.Read("DailyTasks.unreadable"), R"({"Claimed": )");
    // The damage was in the draft, so the key's own file keeps its old text, and the set-aside
    // name holds the broken draft.
    EXPECT_EQ(_folder.Read("DailyTasks.database"), R"({"Claimed": 0})");
    EXPECT_THAT(_folder.List(), ElementsAre("DailyTasks.database", "DailyTasks.unreadable", "Inventories.database",
                                            "Playtime.database"));
}

TEST_P(Saves, AWipeLeavesTheFolderEmptyWhateverIsWrittenAfterIt)
{
    GetSystem<Preferences>().Set("Music", "off");
    EXPECT_EQ(Preferences().Get("Music"), "off");
    _store.ProvideImmediatly("Running", "text");
    _store.ProvideByQueue("Queued", "text");

    // Saving stops before anything is deleted; otherwise the queued text or a later flush could
    // put files back into the emptied folder.
    _store.StopSaving();
    GetSystem<Preferences>().DeleteAll();
    _folder.DeleteAll();
    _store.ProvideImmediatly("Playtime", "60");
    // A pause normally writes out whatever is waiting, which makes it the hardest check that
    // nothing is.
    _application.SetPaused(true);

    EXPECT_THAT(_folder.List(), IsEmpty());
    EXPECT_FALSE(GetSystem<Preferences>().Has("Music"));
}

TEST_P(Saves, AWipeThatTheFolderRefusesIsToldOfAndStillQuits)
{
    namespace fs = std::filesystem;
    GetSystem<Preferences>().Set("Music", "off");
    _store.ProvideImmediatly("Coins", "40");
    // Coins has to be on disk before the folder is moved, because the last check looks for it
    // there.
    _folder.FinishWrites();
    // Taken away: through links, as a disk that is no longer mounted; by its own path, for a file in its place.
    const fs::path real = GetParam() == Reach::Direct ? SaveFolder() : _temporary.Real();
    const fs::path away = real.string() + " away";
    fs::rename(real, away);
    if (GetParam() == Reach::Direct)
        std::ofstream(real) << "not a folder";

    // Every deletion fails and is logged by name, yet the quit is still requested, so a refused
    // wipe does not leave the game running on.
    WipeSaves(_store);
    EXPECT_TRUE(_log.TakeError("Failed to delete the preferences"));
    EXPECT_TRUE(_log.TakeError("Failed to delete file: Coins.database"));
    EXPECT_TRUE(_log.TakeError("Failed to delete file: preferences.json"));
    EXPECT_TRUE(_application.IsQuitRequested());
    EXPECT_EQ(engine::ReadPlainFile(away / "Coins.database", 9), "40");
}

TEST(SavedBag, ComesBackFromItsFileAfterARestart)
{
    using Bag = std::shared_ptr<AttributableContainer>;
    ManagersOnlyGame game;
    // The values are picked to strain a round trip: an accented letter and quotes that need
    // escaping, 0.1, which has no exact binary form, a number given by a formula's path, and an
    // attribute with no value at all.
    const Bag bag = ParseContent<Bag>(R"({"_attributes": {"StaticsTag": {"NameAttribute": "Caf\u00e9 \"No. 1\""},
        "CharacteristicsTag": {"DamageAttribute": 0.1, "TickDamageAttribute": "formulas/general_upgrade_price"},
        "EffectsTag": {"WillRicochetAttribute": {}}}})");
    const float price = bag->GetValueOr<CharacteristicsTag, TickDamageAttribute>();
    const std::string text = Serialize(bag, SaveProfile::Typed);
    // Queued and followed at once by a restart with no frames between, so the restart must write
    // what is still waiting.
    game.Get<DatabaseManager>().SaveByQueue("Old Bag", bag);

    game.Restart();

    EXPECT_EQ(game.Saves().texts.at("Old Bag"), text);
    const Bag loaded = game.Get<DatabaseManager>().Load<Bag>("Old Bag").value();
    EXPECT_EQ((loaded->GetValueOr<StaticsTag, NameAttribute>()), "Caf\u00e9 \"No. 1\"");
    EXPECT_EQ((loaded->GetValueOr<CharacteristicsTag, DamageAttribute>()), 0.1f);
    EXPECT_EQ((loaded->GetValueOr<CharacteristicsTag, TickDamageAttribute>()), price);
    EXPECT_TRUE((loaded->ContainAttribute<EffectsTag, WillRicochetAttribute>()));
    // Serialising the loaded bag must give the same text again, so repeated saves do not drift.
    EXPECT_EQ(Serialize(loaded, SaveProfile::Typed), text);
}

} // namespace
} // namespace game
