#pragma once

#include "economy/equipment/EquipmentsConfig.h"
#include "economy/items/Item.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;
class InventoriesManager;

/// What the player wears and wields. A slot is named by its exact class, or by any attribute of that class.
class EquipmentsManager : public IInitializable {
public:
    void Construct(EquipmentsConfig& equipmentsConfig, DatabaseManager& databaseManager,
                   InventoriesManager& inventoriesManager);
    void Initialize() override;

    /// Does nothing unless the player owns the item.
    void EquipItem(const Type& equipmentType, std::string itemId);
    /// Puts the slot's default item back.
    void UnequipItem(const Type& equipmentType);
    Ref<Item> GetEquippedItem(const Type& equipmentType) const;
    /// Empty when the inventory does not hold the slot's item.
    std::string GetEquippedItemId(const Type& equipmentType) const;

    void EquipItem(const EquipmentAttribute& slot) { EquipItem(slot.GetType(), slot.Value()); }
    void UnequipItem(const EquipmentAttribute& slot) { UnequipItem(slot.GetType()); }
    Ref<Item> GetEquippedItem(const EquipmentAttribute& slot) const { return GetEquippedItem(slot.GetType()); }
    std::string GetEquippedItemId(const EquipmentAttribute& slot) const { return GetEquippedItemId(slot.GetType()); }

    template <class Slot>
    void EquipItem(std::string itemId)
    {
        EquipItem(TypeOf<Slot>(), std::move(itemId));
    }

    template <class Slot>
    void UnequipItem()
    {
        UnequipItem(TypeOf<Slot>());
    }

    template <class Slot>
    Ref<Item> GetEquippedItem() const
    {
        return GetEquippedItem(TypeOf<Slot>());
    }

    template <class Slot>
    std::string GetEquippedItemId() const
    {
        return GetEquippedItemId(TypeOf<Slot>());
    }

    Event<EquipmentAttribute&> OnItemEquipped;
    Event<EquipmentAttribute&> OnItemUnequipped;
    Event<EquipmentAttribute&> OnEquipmentChanged;

private:
    Ref<Item> FindOwned(const std::string& itemId) const;
    void Save();

    Ref<EquipmentsConfig> _equipmentsConfig;
    DatabaseManager* _databaseManager = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
    EquipmentSlots _equipmentAttributes;
};

} // namespace game
