/*
 * Binds the inventory settings and their starting stacks to named fields for the reflection
 * system; the strings are the names that stored data uses, so renaming one needs matching data.
 */
#include "economy/inventories/InventoriesConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(InventoriesConfig);

void ItemParameters::Describe(TypeBuilder<ItemParameters>& type)
{
    type.Field("DataId", &ItemParameters::DataId).Field("Amount", &ItemParameters::Amount);
}

void InventoriesConfig::Describe(TypeBuilder<InventoriesConfig>& type)
{
    type.Field("_inventoryDatabaseKey", &InventoriesConfig::_inventoryDatabaseKey)
        .Field("_inventoryDefaultId", &InventoriesConfig::_inventoryDefaultId)
        .Field("_initialItems", &InventoriesConfig::_initialItems);
}

} // namespace game
