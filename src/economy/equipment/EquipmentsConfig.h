#pragma once

#include "economy/equipment/EquipmentAttributes.h"
#include "frame/ScriptableNodeObject.h"

namespace game {

using EquipmentSlots = std::vector<std::shared_ptr<EquipmentAttribute>>;

/// The player's slots with their default items, and the inventory that equipment comes from.
class EquipmentsConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<EquipmentsConfig>& type);

    const std::string& EquipmentsDatabaseKey() const { return _equipmentsDatabaseKey; }
    const std::string& EquipmentsInventoryId() const { return _equipmentsInventoryId; }
    const EquipmentSlots& DefaultEquipmentAttributes() const { return _defaultEquipmentAttributes; }

private:
    std::string _equipmentsDatabaseKey;
    std::string _equipmentsInventoryId;
    EquipmentSlots _defaultEquipmentAttributes;
};

} // namespace game
