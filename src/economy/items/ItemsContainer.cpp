/*
 * Keeps its own stacks and applies the ItemStacks rules to them, raising an event after each
 * change. Only adding needs the ItemsManager from Construct, since a new stack is made from the
 * item's data.
 */
#include "economy/items/ItemsContainer.h"

#include "economy/items/ItemStacks.h"
#include "economy/items/ItemsManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Items", ItemsContainer);

void ItemsContainer::Describe(TypeBuilder<ItemsContainer>& type)
{
    // The manager pointer is not saved, so a container read from a save needs Construct before
    // AddItem.
    type.Saved("_id", &ItemsContainer::_id)
        .Saved<DictionaryConverter<std::string, std::shared_ptr<Item>>>("_items", &ItemsContainer::_items);
}

Ref<Item> ItemsContainer::GetItem(const std::string& itemId) const
{
    return ItemStacks::Find(_items, itemId);
}

bool ItemsContainer::ContainsItem(const std::string& itemId, int itemAmount) const
{
    return ItemStacks::Contains(_items, itemId, itemAmount);
}

void ItemsContainer::AddItem(const std::string& itemId, int itemAmount)
{
    // The map changes before the event is raised, so handlers already see the new amount.
    ItemStacks::Add(_items, itemId, itemAmount, *_itemsManager);
    OnItemAdded.Raise(*this, itemId, itemAmount);
}

void ItemsContainer::RemoveItem(const std::string& itemId, int itemAmount)
{
    // A refused removal changes nothing and therefore raises nothing.
    if (ItemStacks::TryRemove(_items, itemId, itemAmount))
        OnItemRemoved.Raise(*this, itemId, itemAmount);
}

} // namespace game
