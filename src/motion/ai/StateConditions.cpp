/*
 * Builds composite conditions, passes injection down to the conditions inside them, and reads the
 * keyboard for the key condition.
 */
#include "motion/ai/StateConditions.h"

#include "engine/inject/Container.h"
#include "engine/input/Input.h"

namespace game {

REGISTER_TYPES(AI::CompositeCondition, AI::AndCondition, AI::OrCondition, AI::NotCondition);

void AI::CompositeCondition::Construct(Container& resolver)
{
    // The children are built outside the container, so each is handed to it here. A composite
    // among them has its own Construct to do the same one level down.
    for (const Ref<IStateCondition> condition : _conditions)
        resolver.Inject(condition);
}

void AI::NotCondition::Construct(Container& resolver)
{
    resolver.Inject(_stateCondition);
}

std::shared_ptr<IStateCondition> AI::All(StateConditions conditions)
{
    return Make<AndCondition>(std::move(conditions));
}

std::shared_ptr<IStateCondition> AI::Any(StateConditions conditions)
{
    return Make<OrCondition>(std::move(conditions));
}

std::shared_ptr<IStateCondition> AI::Not(std::shared_ptr<IStateCondition> condition)
{
    return Make<NotCondition>(std::move(condition));
}

bool KeyPressedCondition::Check() const
{
    // Asks for the held state, not the moment of pressing, so a transition on it stays open at
    // every step until the key is let go.
    return GetSystem<Input>().IsKeyHeld(_key);
}

} // namespace game
