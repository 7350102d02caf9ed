#pragma once

#include "economy/items/Item.h"
#include "engine/scene/Component.h"

namespace game {

class InventoriesManager;

/// Adds to, takes from and inspects an inventory by hand.
class InventoryCheat : public Component {
public:
    static void Describe(TypeBuilder<InventoryCheat>& type);
    void Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

    void AddItem(int amount);
    void RemoveItem(int amount);
    /// Points `Items` at that inventory's live stacks.
    void GetItems(const std::string& inventoryId);
    const ItemMap* Items() const { return _items; }

private:
    std::string _inventoryId;
    std::string _itemDataId;
    const ItemMap* _items = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
};

} // namespace game
