/*
 * Registers the reward attribute and lets it take over the reward of another one.
 */
#include "economy/rewards/RewardAttribute.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Rewards", RewardAttribute);

void RewardAttribute::SetInstance(const IAttribute& other)
{
    // An attribute of another class changes nothing and triggers nothing.
    if (const auto* source = Cast<RewardAttribute>(&other)) {
        _value = source->_value;
        TriggerValueChanges();
    }
}

} // namespace game
