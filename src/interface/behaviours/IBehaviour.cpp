/*
 * Passes one call on to a whole list of steps, in list order; only ExecuteInOrder waits between
 * them.
 */
#include "interface/behaviours/IBehaviour.h"

#include "engine/inject/Container.h"

namespace game {

void InjectBehaviours(const BehaviourList& behaviours, Container& container)
{
    for (const auto& behaviour : behaviours)
        container.Inject(behaviour);
}

void InitializeBehaviours(const BehaviourList& behaviours, Ref<IData> data)
{
    for (const auto& behaviour : behaviours)
        behaviour->Initialize(data);
}

void InterruptBehaviours(const BehaviourList& behaviours)
{
    for (const auto& behaviour : behaviours)
        behaviour->Interrupt();
}

// Takes the list by value: the coroutine can outlast the caller's list, and its own shared
// pointers keep the steps alive across each wait.
Async<> ExecuteInOrder(BehaviourList behaviours)
{
    for (const auto& behaviour : behaviours)
        co_await behaviour->Execute();
}

} // namespace game
