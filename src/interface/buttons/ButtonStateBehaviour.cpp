/*
 * Holds two lists of steps, one for rest and one for the press, and starts either through
 * `StartTogether`. Starting does not wait for the steps, so the returned `Async` can complete
 * while they are still running.
 */
#include "interface/buttons/ButtonStateBehaviour.h"

#include "engine/inject/Container.h"

namespace game {

REGISTER_TYPES(ButtonStateBehaviour);

namespace {

Async<> StartTogether(BehaviourList behaviours)
{
    // A `TimedBehaviour` runs once for each `Initialize`, so without this a look would play its
    // steps the first time only.
    InitializeBehaviours(behaviours, nullptr);
    // No step is awaited, so a delay in one does not hold up those after it.
    for (const auto& behaviour : behaviours)
        behaviour->Execute().Forget();
    co_return;
}

} // namespace

void ButtonStateBehaviour::Describe(TypeBuilder<ButtonStateBehaviour>& type)
{
    type.Field("_defaultStateBehaviours", &ButtonStateBehaviour::_defaultStateBehaviours)
        .Field("_pressedStateBehaviours", &ButtonStateBehaviour::_pressedStateBehaviours);
}

void ButtonStateBehaviour::Construct(Container& container)
{
    InjectBehaviours(_defaultStateBehaviours, container);
    InjectBehaviours(_pressedStateBehaviours, container);
}

void ButtonStateBehaviour::Initialize(Ref<IData> data)
{
    InitializeBehaviours(_defaultStateBehaviours, data);
    InitializeBehaviours(_pressedStateBehaviours, data);
}

Async<> ButtonStateBehaviour::Execute()
{
    return StartTogether(_defaultStateBehaviours);
}

Async<> ButtonStateBehaviour::ExecutePressed()
{
    return StartTogether(_pressedStateBehaviours);
}

void ButtonStateBehaviour::Interrupt()
{
    InterruptBehaviours(_defaultStateBehaviours);
}

} // namespace game
