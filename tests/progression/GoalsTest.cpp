#include "attributes/conditions/ValueCondition.h"
#include "battle/events/GameEvents.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/rewards/Rewards.h"
#include "engine/assets/Assets.h"
#include "frame/events/EventsManager.h"
#include "progression/leagues/LeaguesManager.h"
#include "progression/quests/QuestsManager.h"
#include "progression/tasks/PlaytimeManager.h"
#include "progression/tasks/TasksManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

class Goals : public GameTest {
protected:
    Goals() { RunFrames(2); }

    void Win() { Get<EventsManager>().Fire<GameWonEvent>(); }
    void Earn(const std::string& item, int amount) { Get<InventoriesManager>().AddItem(item, amount); }
    int Held(const std::string& item) { return Get<InventoriesManager>().GetItem(item)->Amount(); }
    Ref<Task> Daily(int index) { return Get<DailyTasksManager>().ActualTasksConfig()->Tasks().at(index); }

    void ComeBackAfter(TimeSpan absence)
    {
        SkipTime(absence);
        Restart();
        RunFrames(2);
    }
};

// A board tests whether a task appears before anything has started, so a count would always be short there.
TEST_F(Goals, ShippedBoardsPayInTheirOwnExperienceAndShowTasksByStatesNotCounts)
{
    std::set<std::string> experience;
    for (const char* board : {"configs/daily_tasks", "configs/main_tasks"}) {
        SCOPED_TRACE(board);
        const auto config = GetSystem<Assets>().Load<TasksConfig>(board);
        EXPECT_THAT(config->ExpId(), testing::Not(testing::AnyOf("Coins", "Token")));
        EXPECT_TRUE(experience.insert(config->ExpId()).second) << "shared with the other board";
        for (const auto& task : config->Tasks()) {
            EXPECT_FALSE(Cast<ValueCondition<int>>(task->AppearanceCondition())) << task->TaskText();
            EXPECT_EQ(task->Reward()->ItemId(), config->ExpId()) << task->TaskText();
        }
    }
}

TEST_F(Goals, ATaskPaysOnceAndOpensTheNext)
{
    EXPECT_FALSE(Get<DailyTasksManager>().TryClaimTask(Daily(0)));
    Win();
    EXPECT_FALSE(Daily(1)->IsAccessible());

    EXPECT_TRUE(Get<DailyTasksManager>().TryClaimTask(Daily(0)));
    ComeBackAfter(TimeSpan::FromHours(23));
    EXPECT_FALSE(Get<DailyTasksManager>().TryClaimTask(Daily(0)));
    EXPECT_EQ(Held("Daily Experience"), 20);
    EXPECT_TRUE(Daily(1)->IsAccessible());

    Win();
    EXPECT_FALSE(Daily(1)->IsComplete());
    Win();
    EXPECT_TRUE(Daily(1)->IsComplete());
}

TEST_F(Goals, OnlyTheDailyBoardIsRenewedAndAtTheSameTimeOfDay)
{
    const DateTime firstStart = Get<DailyTasksManager>().ActualTasksConfig()->StartDateTime();
    for (int i = 0; i < 5; ++i)
        Win();
    Get<DailyTasksManager>().TryClaimTask(Daily(0));
    RunSeconds(3.1f);
    ComeBackAfter(TimeSpan::FromHours(1));
    EXPECT_EQ(Get<PlaytimeManager>().PlayedTime(), TimeSpan::FromSeconds(3));

    ComeBackAfter(TimeSpan::FromHours(50));

    EXPECT_EQ(Get<DailyTasksManager>().ActualTasksConfig()->StartDateTime(), firstStart + TimeSpan::FromDays(2));
    EXPECT_FALSE(Daily(0)->IsComplete() || Daily(0)->IsClaimed());
    EXPECT_EQ(Held("Daily Experience"), 0);
    EXPECT_EQ(Get<PlaytimeManager>().PlayedTime(), TimeSpan());
    EXPECT_TRUE(Get<MainTasksManager>().ActualTasksConfig()->Tasks().front()->IsComplete());
}

TEST_F(Goals, AQuestKeepsEveryConditionAndWhatWasMetBeforeARestart)
{
    Earn("Coins", 500);
    Win();
    EXPECT_TRUE(Get<QuestsManager>().GetQuest("Defender")->IsActivated());
    Win();
    Win();
    EXPECT_FALSE(Get<QuestsManager>().GetQuest("Defender")->IsCompleted());

    ComeBackAfter({});
    Earn("Coins", 500);
    EXPECT_TRUE(Get<QuestsManager>().GetQuest("Defender")->IsCompleted());

    ComeBackAfter({});
    EXPECT_EQ(Held("League Points"), 50);
}

TEST_F(Goals, LeaguePointsUnlockTheLadderAndRecordsAreKept)
{
    Get<LeaguesManager>().IncreasePlaysAmount(true);
    Get<LeaguesManager>().IncreasePlaysAmount(false);
    Earn("League Points", 50);
    EXPECT_TRUE(Get<LeaguesManager>().GetLeagueInfo("Silver")->IsUnlocked());

    ComeBackAfter({});
    LeaguesManager& leagues = Get<LeaguesManager>();
    EXPECT_EQ(leagues.SelectedLeagueId(), "Silver");
    EXPECT_EQ(leagues.GetLeagueInfo("Bronze")->VictoriesAmount(), 1);
    EXPECT_EQ(leagues.GetLeagueInfo("Bronze")->TotalPlaysAmount(), 2);
    leagues.SelectNextLeague();
    leagues.SelectNextLeague();
    EXPECT_EQ(leagues.SelectedLeagueId(), "Gold");
    EXPECT_FALSE(leagues.GetSelectedLeagueInfo()->IsUnlocked());
}

} // namespace
} // namespace game
