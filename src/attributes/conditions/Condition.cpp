#include "attributes/conditions/Condition.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Conditions", Condition);

void Condition::Describe(TypeBuilder<Condition>& type)
{
    type.Saved("_isRepeatable", &Condition::_isRepeatable)
        .SavedOnly("_wasSatisfied", &Condition::_wasSatisfied)
        .SavedOnly("_isActive", &Condition::_isActive);
}

void Condition::Initialize()
{
    if (!IsSatisfying() && _isRepeatable)
        _wasSatisfied = false;
    if (std::exchange(_initialized, true))
        return;
    SetActive(!_wasSatisfied);
    CheckSatisfying();
}

void Condition::Satisfy()
{
    if (!_isActive || (_wasSatisfied && !_isRepeatable))
        return;
    _wasSatisfied = true;
    if (!_isRepeatable)
        SetActive(false);
    OnSatisfied.Raise(*this);
}

void Condition::CheckSatisfying()
{
    if (IsSatisfying() && _isActive)
        Satisfy();
}

void Condition::CopyFlagsTo(Condition& copy) const
{
    copy._isRepeatable = _isRepeatable;
    copy._wasSatisfied = _wasSatisfied;
    copy._isActive = _isActive;
}

} // namespace game
