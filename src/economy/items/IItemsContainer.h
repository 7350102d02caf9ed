#pragma once

#include "economy/items/Item.h"

namespace game {

/// Holds stacks by item id. Amounts are not validated, and removing more than is held does nothing.
class IItemsContainer : public virtual Object {
public:
    /// The live stack, or null.
    virtual Ref<Item> GetItem(const std::string& itemId) const = 0;
    virtual ItemList GetItems() const = 0;
    virtual void AddItem(const std::string& itemId, int itemAmount) = 0;
    virtual void RemoveItem(const std::string& itemId, int itemAmount) = 0;

    void AddItem(const Item& item);
    void RemoveItem(const Item& item);

    int GetItemAmount(const std::string& itemId) const;
    /// A stack that has run out still counts as held.
    bool ContainsItem(const std::string& itemId, int itemAmount = 0) const;
    bool ContainsItem(const Item& item) const;

    /// The container's id, the item's id and the amount.
    Event<const std::string&, const std::string&, int> OnItemAdded;
    Event<const std::string&, const std::string&, int> OnItemRemoved;
};

} // namespace game
