/*
 * Passes additions and removals to the inventories manager, for the inventory and item named in
 * the described fields. GetItems takes an inventory id of its own instead and leaves those fields
 * alone.
 */
#include "devtools/cheats/InventoryCheat.h"

#include "economy/inventories/InventoriesManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(InventoryCheat);

void InventoryCheat::Describe(TypeBuilder<InventoryCheat>& type)
{
    type.Field("_inventoryId", &InventoryCheat::_inventoryId)
        .Field("_itemDataId", &InventoryCheat::_itemDataId)
        .Method("AddItem", &InventoryCheat::AddItem)
        .Method("RemoveItem", &InventoryCheat::RemoveItem)
        .Method("GetItems", &InventoryCheat::GetItems);
}

void InventoryCheat::AddItem(int amount)
{
    _inventoriesManager->AddItem(_inventoryId, _itemDataId, amount);
}

void InventoryCheat::RemoveItem(int amount)
{
    _inventoriesManager->RemoveItem(_inventoryId, _itemDataId, amount);
}

void InventoryCheat::GetItems(const std::string& inventoryId)
{
    // This keeps a pointer and not a copy, so it must not be used once the manager has dropped
    // that map.
    _items = _inventoriesManager->GetItems(inventoryId);
}

} // namespace game
