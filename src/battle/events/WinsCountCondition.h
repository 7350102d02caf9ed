/*
 * Declares a condition that adds one to its current value at each win and compares it with a
 * threshold.
 */
#pragma once

#include "attributes/conditions/ValueCondition.h"
#include "engine/async/Async.h"

namespace game {

class EventsManager;

/// Counts the battles won from now on.
class WinsCountCondition : public BiggerOrEqualCondition<int> {
public:
    void Construct(EventsManager& eventsManager) { _eventsManager = &eventsManager; }

    void Initialize() override;
    std::shared_ptr<Condition> CopyInstance() const override;

private:
    void Satisfy() override;
    Async<> Listen();
    void OnGameWon() { SetCurrentValue(_currentValue + 1); }

    // Null until Construct runs; Listen waits for it and Satisfy checks it.
    EventsManager* _eventsManager = nullptr;
};

} // namespace game
