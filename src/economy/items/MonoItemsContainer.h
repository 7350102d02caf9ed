#pragma once

#include "economy/items/IItemsContainer.h"
#include "engine/scene/Component.h"

namespace game {

class ItemsManager;

/// Stacks that belong to a scene object and go with it. Content presets them as `{"Coins": 5}`.
class MonoItemsContainer : public Component, public IItemsContainer {
public:
    using IItemsContainer::AddItem;
    using IItemsContainer::RemoveItem;

    static void Describe(TypeBuilder<MonoItemsContainer>& type);
    void Construct(ItemsManager& itemsManager) { _itemsManager = &itemsManager; }

    const std::string& Id() const { return _id; }
    const ItemMap& Items() const { return _items; }

    Ref<Item> GetItem(const std::string& itemId) const override;
    ItemList GetItems() const override;
    void AddItem(const std::string& itemId, int itemAmount) override;
    void RemoveItem(const std::string& itemId, int itemAmount) override;

private:
    std::string _id;
    ItemMap _items;
    ItemsManager* _itemsManager = nullptr;
};

} // namespace game
