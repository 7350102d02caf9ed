/*
 * Plays whole games and checks how long-term goals behave across wins, claims, restarts and
 * changes of the clock: the daily and main task boards, quests and leagues. The tests move
 * progress by firing events and adding items, then read it back through the managers. Restarts are
 * the main tool, because most of the rules concern what a launch keeps and what it renews.
 * Managers and tasks are looked up again after a restart or a renewal, since what was fetched
 * before belongs to the earlier game or board.
 */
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

    // Fires the event alone and plays no battle, so wins can be piled up without running any
    // frames.
    void Win() { Get<EventsManager>().Fire<GameWonEvent>(); }
    void Earn(const std::string& item, int amount) { Get<InventoriesManager>().AddItem(item, amount); }
    int Held(const std::string& item) { return Get<InventoriesManager>().GetItem(item)->Amount(); }
    // Looks the task up on the board that holds at the moment of the call. After a renewal the
    // same index therefore gives the new board's task, while a kept Ref still points to the old
    // one.
    Ref<Task> Daily(int index) { return Get<DailyTasksManager>().ActualTasksConfig()->Tasks().at(index); }

    // A negative absence turns the clock back, and an empty one is a plain restart. The clock is
    // moved first, so the new launch already finds the changed time.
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
        // The insertion fails on a duplicate, which would mean that both boards pay into one
        // experience item.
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
    // 23 hours stay inside the daily period of 24, so the board is not renewed and the claim must
    // have survived the restart. The refused second claim leaves the experience at 20.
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
    // The extra tenth carries the clock past the third second. The played time is compared with
    // exactly 3 seconds, and the hour away that follows must not be added to it.
    RunSeconds(3.1f);
    ComeBackAfter(TimeSpan::FromHours(1));
    EXPECT_EQ(Get<PlaytimeManager>().PlayedTime(), TimeSpan::FromSeconds(3));

    ComeBackAfter(TimeSpan::FromHours(50));

    // With the hour before, 51 hours have gone by: two whole periods and 3 hours of a third. The
    // start moves by two days and not to the moment of the launch, which keeps the time of day.
    EXPECT_EQ(Get<DailyTasksManager>().ActualTasksConfig()->StartDateTime(), firstStart + TimeSpan::FromDays(2));
    EXPECT_FALSE(Daily(0)->IsComplete() || Daily(0)->IsClaimed());
    EXPECT_EQ(Held("Daily Experience"), 0);
    EXPECT_EQ(Get<PlaytimeManager>().PlayedTime(), TimeSpan());
    // The main board has kept its wins through the same absence that emptied the daily one.
    EXPECT_TRUE(Get<MainTasksManager>().ActualTasksConfig()->Tasks().front()->IsComplete());
}

TEST_F(Goals, ABoardFromAheadOfTheClockRenewsAtOnceAndItsTimerNeverWaitsLongerThanItsPeriod)
{
    const auto hoursLeft = [this] {
        const auto& board = *Get<DailyTasksManager>().ActualTasksConfig();
        return (board.StartDateTime() + board.ResetTimer() - Time::Now()).TotalHours();
    };
    const TimeSpan day = TimeSpan::FromDays(1);
    const DateTime firstStart = Get<DailyTasksManager>().ActualTasksConfig()->StartDateTime();
    Win();
    EXPECT_TRUE(Get<DailyTasksManager>().TryClaimTask(Daily(0)));

    // Turned back by less than a period, the clock leaves the board: its period does end, a few hours later.
    ComeBackAfter(-TimeSpan::FromHours(5));
    EXPECT_TRUE(Daily(0)->IsClaimed());
    // The start now lies 5 hours ahead, so a whole period of 24 hours follows those 5. The
    // tolerance of 0.1 hours leaves room for the frames run since.
    EXPECT_NEAR(hoursLeft(), 24 + 5, 0.1);

    // Turned back by days, it would hold the board for days, while the timer told of the next one.
    ComeBackAfter(-TimeSpan::FromDays(3));
    EXPECT_FALSE(Daily(0)->IsClaimed());
    EXPECT_EQ(Held("Daily Experience"), 0);
    EXPECT_GT(hoursLeft(), 0);
    EXPECT_LE(hoursLeft(), 24);
    const DateTime renewed = Get<DailyTasksManager>().ActualTasksConfig()->StartDateTime();
    EXPECT_EQ(renewed.TimeOfDay(), firstStart.TimeOfDay());

    // Forward, past the end of the period to an earlier time of day: the period that holds now began yesterday.
    ComeBackAfter(day + TimeSpan::FromHours(3));
    // Counted from the first start, the clock had gone to -77 h, in the period from -96 h to -72
    // h. Another 27 hours bring it to -50 h, in the period from -72 h to -48 h: one day after the
    // renewed start, with 2 hours left.
    EXPECT_EQ(Get<DailyTasksManager>().ActualTasksConfig()->StartDateTime(), renewed + day);
    EXPECT_NEAR(hoursLeft(), 2, 0.1);
}

