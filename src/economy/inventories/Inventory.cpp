/*
 * Presents one entry of InventoriesManager, picked by `_id`, as an IItemsContainer; reads and
 * changes go to the manager, and no stacks are kept here. Once StartForwarding has subscribed, the
 * manager's events, filtered by id, are raised again as this object's own. Until then AddItem and
 * RemoveItem raise them directly, and OnDisable returns to that state.
 */
#include "economy/inventories/Inventory.h"

#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemStacks.h"
#include "engine/Core.h"

namespace game {

REGISTER_TYPES(Inventory);

void Inventory::Describe(TypeBuilder<Inventory>& type)
{
    type.Field("_id", &Inventory::_id);
}

const ItemMap* Inventory::Items() const
{
    return _inventoriesManager ? _inventoriesManager->GetItems(_id) : nullptr;
}

bool Inventory::CanAdd(int itemAmount) const
{
    const Ref<CapacityAttribute> capacity = GetAttribute<DynamicsTag, CapacityAttribute>();
    if (!capacity)
        return true;
    // The sum is 64-bit because several int amounts together may not fit an int.
    std::int64_t total = itemAmount;
    for (const auto& stack : GetItems())
        total += stack->Amount();
    // Reaching the capacity already counts as too much: with 7 held and a capacity of 10, adding 2
    // passes and adding 3 does not.
    return total < capacity->Value();
}

Ref<Item> Inventory::GetItem(const std::string& itemId) const
{
    return _inventoriesManager ? _inventoriesManager->GetItem(_id, itemId) : nullptr;
}

ItemList Inventory::GetItems() const
{
    const ItemMap* stacks = Items();
    return stacks ? ItemStacks::List(*stacks) : ItemList();
}

void Inventory::AddItem(const std::string& itemId, int itemAmount)
{
    if (!_inventoriesManager || !CanAdd(itemAmount))
        return;
    _inventoriesManager->AddItem(_id, itemId, itemAmount);
    // While forwarding, the report is left to ForwardAdded; raising here as well could announce
    // one gain twice.
    if (!_isForwarding)
        OnItemAdded.Raise(_id, itemId, itemAmount);
}

void Inventory::RemoveItem(const std::string& itemId, int itemAmount)
{
    // This also covers a missing manager: GetItem then gives null, so nothing is contained and the
    // pointer below is not reached.
    if (!ContainsItem(itemId, itemAmount))
        return;
    _inventoriesManager->RemoveItem(_id, itemId, itemAmount);
    if (!_isForwarding)
        OnItemRemoved.Raise(_id, itemId, itemAmount);
}

void Inventory::OnDisable()
{
    // The flag is set only after both subscriptions, so a disable during the wait in
    // StartForwarding finds nothing to undo.
    if (!std::exchange(_isForwarding, false))
        return;
    _inventoriesManager->OnItemAdded.Unsubscribe(this, &Inventory::ForwardAdded);
    _inventoriesManager->OnItemRemoved.Unsubscribe(this, &Inventory::ForwardRemoved);
}

Async<> Inventory::StartForwarding()
{
    if (!_inventoriesManager)
        co_await WaitUntil([this] { return _inventoriesManager != nullptr; }, EnabledToken());
    _inventoriesManager->OnItemAdded.Subscribe(this, &Inventory::ForwardAdded);
    _inventoriesManager->OnItemRemoved.Subscribe(this, &Inventory::ForwardRemoved);
    _isForwarding = true;
}

void Inventory::ForwardAdded(const std::string& inventoryId, const std::string& itemId, int amount)
{
    if (inventoryId == _id)
        OnItemAdded.Raise(inventoryId, itemId, amount);
}

void Inventory::ForwardRemoved(const std::string& inventoryId, const std::string& itemId, int amount)
{
    if (inventoryId == _id)
        OnItemRemoved.Raise(inventoryId, itemId, amount);
}

} // namespace game
