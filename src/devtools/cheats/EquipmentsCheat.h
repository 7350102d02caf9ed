#pragma once

#include "engine/scene/Component.h"

namespace game {

class EquipmentAttribute;
class EquipmentsConfig;
class EquipmentsManager;
class InventoriesManager;

/// Changes the player's equipment by hand.
class EquipmentsCheat : public Component {
public:
    static void Describe(TypeBuilder<EquipmentsCheat>& type);
    void Construct(EquipmentsManager& equipmentsManager, EquipmentsConfig& equipmentsConfig,
                   InventoriesManager& inventoriesManager);

    void EquipItem();
    void UnequipItem();
    void LogEquippedItem();
    /// The choices for the target item; the first is none.
    std::vector<std::string> GetOwnedItemsIds() const;

private:
    const EquipmentAttribute& FillTarget();

    std::string _targetItem;
    std::shared_ptr<EquipmentAttribute> _targetEquipment;
    EquipmentsManager* _equipmentsManager = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
    EquipmentsConfig* _equipmentsConfig = nullptr;
};

} // namespace game
