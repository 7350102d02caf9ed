/*
 * Lets a condition be saved, replaced and compared as an attribute.
 */
#include "progression/quests/ConditionAttributes.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Quests", ConditionAttribute, ActivateConditionAttribute,
                     CompleteConditionAttribute);

void ConditionAttribute::Describe(TypeBuilder<ConditionAttribute>& type)
{
    type.Saved("_value", &ConditionAttribute::_value).Shorthand("_value");
}

void ConditionAttribute::SetInstance(const IAttribute& other)
{
    // Shares the other's condition without copying it; an attribute of another kind changes
    // nothing.
    if (const auto* holder = Cast<ConditionAttribute>(&other)) {
        _value = holder->_value;
        TriggerChanges();
    }
}

bool ConditionAttribute::Equals(const IAttribute& other) const
{
    // The base comparison comes first, because the cast's result is used without a check.
    return IAttribute::Equals(other) && Cast<ConditionAttribute>(&other)->_value == _value;
}

} // namespace game
