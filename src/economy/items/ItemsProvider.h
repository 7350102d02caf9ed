#pragma once

#include "attributes/bag/AttributableComponent.h"
#include "economy/items/ItemsFilters.h"

namespace game {

/// A source that gives items up.
class IItemsProvider : public virtual Object {
public:
    virtual ItemList GetProvidedItems() const = 0;
    /// Gives all of the amount or nothing.
    virtual bool TryProvide(const std::string& itemId, int itemAmount) = 0;

    bool TryProvide(const Item& item) { return item.HasContent() && TryProvide(item.Id(), item.Amount()); }
};

/// Offers what a filter picks from a container.
class ItemsProvider : public AttributableComponent, public IItemsProvider {
public:
    using IItemsProvider::TryProvide;

    static void Describe(TypeBuilder<ItemsProvider>& type);

    ItemList GetProvidedItems() const override;
    bool TryProvide(const std::string& itemId, int itemAmount) override;

private:
    Ref<IItemsContainer> _itemsContainer;
    std::shared_ptr<IItemsFilter> _itemsFilter = Make<EmptyItemsFilter>();
};

} // namespace game
