/*
 * Checks the order in which StateMachine updates, asks, leaves and enters, by letting states,
 * conditions and the machine's events all write into one shared diary. The tests drive the machine
 * with ChangeState, LogicUpdate and Reset and compare the written lines whole, so an extra or
 * misplaced call fails just as a lost one does.
 */
#include "motion/ai/StateMachine.h"

#include "motion/ai/StateConditions.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes down what happens to it, and has done its job after one update.
class NotedState : public BaseState {
public:
    NotedState(std::string name, Diary& diary) : _name(std::move(name)), _diary(diary) {}

    void Enter(IStateMachine& machine) override
    {
        BaseState::Enter(machine);
        _diary.push_back("enter " + _name);
    }

    void Update() override
    {
        // Set during the update, this opens a StateComplatedCondition on the state within the same
        // step.
        _stage = StateStage::Completed;
        _diary.push_back("update " + _name);
    }

    void Exit() override { _diary.push_back("exit " + _name); }

private:
    std::string _name;
    Diary& _diary;
};

class Orders : public IData {};
class Rumour : public IData {};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest()
    {
        machine.OnStateEnter.Subscribe(&machine, [this] { diary.push_back("entered"); });
        machine.OnStateExit.Subscribe(&machine, [this] { diary.push_back("left"); });
    }

    std::shared_ptr<IState> State(std::string name) { return Make<NotedState>(std::move(name), diary); }
    // Empties the diary in place, so the states' references to it stay valid and the next check
    // sees only what follows.
    Diary TakeDiary() { return std::exchange(diary, {}); }

    std::shared_ptr<IStateCondition> Says(bool answer, std::string name)
    {
        return Make<PredicateCondition>([=, this] {
            diary.push_back("ask " + name);
            return answer;
        });
    }

    // Declared before the machine and so destroyed after it, since states and subscribers held
    // there write to it.
    Diary diary;
    StateMachine machine;
};

TEST_F(StateMachineTest, AStepUpdatesThenTakesTheFirstOpenTransitionAndNoMore)
{
    const auto a = State("a"), b = State("b"), c = State("c");
    machine.AddTransition(a, c, Says(false, "shut"));
    machine.AddTransition(a, b, Make<StateComplatedCondition>(a));
    machine.AddTransition(a, c, Says(true, "later"));
    machine.AddTransition(b, b, Make<TrueCondition>());
    machine.ChangeState(a);
    EXPECT_THAT(TakeDiary(), ElementsAre("enter a", "entered"));

    machine.LogicUpdate();
    // "later" is not asked because the transition to b is already open, and b's own open
    // transition has to wait for the next step.
    EXPECT_THAT(TakeDiary(), ElementsAre("update a", "ask shut", "exit a", "left", "enter b", "entered"));
    machine.LogicUpdate();
    EXPECT_THAT(TakeDiary(), ElementsAre("update b", "exit b", "left", "enter b", "entered"));
}

TEST_F(StateMachineTest, ResetLeavesQuietlyAndKeepsOnlyTheData)
{
    const auto a = State("a");
    machine.AddTransition(a, State("b"), Make<TrueCondition>());
    machine.SetData("orders", Make<Orders>());
    machine.ChangeState(a);
    TakeDiary();

    machine.Reset();
    // Writes nothing, as no state is active. "left" is absent too: Reset calls the state's Exit
    // without raising OnStateExit.
    machine.LogicUpdate();
    EXPECT_THAT(TakeDiary(), ElementsAre("exit a"));
    EXPECT_EQ(machine.ActiveStateName(), "None");

    machine.ChangeState(a);
    // The always open transition to b would fire here if Reset had kept it.
    machine.LogicUpdate();
    EXPECT_EQ(machine.ActiveState().Get(), a.get());
    EXPECT_EQ(machine.ActiveStateStage(), "Completed");

    EXPECT_TRUE(machine.GetData<Orders>("orders"));
    EXPECT_FALSE(machine.GetData<Orders>("other"));
    EXPECT_THROW(machine.GetData<Rumour>("orders"), Error);
}

TEST_F(StateMachineTest, CompositesStopAtTheChildThatDecides)
{
    EXPECT_TRUE(AI::All({})->Check());
    EXPECT_FALSE(AI::Any({})->Check());
    EXPECT_FALSE(AI::All({Says(true, "1"), Says(false, "2"), Says(true, "3")})->Check());
    // The negated FalseCondition decides, so "5" is not asked, just as "3" was not asked after "2"
    // refused.
    EXPECT_TRUE(AI::Any({Says(false, "4"), AI::Not(Make<AI::FalseCondition>()), Says(true, "5")})->Check());
    EXPECT_THAT(diary, ElementsAre("ask 1", "ask 2", "ask 4"));
}

} // namespace
} // namespace game
