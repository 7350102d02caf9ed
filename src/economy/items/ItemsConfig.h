#pragma once

#include "economy/items/ItemData.h"

namespace game {

/// Every kind of item in the game.
class ItemsConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<ItemsConfig>& type);

    const std::vector<std::shared_ptr<ItemData>>& ItemsDatas() const { return _itemsDatas; }

private:
    std::vector<std::shared_ptr<ItemData>> _itemsDatas;
};

} // namespace game
