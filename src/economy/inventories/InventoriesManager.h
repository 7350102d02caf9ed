#pragma once

#include "economy/items/IItemsContainer.h"
#include "engine/inject/EntryPoints.h"
#include "engine/math/Vector.h"

#include <map>

namespace game {

class DatabaseManager;
class InventoriesConfig;
class ItemsManager;

/// Everything the player owns, in named inventories that are saved after every change.
/// As a container it is the default inventory, though its events tell of all of them.
class InventoriesManager : public IInitializable, public IItemsContainer {
public:
    using IItemsContainer::AddItem;
    using IItemsContainer::ContainsItem;
    using IItemsContainer::RemoveItem;

    void Construct(std::shared_ptr<InventoriesConfig> inventoriesConfig, ItemsManager& itemsManager,
                   DatabaseManager& databaseManager);
    void Initialize() override;

    Ref<Item> GetItem(const std::string& itemId) const override { return GetItem(DefaultId(), itemId); }
    ItemList GetItems() const override;
    void AddItem(const std::string& itemId, int itemAmount) override { AddItem(DefaultId(), itemId, itemAmount); }
    void RemoveItem(const std::string& itemId, int itemAmount) override { RemoveItem(DefaultId(), itemId, itemAmount); }

    Ref<Item> GetItem(const std::string& inventoryId, const std::string& itemId) const;
    /// The live stacks of an inventory; null if it does not exist.
    const ItemMap* GetItems(const std::string& inventoryId) const;
    bool ContainsItem(const std::string& inventoryId, const std::string& itemId, int itemAmount = 0) const;
    bool ContainsItem(const std::string& inventoryId, const Item& item) const;
    void AddItem(const std::string& inventoryId, const std::string& itemId, int itemAmount);
    void RemoveItem(const std::string& inventoryId, const std::string& itemId, int itemAmount);
    /// Raises no event.
    void ClearInventory(const std::string& inventoryId);

    /// Has the screens fly the item to its counter from a point of the world, with or without granting it.
    void AddItemPosition(const std::string& itemId, int itemAmount, Vector3 position, bool addToInventory);

    Event<const std::string&, int, Vector3> OnItemAddedPosition;

private:
    using Inventories = std::map<std::string, ItemMap>;

    static void CheckStacks(const Inventories& inventories);
    const std::string& DefaultId() const;
    void GrantInitialItems();
    void Save();

    std::shared_ptr<InventoriesConfig> _inventoriesConfig;
    ItemsManager* _itemsManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    Inventories _items;
};

} // namespace game
