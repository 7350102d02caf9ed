#pragma once

#include "attributes/conditions/Condition.h"

namespace game {

/// A goal that a manager's own record of progress answers, such as a level reached or a lesson finished.
/// Once reached it stays reached, also when it is repeatable.
class MilestoneCondition : public Condition {
public:
    void Initialize() override;

protected:
    /// Subscribes to whatever may bring the goal about; the handler calls `CheckSatisfying`.
    virtual void StartListening() = 0;
    virtual void StopListening() = 0;

    void Satisfy() override;
};

} // namespace game
