/*
 * Registers the equipment config and names its fields for reflection: the save key, the inventory
 * id and the default slots.
 */
#include "economy/equipment/EquipmentsConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(EquipmentsConfig);

void EquipmentsConfig::Describe(TypeBuilder<EquipmentsConfig>& type)
{
    type.Field("_equipmentsDatabaseKey", &EquipmentsConfig::_equipmentsDatabaseKey)
        .Field("_equipmentsInventoryId", &EquipmentsConfig::_equipmentsInventoryId)
        .Field("_defaultEquipmentAttributes", &EquipmentsConfig::_defaultEquipmentAttributes);
}

} // namespace game
