/*
 * Runs the battle's flow from JSON lists of steps and checks which steps run, in what order, and
 * when they are released. A small step type writes into one log shared by all its instances, so a
 * single string shows the order across the start, base, win and lose lists. The tests build a flow
 * object, fire win or loss events, let time pass and compare the log. Reading the log also empties
 * it, so a comparison covers what happened since the last reading.
 */
#include "battle/events/GameEvents.h"
#include "battle/flow/GameplayBehavioursController.h"
#include "battle/flow/GameplayManager.h"
#include "battle/levels/LevelsManager.h"
#include "frame/events/EventsManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

struct StepLog : System {
    std::string text;
};

/// Writes its letter when it runs, and the capital when it is released.
class LetterStep : public IGameplayBehaviour {
public:
    static void Describe(TypeBuilder<LetterStep>& type)
    {
        // The shorthand lets a list write "LetterStep": "b" in place of an object. The letter is
        // then "b" and the result stays true.
        type.Field("letter", &LetterStep::_letter).Field("result", &LetterStep::_result).Shorthand("letter");
    }

    Async<bool> Execute(CancellationToken) override
    {
        GetSystem<StepLog>().text += _letter;
        co_return _result;
    }

    // Reads the first character, so a step needs a letter that is not empty.
    void Release() override { GetSystem<StepLog>().text += static_cast<char>(std::toupper(_letter.front())); }

private:
    std::string _letter;
    bool _result = true;
};

REGISTER_TYPES(LetterStep);

class BattleFlowTest : public GameTest {
protected:
    // The text goes between the braces of the controller's JSON, so it must be a run of members
    // without outer braces. Frames run before the return, so start steps have already logged by
    // then.
    Ref<GameObject> Begin(const std::string& lists)
    {
        const auto flow = Build(R"({"components": {"GameplayBehavioursController": {)" + lists + "}}}");
        RunFrames();
        return flow;
    }

    static std::string TakeLog() { return std::exchange(GetSystem<StepLog>().text, {}); }
};

TEST_F(BattleFlowTest, AFailedStartStepSkipsTheRestAndOnlyTheFirstOutcomeCounts)
{
    // The "#2" suffix gives a second step of the same type its own key within one object.
    Begin(R"("_startGameplayBehaviour": {"StartGameplayBehaviour": {}, "LetterStep": {"letter": "a", "result": false},
                                         "LetterStep#2": "x"},
             "_baseGameplayBehaviour": {"LetterStep": "b", "Gameplay.DelayBehaviour": 1},
             "_finalWinGameplayBehaviour": {"LetterStep": {"letter": "w", "result": false}, "LetterStep#2": "v"},
             "_finalLoseGameplayBehaviour": {"LetterStep": "l"})");
    EXPECT_TRUE(Get<GameplayManager>().GameplayActive());
    Time::SetScale(0);
    RunSeconds(1.5f);
    // "a" fails, so "x" is missing. The base cycle logs "b" at once and again after its delay of
    // 1. The second "b" comes with the time scale at 0, so the delay does not depend on the scale.
    EXPECT_EQ(TakeLog(), "abb");

    Get<EventsManager>().Fire<GameWonEvent>();
    Get<EventsManager>().Fire<GameLostEvent>();
    RunSeconds(2);
    // "w" returns false and "v" still follows, unlike in the start list. Two seconds are longer
    // than the base delay, so the lack of a further "b" shows that the cycle has stopped.
    EXPECT_EQ(TakeLog(), "wv");
    EXPECT_FALSE(Get<GameplayManager>().GameplayActive());
}

TEST_F(BattleFlowTest, LeavingReleasesEveryStepAndQuietlyEndsTheBattle)
{
    const Ref<GameObject> flow = Begin(R"("_startGameplayBehaviour": ["StartGameplayBehaviour"],
        "_baseGameplayBehaviour": {"LetterStep": "b"}, "_finalLoseGameplayBehaviour": {"LetterStep": "l"})");
    TakeLog();
    RunFrames(2);
    EXPECT_EQ(TakeLog(), "bb") << "a cycle that never waits runs once a frame";

    Get<GameplayManager>().OnGameplayEnded.Subscribe(flow, [] { ADD_FAILURE() << "the battle was not decided"; });
    flow->SetActive(false);
    RunFrames(2);
    // The lose step is released as well, though it never ran. No lowercase letter appears, so no
    // step ran after the object was switched off.
    EXPECT_EQ(TakeLog(), "BL");
    EXPECT_FALSE(Get<GameplayManager>().GameplayActive());
}

TEST_F(BattleFlowTest, ALossWaitsForTheAnalyticsToStartAndALaterBattleFindsThemStarted)
{
    Build(R"({"components": {"PassivesSkillsController": {}}})");
    const std::string lose = R"("_finalLoseGameplayBehaviour": {"LoseLevelAnalyticsBehaviour": {}, "LetterStep": "l"})";
    const Ref<GameObject> first = Build(R"({"components": {"GameplayBehavioursController": {)" + lose + "}}}");
    Get<EventsManager>().Fire<WaveStartedEvent>();
    Get<EventsManager>().Fire<GameLostEvent>();
    EXPECT_EQ(TakeLog(), "") << "the analytics start on the next frame, and the reward waits for the report";
    EXPECT_FALSE(Logs().Contains("lost with"));
    RunFrames(2);
    EXPECT_EQ(TakeLog(), "l");
    EXPECT_TRUE(Logs().Contains("level 1 lost with a score of 1"));

    Destroy(first);
    Begin(lose);
    EXPECT_EQ(TakeLog(), "L") << "the first battle's steps are released";
    Get<EventsManager>().Fire<GameLostEvent>();
    // No frame runs between the event and this reading, so the step has to run inside the Fire
    // call.
    EXPECT_EQ(TakeLog(), "l") << "the analytics announce their start only once";
}

TEST_F(BattleFlowTest, OnlyTheLatestLevelMovesTheProgressOn)
{
    // Levels 1 and 2 are the latest when they are won, so the latest goes from 1 to 2 to 3. The
    // replay of 1 leaves it at 3. Doubled braces come out of the formatting as single ones.
    for (const int level : {1, 2, 1})
        Begin(fmt::format(
            R"("_startGameplayBehaviour": {{"SelectLevelBehaviour": {}, "IncreaseLevelBehaviour": {{}}}})", level));
    EXPECT_EQ(Get<LevelsManager>().LatestLevel(), 3);
}

} // namespace
} // namespace game
