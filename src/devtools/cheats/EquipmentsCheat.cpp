/*
 * Equips, unequips and logs equipment from two described fields, an item id and an equipment
 * attribute. The attribute does two jobs: its class picks the slot and its value carries the item.
 * Equipping and unequipping both go through FillTarget, which writes the item id into the
 * attribute just before the manager gets it.
 */
#include "devtools/cheats/EquipmentsCheat.h"

#include "economy/equipment/EquipmentsManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "engine/Core.h"

namespace game {

REGISTER_TYPES(EquipmentsCheat);

void EquipmentsCheat::Describe(TypeBuilder<EquipmentsCheat>& type)
{
    type.Field("_targetItem", &EquipmentsCheat::_targetItem)
        .Field("_targetEquipment", &EquipmentsCheat::_targetEquipment)
        .Method("EquipItem", &EquipmentsCheat::EquipItem)
        .Method("UnequipItem", &EquipmentsCheat::UnequipItem)
        .Method("LogEquippedItem", &EquipmentsCheat::LogEquippedItem);
}

void EquipmentsCheat::Construct(EquipmentsManager& equipmentsManager, EquipmentsConfig& equipmentsConfig,
                                InventoriesManager& inventoriesManager)
{
    _equipmentsManager = &equipmentsManager;
    _equipmentsConfig = &equipmentsConfig;
    _inventoriesManager = &inventoriesManager;
}

void EquipmentsCheat::EquipItem()
{
    _equipmentsManager->EquipItem(FillTarget());
}

void EquipmentsCheat::UnequipItem()
{
    _equipmentsManager->UnequipItem(FillTarget());
}

void EquipmentsCheat::LogEquippedItem()
{
    // The slot is the attribute's runtime class, so this needs a target equipment but pays no heed
    // to the target item.
    const Type& slot = Ref(_targetEquipment)->GetType();
    Log::Info("{} : {}", slot.Name(), _equipmentsManager->GetEquippedItemId(slot));
}

std::vector<std::string> EquipmentsCheat::GetOwnedItemsIds() const
{
    // The empty id stands for no item, and is the whole list until Construct has run.
    std::vector<std::string> ids{""};
    if (!_inventoriesManager)
        return ids;
    if (const ItemMap* stacks = _inventoriesManager->GetItems(_equipmentsConfig->EquipmentsInventoryId())) {
        for (const auto& [itemId, stack] : *stacks) {
            // Empty ids are skipped so that the leading one stays the only one: stacks "", "a" and
            // "b" give "", "a", "b".
            if (!itemId.empty())
                ids.push_back(itemId);
        }
    }
    return ids;
}

const EquipmentAttribute& EquipmentsCheat::FillTarget()
{
    Ref(_targetEquipment)->SetValue(_targetItem);
    return *_targetEquipment;
}

} // namespace game
