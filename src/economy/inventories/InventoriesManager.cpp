/*
 * Keeps all inventories in one map of stacks, loaded or filled with the initial items in
 * Initialize and written back under a single database key. Changes go through ItemStacks, then
 * Save, then the event, in that order. Reading an unknown inventory yields null, an empty list or
 * false, whereas adding to one creates it. Initialize must run before other calls, since it
 * replaces the whole map when a save is found.
 */
#include "economy/inventories/InventoriesManager.h"

#include "economy/inventories/InventoriesConfig.h"
#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemStacks.h"
#include "economy/items/ItemsManager.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"

#include <limits>

namespace game {
namespace {

/// Every stack that play makes is unbounded, so that it may hold any amount, even below nothing after an add of a
/// negative amount. Whatever amount a save holds is read as it is: one past what an amount can be is taken at the
/// nearer end as it is read. Answers whether any stack was bounded.
bool KeepUnbounded(const std::string& key, auto& inventories)
{
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    bool isChanged = false;
    for (const auto& [inventoryId, stacks] : inventories) {
        for (const auto& [itemId, stack] : stacks) {
            // Used below without a null test; this relies on CheckStacks, which is handed to Load
            // and refuses a stack without an amount.
            const Ref<AmountAttribute> amount = stack->GetAmountAttribute();
            const std::string what = fmt::format("\"{}\" in the inventory \"{}\"", itemId, inventoryId);
            // Either end being narrower is enough, and both are then reset. A stack bounded 0 to
            // 99, for instance, would otherwise keep limiting later adds.
            if (amount->MinValue() != kLeast || amount->MaxValue() != kMost) {
                Log::Error("The save \"{}\" bounds {} to {} to {}: it is unbounded again", key, what,
                           amount->MinValue(), amount->MaxValue());
                amount->SetMinValue(kLeast);
                amount->SetMaxValue(kMost);
                isChanged = true;
            }
        }
    }
    return isChanged;
}

} // namespace

class InventoriesManagerInstaller
    : public ConfiguredInstaller<InventoriesManager, InventoriesConfig, "_inventoriesConfig"> {};

REGISTER_TYPES(InventoriesManager, InventoriesManagerInstaller);

void InventoriesManager::Construct(std::shared_ptr<InventoriesConfig> inventoriesConfig, ItemsManager& itemsManager,
                                   DatabaseManager& databaseManager)
{
    _inventoriesConfig = std::move(inventoriesConfig);
    _itemsManager = &itemsManager;
    _databaseManager = &databaseManager;
}

void InventoriesManager::Initialize()
{
    const std::string& key = _inventoriesConfig->InventoryDatabaseKey();
    if (auto saved = _databaseManager->Load<Inventories>(key, SaveProfile::Typed, CheckStacks)) {
        _items = std::move(*saved);
        // Written back at once, so the next start does not find the same bounds again.
        if (KeepUnbounded(key, _items))
            Save();
    } else {
        // Reached only when Load returns nothing; an existing save, even one with empty
        // inventories, gets no initial items.
        GrantInitialItems();
    }
}

ItemList InventoriesManager::GetItems() const
{
    const ItemMap* stacks = GetItems(DefaultId());
    return stacks ? ItemStacks::List(*stacks) : ItemList();
}

Ref<Item> InventoriesManager::GetItem(const std::string& inventoryId, const std::string& itemId) const
{
    const ItemMap* stacks = GetItems(inventoryId);
    return stacks ? ItemStacks::Find(*stacks, itemId) : nullptr;
}

const ItemMap* InventoriesManager::GetItems(const std::string& inventoryId) const
{
    // Looks up with find, so asking never creates an inventory. The pointer leads into the map
    // itself: it shows later changes, and adding other inventories does not invalidate it.
    const auto found = _items.find(inventoryId);
    return found == _items.end() ? nullptr : &found->second;
}

bool InventoriesManager::ContainsItem(const std::string& inventoryId, const std::string& itemId, int itemAmount) const
{
    const ItemMap* stacks = GetItems(inventoryId);
    return stacks && ItemStacks::Contains(*stacks, itemId, itemAmount);
}

bool InventoriesManager::ContainsItem(const std::string& inventoryId, const Item& item) const
{
    // A negative amount is asked for as zero, so an item of -3 is treated like one of 0. An item
    // without an id is never contained.
    return !item.Id().empty() && ContainsItem(inventoryId, item.Id(), std::max(item.Amount(), 0));
}

void InventoriesManager::AddItem(const std::string& inventoryId, const std::string& itemId, int itemAmount)
{
    // The index operator creates the inventory on its first item.
    ItemStacks::Add(_items[inventoryId], itemId, itemAmount, *_itemsManager);
    // Saved first, so that a listener's error cannot cost the player the change.
    Save();
    OnItemAdded.Raise(inventoryId, itemId, itemAmount);
}

void InventoriesManager::RemoveItem(const std::string& inventoryId, const std::string& itemId, int itemAmount)
{
    const auto found = _items.find(inventoryId);
    // An unknown inventory or a refused removal changes nothing, so it is neither saved nor
    // announced.
    if (found == _items.end() || !ItemStacks::TryRemove(found->second, itemId, itemAmount))
        return;
    Save();
    OnItemRemoved.Raise(inventoryId, itemId, itemAmount);
}

void InventoriesManager::ClearInventory(const std::string& inventoryId)
{
    if (const auto found = _items.find(inventoryId); found != _items.end()) {
        // Only the stacks go; the inventory stays in the map, so GetItems then returns an empty
        // map and not null.
        found->second.clear();
        Save();
    }
}

void InventoriesManager::AddItemPosition(const std::string& itemId, int itemAmount, Vector3 position,
                                         bool addToInventory)
{
    if (addToInventory)
        AddItem(itemId, itemAmount);
    // Raised whether or not the item is granted. When it is, OnItemAdded has already been raised
    // and the change handed over for saving.
    OnItemAddedPosition.Raise(itemId, itemAmount, position);
}

void InventoriesManager::CheckStacks(const Inventories& inventories)
{
    for (const auto& [inventoryId, stacks] : inventories) {
        for (const auto& [itemId, stack] : stacks) {
            // The stack is tested first, because a null one cannot be asked for its amount.
            if (!stack || !stack->GetAmountAttribute())
                throw Error("\"{}\" in the inventory \"{}\" has no amount", itemId, inventoryId);
        }
    }
}

const std::string& InventoriesManager::DefaultId() const
{
    return _inventoriesConfig->InventoryDefaultId();
}

void InventoriesManager::GrantInitialItems()
{
    for (const auto& [inventoryId, initialItems] : _inventoriesConfig->InitialItems()) {
        ItemMap& stacks = _items[inventoryId];
        for (const auto& [itemId, amount] : initialItems) {
            // Listing an item as 5 and again as 3 is an error and does not add up to 8. Entries
            // with an empty id are skipped and never stored, so several of them do not count as
            // duplicates.
            if (stacks.contains(itemId))
                throw Error("The inventory \"{}\" lists \"{}\" twice", inventoryId, itemId);
            if (!itemId.empty())
                ItemStacks::Add(stacks, itemId, amount, *_itemsManager);
        }
    }
    // Saved once after all inventories are filled, so an error above leaves no partial grant in
    // the save.
    Save();
}

void InventoriesManager::Save()
{
    // The whole map goes under one key, so a change to one stack saves every inventory.
    _databaseManager->SaveByQueue(_inventoriesConfig->InventoryDatabaseKey(), _items);
}

} // namespace game
