/*
 * Registers the customization types and ties the config's private fields to the names by which
 * reflection knows them: the save key, the choices of a first run and the slots.
 */
#include "economy/customizations/CustomizationData.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

namespace game {

REGISTER_TYPES(CustomizationData, CustomizationOptionData, FloorMaterialAttribute, WallMaterialAttribute,
               CustomizationsConfig);

void CustomizationsConfig::Describe(TypeBuilder<CustomizationsConfig>& type)
{
    type.Field("_customizationDatabaseKey", &CustomizationsConfig::_customizationDatabaseKey)
        .Field("_customizationsInitOptions", &CustomizationsConfig::_customizationsInitOptions)
        .Field("_customizationsData", &CustomizationsConfig::_customizationsData);
}

} // namespace game
