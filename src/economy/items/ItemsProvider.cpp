/*
 * Lists what the filter picks from the container's stacks, and takes requested amounts out of the
 * same container.
 */
#include "economy/items/ItemsProvider.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(ItemsProvider);

void ItemsProvider::Describe(TypeBuilder<ItemsProvider>& type)
{
    type.Field("_itemsContainer", &ItemsProvider::_itemsContainer).Field("_itemsFilter", &ItemsProvider::_itemsFilter);
}

ItemList ItemsProvider::GetProvidedItems() const
{
    return _itemsFilter->Select(_itemsContainer->GetItems());
}

bool ItemsProvider::TryProvide(const std::string& itemId, int itemAmount)
{
    // Checked before removal, so a request for more than is held returns false and leaves the
    // stack whole.
    if (!_itemsContainer->ContainsItem(itemId, itemAmount))
        return false;
    _itemsContainer->RemoveItem(itemId, itemAmount);
    return true;
}

} // namespace game
