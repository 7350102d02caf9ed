/*
 * Lets the filter decide what to take and adds that to the container.
 */
#include "economy/items/ItemsReceiver.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(ItemsReceiver);

void ItemsReceiver::Describe(TypeBuilder<ItemsReceiver>& type)
{
    type.Field("_itemsContainer", &ItemsReceiver::_itemsContainer).Field("_itemsFilter", &ItemsReceiver::_itemsFilter);
}

ItemList ItemsReceiver::GetReceivedItems(const std::vector<std::string>& itemsIds,
                                         const std::vector<int>& itemsAmounts) const
{
    return _itemsFilter->Select(itemsIds, itemsAmounts);
}

// Does not filter again, so callers must pass a list that the filter has already picked. An empty
// list changes nothing.
void ItemsReceiver::Store(const ItemList& items)
{
    for (const auto& item : items)
        _itemsContainer->AddItem(*item);
}

} // namespace game
