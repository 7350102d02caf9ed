/*
 * Registers the slots, the item kinds and the selected mark, and defines how a big icon takes over
 * another attribute's value.
 */
#include "economy/equipment/EquipmentAttributes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Equipments", EquipmentAttribute, WeaponAttribute, GarmentAttribute,
                     MainWeaponAttribute, ArmorAttribute, HelmetAttribute, EquipmentTypeAttribute, WeaponTypeAttribute,
                     ArmorTypeAttribute, HelmetTypeAttribute, BigIconAttribute);
REGISTER_SAVED_TYPES("Implementations.Fundamentals", SelectedStatusAttribute, ItemTypeAttribute);

void BigIconAttribute::SetInstance(const IAttribute& other)
{
    // An attribute that is not a big icon is ignored, leaving the current picture and raising no
    // change.
    if (const auto* icon = Cast<BigIconAttribute>(&other)) {
        SetValue(icon->Value());
        TriggerChanges();
    }
}

} // namespace game
