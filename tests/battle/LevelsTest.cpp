/*
 * Checks how total level numbers map to named sequences of levels, how wins move progress through
 * them, and what is kept across a restart. Total levels first run through the base sequence and
 * then go on in a loop whose levels repeat. Other tests damage the saved records, shorten the
 * sequences, and compare the biome count and the excluded cards with values worked out from the
 * level data itself.
 */
#include "battle/levels/LevelsManager.h"

#include "economy/gacha/GachaConfig.h"
#include "economy/gacha/GachaManager.h"
#include "economy/rewards/Rewards.h"
#include "economy/rewards/RewardsManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

// The length of the base sequence. Total level 13 is therefore the first level of the loop, and 16
// is its fourth.
constexpr int kBaseLevels = 12;

class Levels : public GameTest {
protected:
    LevelsManager& Progress() { return Get<LevelsManager>(); }

    // Raises the progress only when the selected level is the latest in its sequence, so winning
    // an older level again changes nothing.
    void Win(int totalLevel)
    {
        Progress().SelectLevelFromTotalLevel(totalLevel);
        if (Progress().LatestLevel() == Progress().SelectedLevel())
            Progress().IncreaseLevel();
    }
};

TEST_F(Levels, WinsLeadIntoTheLoopAndReplaysSkipNothing)
{
    EXPECT_EQ(Progress().LastTotalLevel(), 0);
    EXPECT_EQ(Progress().GetLastLevelData("Tutorial"), Progress().GetLevelData("Tutorial", 1));
    Progress().IncreaseLevel("Tutorial");
    for (int level = 1; level <= kBaseLevels + 3; ++level) {
        Win(level);
        // Up to level 12 this repeats the level just won. After that it goes back to level 12,
        // which must lead into the loop again without adding to the total: after level 12 the
        // total stays 13.
        Win(std::min(level, kBaseLevels));
        ASSERT_EQ(Progress().LastTotalLevel(), level + 1);
        if (level >= kBaseLevels)
            EXPECT_EQ(Progress().SelectedSequenceId(), "Loop") << "the replay of level " << kBaseLevels;
    }
    Progress().ProvideWave(5, 4);
    // A lower wave for the same level must not replace the higher one. The value read after the
    // restart is 4.
    Progress().ProvideWave(5, 3);
    Progress().SelectLevelFromTotalLevel(kBaseLevels + 4);
    EXPECT_EQ(Progress().GetTotalLevelFromSelected(), kBaseLevels + 4);
    // Total level 16 is the loop's level 4, and its data is that of level 1 again, so the loop
    // repeats after three levels.
    EXPECT_EQ(Progress().GetSelectedLevelData(), Progress().GetLevelData("Loop", 1));
    EXPECT_EQ(Progress().SameBiomeBeforeAmount("Meadow", kBaseLevels + 4), 5);

    Restart();
    EXPECT_EQ(Progress().SelectedSequenceId(), "Loop");
    EXPECT_EQ(Progress().LatestLevel(), 4);
    EXPECT_EQ(Progress().GetLevelWave(5), 4);
}

TEST_F(Levels, StaleOrDamagedRecordsKeepTheRest)
{
    // Three kinds of bad record: progress for an unknown sequence, an unknown sequence selected,
    // and wave data cut off halfway. Just one of them logs an error, and the base progress of 7
    // survives.
    Restart(SavedGame()
                .With("Levels", R"({"Base": 7, "Tutorial": 1, "Gone": 9})")
                .With("Sequence", R"("Gone")")
                .With("Waves", R"({"3": )"));
    EXPECT_EQ(Logs().TakeErrors().size(), 1u);
    EXPECT_EQ(Progress().SelectedSequenceId(), "Base");
    EXPECT_EQ(Progress().LastTotalLevel(), 7);
}

