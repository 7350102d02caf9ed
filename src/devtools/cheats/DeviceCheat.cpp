/*
 * Steers a unit through its attributes alone: Equip writes an item id into the main weapon
 * attribute, and Use adds an effect attribute, so the unit has to be set before either call.
 */
#include "devtools/cheats/DeviceCheat.h"

#include "battle/units/Unit.h"
#include "combat/effects/EffectAttributes.h"
#include "economy/equipment/EquipmentHandlers.h"

namespace game {

REGISTER_TYPES(DeviceCheat);

void DeviceCheat::Describe(TypeBuilder<DeviceCheat>& type)
{
    type.Field("_unit", &DeviceCheat::_unit).Method("Equip", &DeviceCheat::Equip).Method("Use", &DeviceCheat::Use);
}

void DeviceCheat::Equip(const std::string& itemId)
{
    _unit->GetAttribute<EquipmentsTag, MainWeaponAttribute>()->SetValue(itemId);
}

void DeviceCheat::Use()
{
    _unit->AddAttribute<EffectsTag, UseEffectAttribute>();
}

} // namespace game