TEST_F(Goals, ABoardWhosePeriodEndsDuringPlayRenewsAsALaunchWouldAndPaysFromTheNewBoardOnly)
{
    const auto board = [this] { return Get<DailyTasksManager>().ActualTasksConfig(); };
    const auto end = [&] { return board()->StartDateTime() + board()->ResetTimer(); };
    const DateTime firstStart = board()->StartDateTime();
    Win();
    // Completed but not claimed, and held past the end of its period to see whether the old task
    // can still be cashed in.
    const Ref<Task> old = Daily(0);

    // Frame by frame across the end: the timer's moment never lies behind the clock.
    SkipTime(end() - Time::Now() - TimeSpan::FromSeconds(1));
    // These frames have to outlast the one second left. Checking after each of them shows that the
    // board renews in the very frame in which the clock passes the end.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        ASSERT_GE(end(), Time::Now()) << "frame " << frame;
    }
    EXPECT_EQ(board()->StartDateTime(), firstStart + TimeSpan::FromDays(1));
    EXPECT_FALSE(Get<DailyTasksManager>().TryClaimTask(old));
    EXPECT_EQ(Held("Daily Experience"), 0);
    Win();
    EXPECT_TRUE(Get<DailyTasksManager>().TryClaimTask(Daily(0)));
    EXPECT_EQ(Held("Daily Experience"), 20);

    ComeBackAfter(TimeSpan::FromHours(1));
    // The renewal made during play was saved with its start and its claim, so this launch does not
    // renew again.
    EXPECT_EQ(board()->StartDateTime(), firstStart + TimeSpan::FromDays(1));
    EXPECT_TRUE(Daily(0)->IsClaimed());

    // A clock set back by days while the game runs renews at once, as it would at a launch.
    SkipTime(-TimeSpan::FromDays(3));
    // There is no restart here: the running game itself has to notice the clock.
    RunFrames(2);
    EXPECT_FALSE(Daily(0)->IsClaimed());
    EXPECT_GT(end(), Time::Now());
    EXPECT_LE(end() - Time::Now(), TimeSpan::FromDays(1));
}

TEST_F(Goals, ASavedBoardThatPaysOrRenewsOtherwiseThanItsConfigIsSetAside)
{
    Quit();
    const std::string board = Saves().texts.at("DailyTasks");
    const std::pair<std::string, std::string> changes[] = {
        {R"("_itemId":"Daily Experience","_amount":20)", R"("_itemId":"Daily Experience","_amount":2000000)"},
        {R"("_itemId":"Coins","_amount":30)", R"("_itemId":"Coins","_amount":300000)"},
        {R"("_resetTimer":"1.00:00:00")", R"("_resetTimer":"3650.00:00:00")"},
    };
    for (const auto& [part, by] : changes) {
        SCOPED_TRACE(by);
        std::string changed = board;
        // Ends the test with a clear failure if the save no longer holds this text; replace would
        // throw on npos.
        ASSERT_NE(changed.find(part), std::string::npos);
        Restart(SavedGame().With("DailyTasks", changed.replace(changed.find(part), part.size(), by)));
        RunFrames(2);
        EXPECT_TRUE(Logs().TakeError("The save \"DailyTasks\" cannot be read"));
        EXPECT_EQ(Get<DailyTasksManager>().ActualTasksConfig()->ResetTimer(), TimeSpan::FromDays(1));
        // The board that takes the place of the rejected one is a working one: it counts a win and
        // pays the configured 20.
        Win();
        EXPECT_TRUE(Get<DailyTasksManager>().TryClaimTask(Daily(0)));
        EXPECT_EQ(Held("Daily Experience"), 20);
        Quit();
    }
}

TEST_F(Goals, AQuestKeepsEveryConditionAndWhatWasMetBeforeARestart)
{
    Earn("Coins", 500);
    Win();
    EXPECT_TRUE(Get<QuestsManager>().GetQuest("Defender")->IsActivated());
    Win();
    Win();
    // Three wins and 500 coins are not enough. After the restart 500 more coins finish the quest
    // without another win, so the earlier wins were kept.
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
    // Nothing here selects Silver. The two plays above were recorded for Bronze, and after the
    // restart the newly unlocked league is the selected one.
    EXPECT_EQ(leagues.SelectedLeagueId(), "Silver");
    EXPECT_EQ(leagues.GetLeagueInfo("Bronze")->VictoriesAmount(), 1);
    EXPECT_EQ(leagues.GetLeagueInfo("Bronze")->TotalPlaysAmount(), 2);
    leagues.SelectNextLeague();
    leagues.SelectNextLeague();
    EXPECT_EQ(leagues.SelectedLeagueId(), "Gold");
    // The selection may rest on a league that is still locked.
    EXPECT_FALSE(leagues.GetSelectedLeagueInfo()->IsUnlocked());
}

} // namespace
} // namespace game
