/*
 * Registers the item data type along with the config that lists it.
 */
#include "economy/items/ItemsConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(ItemData, ItemsConfig);

void ItemsConfig::Describe(TypeBuilder<ItemsConfig>& type)
{
    type.Field("_itemsDatas", &ItemsConfig::_itemsDatas);
}

} // namespace game
