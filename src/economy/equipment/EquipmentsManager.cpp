/*
 * Keeps the player's slots as copies of the config's defaults, with saved values laid over them.
 * Slots are found by exact class, and items are looked up in the one inventory named by the
 * config. Equipping always passes through unequipping, so the old item loses its selected mark
 * before the new one gains it. Initialize must run first, as there are no slots to find before it.
 */
#include "economy/equipment/EquipmentsManager.h"

#include "economy/inventories/InventoriesManager.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"

namespace game {
namespace {

// A base class finds nothing: asking for GarmentAttribute does not return an ArmorAttribute slot.
// Null entries are skipped.
Ref<EquipmentAttribute> FindSlot(const EquipmentSlots& slots, const Type& type)
{
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return slot && slot->GetType() == type; });
    return found == slots.end() ? nullptr : *found;
}

} // namespace

class EquipmentsManagerInstaller
    : public SharedConfigInstaller<EquipmentsManager, EquipmentsConfig, "_equipmentsConfig"> {};

REGISTER_TYPES(EquipmentsManager, EquipmentsManagerInstaller);

void EquipmentsManager::Construct(EquipmentsConfig& equipmentsConfig, DatabaseManager& databaseManager,
                                  InventoriesManager& inventoriesManager)
{
    _equipmentsConfig = &equipmentsConfig;
    _databaseManager = &databaseManager;
    _inventoriesManager = &inventoriesManager;
}

void EquipmentsManager::Initialize()
{
    // Copied, so that equipping does not alter the defaults, which UnequipItem needs later.
    for (const Ref<EquipmentAttribute> defaultSlot : _equipmentsConfig->DefaultEquipmentAttributes())
        _equipmentAttributes.push_back(CopyOf(*defaultSlot));
    const auto saved = _databaseManager->Load<EquipmentSlots>(_equipmentsConfig->EquipmentsDatabaseKey());
    // The defaults decide which slots exist. A saved slot of a class not among them is dropped,
    // and a default slot absent from the save keeps its default item.
    for (const std::shared_ptr<EquipmentAttribute>& savedSlot : saved.value_or(EquipmentSlots())) {
        if (const Ref<EquipmentAttribute> slot =
                savedSlot ? FindSlot(_equipmentAttributes, savedSlot->GetType()) : nullptr)
            slot->SetInstance(*savedSlot);
    }
    Save();
}

void EquipmentsManager::EquipItem(const Type& equipmentType, std::string itemId)
{
    const Ref<Item> item = FindOwned(itemId);
    const Ref<EquipmentAttribute> slot = FindSlot(_equipmentAttributes, equipmentType);
    if (!item || !slot || !_inventoriesManager->ContainsItem(itemId))
        return;

    // This resets the slot to its default and raises its own events, so listeners to
    // OnEquipmentChanged hear twice: first with the default, then with the new item. It also has
    // to precede the mark below, or equipping the same item again would remove the mark just
    // added.
    UnequipItem(equipmentType);
    slot->UpdateValue(std::move(itemId));
    item->AddAttribute<DynamicsTag, SelectedStatusAttribute>();
    Save();
    OnItemEquipped.Raise(*slot);
    OnEquipmentChanged.Raise(*slot);
}

void EquipmentsManager::UnequipItem(const Type& equipmentType)
{
    const Ref<EquipmentAttribute> slot = FindSlot(_equipmentAttributes, equipmentType);
    if (!slot)
        return;

    // The old item must be found before the slot is overwritten, as its id is held only there.
    if (const Ref<Item> item = FindOwned(slot->Value()))
        item->RemoveAttribute<DynamicsTag, SelectedStatusAttribute>();
    if (const auto defaultSlot = FindSlot(_equipmentsConfig->DefaultEquipmentAttributes(), equipmentType))
        slot->SetInstance(*defaultSlot);
    Save();
    OnItemUnequipped.Raise(*slot);
    OnEquipmentChanged.Raise(*slot);
}

Ref<Item> EquipmentsManager::GetEquippedItem(const Type& equipmentType) const
{
    const Ref<EquipmentAttribute> slot = FindSlot(_equipmentAttributes, equipmentType);
    return FindOwned(slot ? slot->Value() : std::string());
}

std::string EquipmentsManager::GetEquippedItemId(const Type& equipmentType) const
{
    const Ref<Item> item = GetEquippedItem(equipmentType);
    return item ? item->Id() : std::string();
}

// Looks in the equipment inventory alone, so a slot can hold an id for which this finds no item.
Ref<Item> EquipmentsManager::FindOwned(const std::string& itemId) const
{
    return _inventoriesManager->GetItem(_equipmentsConfig->EquipmentsInventoryId(), itemId);
}

void EquipmentsManager::Save()
{
    _databaseManager->SaveByQueue(_equipmentsConfig->EquipmentsDatabaseKey(), _equipmentAttributes);
}

} // namespace game
