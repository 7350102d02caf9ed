/*
 * Assembles one reward line from ready-made attributes: the name and sprite are filed as statics,
 * the amount under the dynamics tag.
 */
#include "economy/rewards/RewardData.h"

#include "attributes/values/ReferenceAttributes.h"
#include "economy/items/ItemAttributes.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(RewardData);

RewardData::RewardData(Ref<NameAttribute> name, Ref<AmountAttribute> amount, Ref<SpriteAttribute> sprite)
{
    AddAttribute(StaticsTag(), name);
    AddAttribute(StaticsTag(), sprite);
    AddAttribute(DynamicsTag(), amount);
}

} // namespace game
