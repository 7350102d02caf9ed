/*
 * Counts won games through the event bus until the condition is satisfied, then stops listening.
 */
#include "battle/events/WinsCountCondition.h"

#include "battle/events/GameEvents.h"
#include "engine/Core.h"
#include "frame/events/EventsManager.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Conditions", WinsCountCondition);

void WinsCountCondition::Initialize()
{
    Condition::Initialize();
    Listen().Forget();
}

std::shared_ptr<Condition> WinsCountCondition::CopyInstance() const
{
    const auto copy = CopyFlags<WinsCountCondition>();
    // Only the threshold is handed over here, not the wins counted so far.
    copy->_satisfyingValue = _satisfyingValue;
    return copy;
}

void WinsCountCondition::Satisfy()
{
    Condition::Satisfy();
    if (_eventsManager)
        _eventsManager->Unsubscribe<GameWonEvent>(this, &WinsCountCondition::OnGameWon);
}

Async<> WinsCountCondition::Listen()
{
    // Initialize may run before Construct has supplied the events manager, so subscribing waits
    // for it. The condition may be satisfied by then, hence the check that follows.
    if (!_eventsManager)
        co_await WaitUntil([this] { return _eventsManager != nullptr; });
    if (!IsSatisfying())
        _eventsManager->Subscribe<GameWonEvent>(this, &WinsCountCondition::OnGameWon);
}

} // namespace game
