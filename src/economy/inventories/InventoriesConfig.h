#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "frame/ScriptableNodeObject.h"

namespace game {

/// A stack that a new player starts with.
struct ItemParameters {
    static void Describe(TypeBuilder<ItemParameters>& type);

    std::string DataId;
    int Amount = 0;
};

/// Where the inventories are saved and what they hold on a first run.
class InventoriesConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<InventoriesConfig>& type);

    const std::string& InventoryDatabaseKey() const { return _inventoryDatabaseKey; }
    const std::string& InventoryDefaultId() const { return _inventoryDefaultId; }
    const OrderedMap<std::string, std::vector<ItemParameters>>& InitialItems() const { return _initialItems; }

private:
    std::string _inventoryDatabaseKey;
    std::string _inventoryDefaultId;
    OrderedMap<std::string, std::vector<ItemParameters>> _initialItems;
};

} // namespace game