TEST_F(Levels, ALevelBeforeTheFirstIsTheFirstAndAnEmptySequenceHasNone)
{
    AddContent("configs/levels.json", R"({"type": "LevelsConfig", "_levelsDatabaseKey": "Levels",
        "_sequenceDatabaseKey": "Sequence", "_wavesDatabaseKey": "Waves",
        "_defaultSequenceId": "Base", "_loopSequenceId": "Loop", "_sequences": {
          "Tutorial": ["data/levels/levels#Tutorial"],
          "Base": ["data/levels/levels#Base 1", "data/levels/levels#Base 2"], "Loop": []}})");
    Restart();
    const Ref<LevelData> first = Progress().GetLevelData("Base", 1);
    // 0 and -3 are raised to the first level. With two levels in the sequence, 3 wraps round to
    // the first as well.
    for (const int level : {0, -3, 3})
        EXPECT_EQ(Progress().GetLevelData("Base", level), first) << level;
    EXPECT_EQ(Progress().GetLevelData("Loop", 1), nullptr);
    EXPECT_EQ(Progress().GetLevelData("Gone", 1), nullptr);
    // Four levels come before the fifth. Levels 1 and 2 both count, while 3 and 4 fall into the
    // empty loop and add nothing.
    EXPECT_EQ(Progress().SameBiomeBeforeAmount("Meadow", 5), 2);

    // The tutorial is fought before its first win, and a sequence without levels excludes no card.
    auto& pool = Get<GachaManager>();
    const auto drawable = [&] { return pool.GetGacha().GachaInfos().size(); };
    Progress().SelectSequence("Tutorial", false);
    ASSERT_EQ(Progress().LatestLevel(), 0);
    pool.LoadGacha();
    for (const auto& info : pool.GetGacha().GachaInfos())
        EXPECT_THAT(Progress().GetLevelData("Tutorial", 1)->GachaExcludes(),
                    testing::Not(testing::Contains(info->Id())));
    // Has to be stored before the pool is loaded again below, because the lambda counts whatever
    // the pool holds at the time.
    const std::size_t inTheTutorial = drawable();
    Progress().SelectSequence("Loop", false);
    pool.LoadGacha();
    EXPECT_EQ(drawable(), Get<GachaConfig>().GetGachaInfo().size());
    EXPECT_LT(inTheTutorial, drawable());
}

TEST_F(Levels, TheBiomesBeforeALevelCountAsIfEachLevelWereCountedInTurn)
{
    // Counts one level after another, as a plain reference for the manager's answer. For level 1
    // and below the loop body never runs, so the count is 0.
    const auto counted = [this](const std::string& biome, int totalLevel) {
        int amount = 0;
        for (int earlier = 1; earlier < totalLevel; ++earlier) {
            const Ref<LevelData> data = earlier <= kBaseLevels ? Progress().GetLevelData("Base", earlier)
                                                               : Progress().GetLevelData("Loop", earlier - kBaseLevels);
            amount += data->BiomeName() == biome ? 1 : 0;
        }
        return amount;
    };
    for (const char* biome : {"Meadow", "Dunes", "Frost", "Nowhere"}) {
        // The levels lie on both sides of the step from base to loop (12, 13, 14) and of the end
        // of the first lap (15, 16). 100'003 covers a very long run of laps.
        for (const int level : {-1, 0, 1, 2, 12, 13, 14, 15, 16, 40, 100'003})
            EXPECT_EQ(Progress().SameBiomeBeforeAmount(biome, level), counted(biome, level)) << biome << " " << level;
    }
}

TEST_F(Levels, ACardJoinsTheDrawWithTheRewardThatUnlocksIt)
{
    // Stops one short of the last base level, because each level is compared with the one after
    // it. A level's excluded cards must be those of the next level plus the cards that its own
    // reward unlocks.
    for (int level = 1; level < kBaseLevels; ++level) {
        std::vector<std::string> locked = Progress().GetLevelData("Base", level + 1)->GachaExcludes();
        const auto rewards = Get<RewardsManager>().GetLevelReward(level);
        for (const auto& reward : rewards->Rewards()) {
            if (const auto unlock = Cast<GachaReward>(reward))
                locked.push_back(unlock->GachaId());
        }
        EXPECT_THAT(Progress().GetLevelData("Base", level)->GachaExcludes(),
                    testing::UnorderedElementsAreArray(locked));
    }
}

} // namespace
} // namespace game
