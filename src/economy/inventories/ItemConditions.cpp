/*
 * Conditions that react to item gains in two ways. ItemHoldingCondition compares a container's
 * current stack with a goal, and checks again when that stack's amount changes or when a missing
 * stack first appears; its subclasses differ in where the container comes from.
 * GetItemsCountCondition ignores what is held and sums the amounts that the manager's add event
 * reports.
 */
#include "economy/inventories/ItemConditions.h"

#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemAttributes.h"
#include "engine/Core.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Conditions", ItemHoldingCondition, ContainItemCondition,
                     InventoryContainItemCondition, GetItemsCountCondition);

void ItemHoldingCondition::Describe(TypeBuilder<ItemHoldingCondition>& type)
{
    type.Saved("_itemId", &ItemHoldingCondition::_itemId).Saved("_itemAmount", &ItemHoldingCondition::_itemAmount);
}

bool ItemHoldingCondition::IsSatisfying() const
{
    // Once `_wasSatisfied` is set the container is no longer asked, so spending the items later
    // does not turn the answer back.
    return _wasSatisfied || _itemsContainer->ContainsItem(_itemId, _itemAmount);
}

// The container must be set by now, through the field or Construct, because it is used at once.
void ItemHoldingCondition::Initialize()
{
    Condition::Initialize();
    WatchAmount();
    _itemsContainer->OnItemAdded.Subscribe(this, &ItemHoldingCondition::OnItemAdded);
}

void ItemHoldingCondition::Satisfy()
{
    Condition::Satisfy();
    // A repeatable condition keeps its subscriptions, so later changes can satisfy it again.
    if (_isRepeatable)
        return;
    if (_amountAttribute)
        _amountAttribute->OnChanged.UnsubscribeAll(this);
    _itemsContainer->OnItemAdded.UnsubscribeAll(this);
}

void ItemHoldingCondition::WatchAmount()
{
    // The container may not have the stack yet; the attribute then stays null, which tells
    // OnItemAdded to try again.
    const Ref<Item> item = _itemsContainer->GetItem(_itemId);
    _amountAttribute = item ? item->GetAmountAttribute() : nullptr;
    if (_amountAttribute)
        _amountAttribute->OnChanged.Subscribe(this, &ItemHoldingCondition::CheckSatisfying);
}

void ItemHoldingCondition::OnItemAdded(const std::string&, const std::string& itemId, int)
{
    // A non-null attribute means the stack is already watched and reports its own changes, so
    // subscribing again would check twice.
    if (itemId != _itemId || _amountAttribute)
        return;
    WatchAmount();
    // The new stack got its amount before the subscription above, so no change event will report
    // it and the check is made here.
    CheckSatisfying();
}

void ContainItemCondition::Describe(TypeBuilder<ContainItemCondition>& type)
{
    type.Field("_itemsContainer", &ContainItemCondition::_itemsContainer);
}

std::shared_ptr<Condition> ContainItemCondition::CopyInstance() const
{
    const auto copy = CopyGoal<ContainItemCondition>();
    copy->_itemsContainer = _itemsContainer;
    return copy;
}

void InventoryContainItemCondition::Construct(InventoriesManager& inventoriesManager)
{
    _itemsContainer = &inventoriesManager;
}

void GetItemsCountCondition::Describe(TypeBuilder<GetItemsCountCondition>& type)
{
    type.Base<ValueCondition>().Saved("_itemID", &GetItemsCountCondition::_itemID);
}

void GetItemsCountCondition::Initialize()
{
    Condition::Initialize();
    Listen().Forget();
}

std::shared_ptr<Condition> GetItemsCountCondition::CopyInstance() const
{
    const auto copy = CopyFlags<GetItemsCountCondition>();
    copy->_itemID = _itemID;
    copy->_satisfyingValue = _satisfyingValue;
    return copy;
}

void GetItemsCountCondition::Satisfy()
{
    Condition::Satisfy();
    if (_inventoriesManager)
        _inventoriesManager->OnItemAdded.UnsubscribeAll(this);
}

Async<> GetItemsCountCondition::Listen()
{
    if (!_inventoriesManager)
        co_await WaitUntil([this] { return _inventoriesManager != nullptr; });
    // If the goal is already met there is nothing to count, and no subscription is made.
    if (!IsSatisfying())
        _inventoriesManager->OnItemAdded.Subscribe(this, &GetItemsCountCondition::OnItemAdded);
}

void GetItemsCountCondition::OnItemAdded(const std::string&, const std::string& itemId, int amount)
{
    // Starting from 0, gains of 3 and then 4 bring the value to 7 even if the first 3 were spent
    // in between, since removals are not listened to.
    if (itemId == _itemID)
        SetCurrentValue(_currentValue + amount);
}

} // namespace game
