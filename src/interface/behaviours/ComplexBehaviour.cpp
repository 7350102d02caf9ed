/*
 * Lets a nested list act as a single step. Initialize opens a new run, and Execute closes it by
 * setting _isExecuted after the last inner step.
 */
#include "interface/behaviours/ComplexBehaviour.h"

#include "engine/inject/Container.h"

namespace game {

REGISTER_TYPES(ComplexBehaviour);

void ComplexBehaviour::Describe(TypeBuilder<ComplexBehaviour>& type)
{
    type.Field("_behaviours", &ComplexBehaviour::_behaviours);
}

void ComplexBehaviour::Construct(Container& container)
{
    InjectBehaviours(_behaviours, container);
}

void ComplexBehaviour::Initialize(Ref<IData> data)
{
    _isExecuted = false;
    InitializeBehaviours(_behaviours, data);
}

Async<> ComplexBehaviour::Execute()
{
    if (_isExecuted)
        co_return;
    co_await ExecuteInOrder(_behaviours);
    _isExecuted = true;
}

void ComplexBehaviour::Interrupt()
{
    // The flag stays as it is here; Execute sets it when its list has run out.
    if (!_isExecuted)
        InterruptBehaviours(_behaviours);
}

} // namespace game
