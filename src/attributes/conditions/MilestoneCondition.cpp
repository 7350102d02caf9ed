#include "attributes/conditions/MilestoneCondition.h"

namespace game {

void MilestoneCondition::Initialize()
{
    if (std::exchange(_initialized, true))
        return;
    SetActive(!_wasSatisfied);
    StartListening();
    CheckSatisfying();
}

void MilestoneCondition::Satisfy()
{
    if (!_isActive || (_wasSatisfied && !_isRepeatable))
        return;
    _wasSatisfied = true;
    if (!_isRepeatable) {
        StopListening();
        SetActive(false);
    }
    OnChanged.Raise();
    OnSatisfied.Raise(*this);
}

} // namespace game
