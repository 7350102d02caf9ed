/*
 * Builds the convenience calls on the virtual ones, so an implementer supplies only lookup,
 * listing, adding and removing by id.
 */
#include "economy/items/IItemsContainer.h"

namespace game {

void IItemsContainer::AddItem(const Item& item)
{
    // Items without an id or with an amount of 0 or less are skipped silently.
    if (item.HasContent())
        AddItem(item.Id(), item.Amount());
}

void IItemsContainer::RemoveItem(const Item& item)
{
    if (item.HasContent())
        RemoveItem(item.Id(), item.Amount());
}

int IItemsContainer::GetItemAmount(const std::string& itemId) const
{
    const Ref<Item> stack = GetItem(itemId);
    return stack ? stack->Amount() : 0;
}

bool IItemsContainer::ContainsItem(const std::string& itemId, int itemAmount) const
{
    const Ref<Item> stack = GetItem(itemId);
    return stack && stack->Amount() >= itemAmount;
}

bool IItemsContainer::ContainsItem(const Item& item) const
{
    // A negative amount is raised to 0, so asking with -3 equals asking with 0.
    return !item.Id().empty() && ContainsItem(item.Id(), std::max(item.Amount(), 0));
}

} // namespace game
