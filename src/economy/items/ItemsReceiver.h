#pragma once

#include "attributes/bag/AttributableComponent.h"
#include "economy/items/ItemsFilters.h"

namespace game {

/// A sink that takes items in.
class IItemsReceiver : public virtual Object {
public:
    /// What it would take of these.
    virtual ItemList GetReceivedItems(const std::vector<std::string>& itemsIds,
                                      const std::vector<int>& itemsAmounts) const = 0;
    virtual ItemList GetReceivedItems(const ItemList& items) const = 0;

    virtual void Receive(const std::string& itemId, int amount) = 0;
    virtual void Receive(const ItemList& items) = 0;
};

/// Puts what passes a filter into a container. Drops fly to its `TransformAttribute` parameter.
class ItemsReceiver : public AttributableComponent, public IItemsReceiver {
public:
    static void Describe(TypeBuilder<ItemsReceiver>& type);

    ItemList GetReceivedItems(const std::vector<std::string>& itemsIds,
                              const std::vector<int>& itemsAmounts) const override;
    ItemList GetReceivedItems(const ItemList& items) const override { return _itemsFilter->Select(items); }
    void Receive(const std::string& itemId, int amount) override { Store(GetReceivedItems({itemId}, {amount})); }
    void Receive(const ItemList& items) override { Store(GetReceivedItems(items)); }

private:
    void Store(const ItemList& items);

    Ref<IItemsContainer> _itemsContainer;
    std::shared_ptr<IItemsFilter> _itemsFilter = Make<EmptyItemsFilter>();
};

} // namespace game
