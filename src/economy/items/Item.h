#pragma once

#include "attributes/bag/Attributable.h"

#include <string>

namespace game {

class AmountAttribute;

/// A stack of one kind of item: an id and an amount. Everything else is looked up in the kind's `ItemData`.
class Item : public Attributable {
public:
    explicit Item(int amount = 0) : Item(std::string(), amount) {}
    explicit Item(std::string id, int amount = 0);
    /// Takes only the id of an item's data or of another stack. Without one, the stack has no id attribute.
    explicit Item(Ref<IData> data, int amount = 0);

    const std::string& Id() const;
    int Amount() const;
    Ref<AmountAttribute> GetAmountAttribute() const;

    /// Whether there is anything here to add, remove or hand over.
    bool HasContent() const { return Amount() > 0 && !Id().empty(); }
};

using ItemList = std::vector<std::shared_ptr<Item>>;
using ItemMap = OrderedMap<std::string, std::shared_ptr<Item>>;

} // namespace game
