/*
 * Passes an option picked by hand to the customizations manager, for the slot whose id is held in
 * the described field.
 */
#include "devtools/cheats/CustomizationCheat.h"

#include "economy/customizations/CustomizationsManager.h"
#include "engine/Core.h"

namespace game {

REGISTER_TYPES(CustomizationCheat);

void CustomizationCheat::Describe(TypeBuilder<CustomizationCheat>& type)
{
    type.Field("_customizationDataId", &CustomizationCheat::_customizationDataId)
        .Method("Choose", &CustomizationCheat::Choose);
}

void CustomizationCheat::Choose(const std::string& optionId)
{
    // Construct has to run first, as it sets the manager.
    _customizationsManager->SetCustomizationOption(_customizationDataId, optionId);
}

} // namespace game
