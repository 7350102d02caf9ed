#pragma once

#include "economy/items/Item.h"

namespace game {

class ItemsManager;

/// The rules that every holder of stacks shares. A stack that runs out stays in its map.
namespace ItemStacks {

Ref<Item> Find(const ItemMap& stacks, const std::string& itemId);
ItemList List(const ItemMap& stacks);
bool Contains(const ItemMap& stacks, const std::string& itemId, int amount);
void Add(ItemMap& stacks, const std::string& itemId, int amount, const ItemsManager& items);
/// Takes all of the amount or, answering false, nothing.
bool TryRemove(ItemMap& stacks, const std::string& itemId, int amount);

} // namespace ItemStacks

} // namespace game
