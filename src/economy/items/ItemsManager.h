#pragma once

#include "economy/items/ItemsConfig.h"

#include <map>

namespace game {

/// Finds the data of a kind of item by its id.
class ItemsManager : public virtual Object {
public:
    void Construct(std::shared_ptr<ItemsConfig> itemsConfig);

    /// Null for an id that is not registered.
    Ref<ItemData> GetItemData(std::string_view id) const;

private:
    std::shared_ptr<ItemsConfig> _itemsConfig;
    std::map<std::string, Ref<ItemData>, std::less<>> _itemsDatas;
};

} // namespace game
