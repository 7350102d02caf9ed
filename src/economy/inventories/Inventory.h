#pragma once

#include "attributes/bag/AttributableComponent.h"
#include "economy/items/IItemsContainer.h"
#include "engine/async/Async.h"

namespace game {

class InventoriesManager;

/// One of the saved inventories as a container in the scene, limited by its `CapacityAttribute` if it has one.
class Inventory : public AttributableComponent, public IItemsContainer {
public:
    using IItemsContainer::AddItem;
    using IItemsContainer::RemoveItem;

    static void Describe(TypeBuilder<Inventory>& type);
    void Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

    const std::string& Id() const { return _id; }
    /// Null while the inventory does not exist.
    const ItemMap* Items() const;
    bool CanAdd(int itemAmount) const;

    Ref<Item> GetItem(const std::string& itemId) const override;
    ItemList GetItems() const override;
    void AddItem(const std::string& itemId, int itemAmount) override;
    void RemoveItem(const std::string& itemId, int itemAmount) override;

protected:
    void OnEnable() override { StartForwarding().Forget(); }
    void OnDisable() override;

private:
    Async<> StartForwarding();
    void ForwardAdded(const std::string& inventoryId, const std::string& itemId, int amount);
    void ForwardRemoved(const std::string& inventoryId, const std::string& itemId, int amount);

    std::string _id;
    InventoriesManager* _inventoriesManager = nullptr;
    bool _isForwarding = false;
};

} // namespace game
