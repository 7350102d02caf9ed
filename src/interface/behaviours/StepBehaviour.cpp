/*
 * A timed step counts as done once `Run` ends or `Interrupt` comes, and `Execute` then does
 * nothing.
 */
#include "interface/behaviours/StepBehaviour.h"

namespace game {

Async<> TimedBehaviour::Execute()
{
    if (_isExecuted)
        co_return;
    co_await Run();
    _isExecuted = true;
}

void TimedBehaviour::Interrupt()
{
    if (!std::exchange(_isExecuted, true))
        Stop();
}

Async<> InstantBehaviour::Run()
{
    Apply();
    co_return;
}

} // namespace game
