/*
 * Parses conditions from JSON, sets them running and counts how often they report satisfaction.
 * The fixture's watching step injects a condition, subscribes to it and then initialises it, in
 * that order, and the subscription raises one counter that the tests compare. A small test
 * condition takes its value straight from the test, so changes can be pushed through parents,
 * copies and reloaded saves.
 */
#include "attributes/conditions/CompositeConditions.h"
#include "attributes/conditions/ValueCondition.h"
#include "engine/inject/Container.h"
#include "engine/serial/Serializer.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Makes SetCurrentValue public, so a test can play the part of the game state that would move the
// value.
class FedCondition : public BiggerOrEqualCondition<int> {
public:
    using ValueCondition::SetCurrentValue;

    std::shared_ptr<Condition> CopyInstance() const override
    {
        const auto copy = CopyFlags<FedCondition>();
        // The threshold is carried over by hand here; the current value is not.
        copy->_satisfyingValue = _satisfyingValue;
        return copy;
    }
};

REGISTER_TYPES(FedCondition);

class Conditions : public EngineTest {
protected:
    template <class T = Condition>
    static std::shared_ptr<T> Parse(std::string_view json)
    {
        return ParseContent<std::shared_ptr<T>>(json);
    }

    void Watch(Ref<Condition> condition)
    {
        _container->Inject(condition);
        // Subscribing comes before Initialize because a condition that already holds reports from
        // inside that call, and the report would otherwise go uncounted.
        condition->OnSatisfied.Subscribe(condition, [this] { ++_satisfied; });
        condition->Initialize();
    }

    std::shared_ptr<Container> _container = ContainerBuilder().Build();
    // Shared by all conditions a test watches, so loops reset it before the next case.
    int _satisfied = 0;
};

TEST_F(Conditions, WhatHoldsFromTheStartIsSatisfiedByInitialize)
{
    // An empty "and" holds while an empty "or" does not. FedCondition starts at 0, so a threshold
    // of 1 fails and its negation holds.
    const std::pair<const char*, int> cases[] = {
        {R"("AndCondition")", 1},
        {R"("OrCondition")", 0},
        {R"({"type": "OrCondition", "_conditions": ["FalseCondition", "VoidCondition"]})", 1},
        {R"({"type": "AndCondition", "_conditions": {"VoidCondition": {}, "FedCondition": 1}})", 0},
        {R"({"type": "VoidCondition", "_isRepeatable": true})", 2},
        {R"({"type": "NotCondition", "_condition": {"type": "FedCondition", "_satisfyingValue": 1}})", 1},
        // These children hold, but only say so once they are initialised.
        {R"({"type": "NotCondition", "_condition": "FedCondition"})", 0},
        {R"({"type": "NotCondition", "_condition": "AndCondition"})", 0},
    };
    for (const auto& [json, expected] : cases) {
        _satisfied = 0;
        const auto condition = Parse(json);
        Watch(condition);
        EXPECT_EQ(_satisfied, expected) << json;
        EXPECT_EQ(condition->WasSatisfied(), expected > 0) << json;
    }
}

TEST_F(Conditions, OnlyARepeatableOneGoesOnAfterItIsSatisfied)
{
    for (const bool isRepeatable : {false, true}) {
        _satisfied = 0;
        const auto counter =
            Parse<FedCondition>(fmt::format(R"({{"_satisfyingValue": 3, "_isRepeatable": {}}})", isRepeatable));
        Watch(counter);
        // With threshold 3, the plain counter reports at 3 and then stays at "3/3". The repeatable
        // one reports at 3 and at 4, then follows the drop to "2/3".
        for (const int value : {3, 4, 2})
            counter->SetCurrentValue(value);
        EXPECT_EQ(_satisfied, isRepeatable ? 2 : 1);
        EXPECT_EQ(counter->ToString(), isRepeatable ? "2/3" : "3/3");
    }
}

TEST_F(Conditions, ACompositeFollowsItsOwnChildrenAndStaysDoneAfterASave)
{
    const auto first = Parse<FedCondition>("1");
    const auto second = Parse<FedCondition>("2");
    const std::shared_ptr<Condition> both = Make<AndCondition>(AndCondition::Children{first, second});
    // The copy has children of its own, so feeding first and second must leave it unsatisfied.
    const auto copy = both->CopyInstance();
    Watch(both);
    Watch(copy);

    first->SetCurrentValue(1);
    EXPECT_EQ(_satisfied, 0);
    second->SetCurrentValue(2);
    EXPECT_EQ(_satisfied, 1);
    EXPECT_FALSE(copy->WasSatisfied());

    const auto loaded =
        Deserialize<std::shared_ptr<Condition>>(Serialize(both, SaveProfile::Typed), SaveProfile::Typed);
    // Initialising the loaded condition must not report again: the count stays at 1 although it is
    // satisfied.
    Watch(loaded);
    EXPECT_TRUE(loaded->WasSatisfied() && loaded->IsSatisfying());
    EXPECT_EQ(_satisfied, 1);
}

TEST_F(Conditions, OneThatIsInitialisedForEveryBattleHearsEachChangeOnce)
{
    const auto counter = Parse<FedCondition>("5");
    const std::shared_ptr<Condition> parents[] = {Make<NotCondition>(counter),
                                                  Make<AndCondition>(AndCondition::Children{counter})};
    for (const auto& parent : parents) {
        const auto changes = std::make_shared<int>();
        parent->OnChanged.Subscribe(parent, [changes] { ++*changes; });
        Watch(parent);
        // Watch has already initialised the parent, so this is the second time. A subscription to
        // the child that was added twice would make one change count as 2.
        parent->Initialize();
        counter->SetCurrentValue(1);
        EXPECT_EQ(*changes, 1) << parent->GetType().Name();
    }
}

TEST_F(Conditions, ANegationMustBeInjectedFirst)
{
    EXPECT_THROW(Make<NotCondition>(Make<FedCondition>())->Initialize(), Error);
}

} // namespace
} // namespace game
