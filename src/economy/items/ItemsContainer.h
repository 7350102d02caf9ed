#pragma once

#include "economy/items/Item.h"

namespace game {

class ItemsManager;

/// A named set of stacks that its owner can put into a save.
class ItemsContainer : public virtual Object {
public:
    static void Describe(TypeBuilder<ItemsContainer>& type);
    void Construct(ItemsManager& itemsManager) { _itemsManager = &itemsManager; }

    explicit ItemsContainer(std::string id = {}) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    const ItemMap& Items() const { return _items; }

    Ref<Item> GetItem(const std::string& itemId) const;
    /// Here a stack that has run out does not count as held.
    bool ContainsItem(const std::string& itemId, int itemAmount = 1) const;
    void AddItem(const std::string& itemId, int itemAmount);
    void RemoveItem(const std::string& itemId, int itemAmount);

    Event<ItemsContainer&, const std::string&, int> OnItemAdded;
    Event<ItemsContainer&, const std::string&, int> OnItemRemoved;

private:
    std::string _id;
    ItemMap _items;
    ItemsManager* _itemsManager = nullptr;
};

} // namespace game
