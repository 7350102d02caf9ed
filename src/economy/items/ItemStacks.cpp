/*
 * Works on a map of stacks that the caller owns. Find serves the other operations; Add creates or
 * increases a stack, and TryRemove only decreases one, so no entry is ever erased here.
 */
#include "economy/items/ItemStacks.h"

#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemsManager.h"

namespace game {

Ref<Item> ItemStacks::Find(const ItemMap& stacks, const std::string& itemId)
{
    return stacks.GetOr(itemId);
}

ItemList ItemStacks::List(const ItemMap& stacks)
{
    ItemList list;
    for (const auto& [itemId, stack] : stacks)
        list.push_back(stack);
    return list;
}

bool ItemStacks::Contains(const ItemMap& stacks, const std::string& itemId, int amount)
{
    const Ref<Item> stack = Find(stacks, itemId);
    return stack && stack->Amount() >= amount;
}

void ItemStacks::Add(ItemMap& stacks, const std::string& itemId, int amount, const ItemsManager& items)
{
    // An existing stack is increased in place, which keeps its amount attribute and whoever is
    // subscribed to it.
    if (const Ref<Item> stack = Find(stacks, itemId))
        stack->GetAmountAttribute()->IncreaseValue(amount);
    else
        stacks[itemId] = Make<Item>(items.GetItemData(itemId), amount);
}

bool ItemStacks::TryRemove(ItemMap& stacks, const std::string& itemId, int amount)
{
    // Checking first keeps the removal whole: from 5 held, taking 5 leaves 0 and answers true,
    // while taking 6 changes nothing.
    if (!Contains(stacks, itemId, amount))
        return false;
    Find(stacks, itemId)->GetAmountAttribute()->DecreaseValue(amount);
    return true;
}

} // namespace game
