/*
 * Turns a living unit every frame and then requests reloads and shots by adding effect markers to
 * it. Awake fetches the attributes once, and their values are read anew each frame. Equipment
 * reaches the unit's slots as a full copy in OnEnable and then change by change through the
 * manager's event, until OnDisable.
 */
#include "motion/player/PlayerController.h"

#include "battle/units/Unit.h"
#include "combat/devices/Device.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "economy/equipment/EquipmentsManager.h"
#include "frame/utilities/TransformExtensions.h"
#include "motion/ai/UnitConditions.h"

namespace game {

REGISTER_TYPES(PlayerController);

void PlayerController::Describe(TypeBuilder<PlayerController>& type)
{
    type.Field("_unit", &PlayerController::_unit).Field("_transform", &PlayerController::_transform);
}

void PlayerController::Construct(EquipmentsManager& equipmentsManager)
{
    _equipmentsManager = &equipmentsManager;
}

void PlayerController::Awake()
{
    _moveDirectionAttribute = _unit->GetAttribute<VariablesTag, MoveDirectionAttribute>();
    _rotationSpeedAttribute = _unit->GetAttribute<CharacteristicsTag, RotationSpeedAttribute>();
    _combatTargetAttribute = _unit->GetAttribute<VariablesTag, CombatTargetAttribute>();
    _deviceAttribute = _unit->GetAttribute<VariablesTag, DeviceAttribute>();
}

void PlayerController::OnEnable()
{
    // Reading every slot anew catches changes made while this component was disabled and not
    // subscribed.
    for (const auto& slot : _unit->GetAttributes<EquipmentsTag, EquipmentAttribute>())
        slot->SetValue(_equipmentsManager->GetEquippedItemId(*slot));
    _equipmentsManager->OnEquipmentChanged.Subscribe(this, &PlayerController::HandleEquipmentChanged);
}

void PlayerController::Update()
{
    if (_unit->IsDead())
        return;
    Turn();
    ProcessCombat();
}

void PlayerController::OnDisable()
{
    if (_equipmentsManager)
        _equipmentsManager->OnEquipmentChanged.UnsubscribeAll(this);
}

void PlayerController::Turn()
{
    const Ref<ICombatTarget> target = _combatTargetAttribute->Value();
    const Vector3 direction = target ? target->Position() - _transform->Position() : _moveDirectionAttribute->Value();
    // The last argument is a share of the turn, not an angle: a rotation speed of 5 and a frame of
    // 0.02 seconds give 0.1.
    LookInDirectionSmooth(_transform, Flat(direction), kUp, _rotationSpeedAttribute->Value() * Time::DeltaTime());
}

void PlayerController::ProcessCombat()
{
    const Ref<Device> device = _deviceAttribute->Value();
    const Ref<ICombatTarget> target = _combatTargetAttribute->Value();
    if (!device || !target)
        return;
    // Checked before the distance, so a reload is requested even when the target is out of reach,
    // though not without a target.
    if (device->ContainAttribute<EffectsTag, ReloadRequiredAttribute>())
        _unit->AddAttribute<EffectsTag, RefreshEffectAttribute>();
    const float reach = device->GetAttribute<CharacteristicsTag, AttackDistanceAttribute>()->Value();
    // The limit is inclusive: with a reach of 5, a gap of exactly 5 still fires.
    if (GapToTarget(*_transform, *target) <= reach)
        _unit->AddAttribute<EffectsTag, UseEffectAttribute>();
}

void PlayerController::HandleEquipmentChanged(const EquipmentAttribute& slot)
{
    // A change to a slot that this unit does not have is ignored.
    if (const Ref<EquipmentAttribute> own = _unit->GetAttribute(EquipmentsTag(), slot))
        own->SetInstance(slot);
}

} // namespace game
