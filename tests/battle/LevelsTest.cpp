#include "battle/levels/LevelsManager.h"

#include "economy/rewards/Rewards.h"
#include "economy/rewards/RewardsManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

constexpr int kBaseLevels = 12;

class Levels : public GameTest {
protected:
    LevelsManager& Progress() { return Get<LevelsManager>(); }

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
        Win(std::min(level, kBaseLevels));
        ASSERT_EQ(Progress().LastTotalLevel(), level + 1);
    }
    Progress().ProvideWave(5, 4);
    Progress().ProvideWave(5, 3);
    Progress().SelectLevelFromTotalLevel(kBaseLevels + 4);
    EXPECT_EQ(Progress().GetTotalLevelFromSelected(), kBaseLevels + 4);
    EXPECT_EQ(Progress().GetSelectedLevelData(), Progress().GetLevelData("Loop", 1));
    EXPECT_EQ(Progress().SameBiomeBeforeAmount("Meadow", kBaseLevels + 4), 5);

    Restart();
    EXPECT_EQ(Progress().SelectedSequenceId(), "Loop");
    EXPECT_EQ(Progress().LatestLevel(), 4);
    EXPECT_EQ(Progress().GetLevelWave(5), 4);
}

TEST_F(Levels, StaleOrDamagedRecordsKeepTheRest)
{
    Restart(SavedGame()
                .With("Levels", R"({"Base": 7, "Tutorial": 1, "Gone": 9})")
                .With("Sequence", R"("Gone")")
                .With("Waves", R"({"3": )"));
    EXPECT_EQ(Logs().TakeErrors().size(), 1u);
    EXPECT_EQ(Progress().SelectedSequenceId(), "Base");
    EXPECT_EQ(Progress().LastTotalLevel(), 7);
}

TEST_F(Levels, ACardJoinsTheDrawWithTheRewardThatUnlocksIt)
{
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
