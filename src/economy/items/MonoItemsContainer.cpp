/*
 * Keeps one stack per item id in a map owned by the component. ItemStacks does the work on the
 * map, and this class raises the events that report each change under the container's own _id.
 */
#include "economy/items/MonoItemsContainer.h"

#include "economy/items/ItemStacks.h"
#include "economy/items/ItemsManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {
namespace {

struct PresetStacksCodec {
    static void Read(const Reader& reader, ItemMap& stacks)
    {
        // Writes the stacks straight into the map, so presets raise no OnItemAdded and need no
        // ItemsManager.
        for (const auto& [itemId, amount] : reader.As<OrderedMap<std::string, int>>())
            stacks[itemId] = Make<Item>(itemId, amount);
    }
};

} // namespace

REGISTER_TYPES(MonoItemsContainer);

void MonoItemsContainer::Describe(TypeBuilder<MonoItemsContainer>& type)
{
    type.Field("_id", &MonoItemsContainer::_id).Field<PresetStacksCodec>("_items", &MonoItemsContainer::_items);
}

Ref<Item> MonoItemsContainer::GetItem(const std::string& itemId) const
{
    return ItemStacks::Find(_items, itemId);
}

ItemList MonoItemsContainer::GetItems() const
{
    return ItemStacks::List(_items);
}

void MonoItemsContainer::AddItem(const std::string& itemId, int itemAmount)
{
    ItemStacks::Add(_items, itemId, itemAmount, *_itemsManager);
    OnItemAdded.Raise(_id, itemId, itemAmount);
}

void MonoItemsContainer::RemoveItem(const std::string& itemId, int itemAmount)
{
    // Raised only after a successful removal, so listeners never hear of a refused one.
    if (ItemStacks::TryRemove(_items, itemId, itemAmount))
        OnItemRemoved.Raise(_id, itemId, itemAmount);
}

} // namespace game
