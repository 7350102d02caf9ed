#pragma once

#include "engine/Core.h"

namespace game {

class CombatTargetAttribute;
class DeviceAttribute;
class EquipmentAttribute;
class EquipmentsManager;
class MoveDirectionAttribute;
class RotationSpeedAttribute;
class Unit;

/// Turns the player's character to its target or the way it walks, fires its weapon, and keeps it wearing what the
/// player has equipped.
class PlayerController : public Component {
public:
    static void Describe(TypeBuilder<PlayerController>& type);
    void Construct(EquipmentsManager& equipmentsManager);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Turn();
    void ProcessCombat();
    void HandleEquipmentChanged(const EquipmentAttribute& slot);

    Ref<Unit> _unit;
    Ref<Transform> _transform;
    Ref<EquipmentsManager> _equipmentsManager;
    Ref<MoveDirectionAttribute> _moveDirectionAttribute;
    Ref<RotationSpeedAttribute> _rotationSpeedAttribute; // shares of a turn, a second
    Ref<CombatTargetAttribute> _combatTargetAttribute;
    Ref<DeviceAttribute> _deviceAttribute;
};

} // namespace game
