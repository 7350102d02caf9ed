/*
 * Gives unit states their hands and eyes: the target, the held device, the destination and the
 * turning speed, all reached through the unit's attributes. The attributes are looked up once, on
 * construction, and their values are read or written on each call.
 */
#include "motion/ai/UnitState.h"

#include "combat/devices/Device.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "frame/utilities/TransformExtensions.h"

namespace game {

// The transform may be null, as AttackState passes it, but such a state must not use Stand,
// IsWithin or TurnToward, which need it.
UnitState::UnitState(Ref<IAttributable> attributable, Ref<Transform> transform)
    : _attributable(attributable),
      _transform(transform),
      _combatTargetAttribute(attributable->GetAttribute<VariablesTag, CombatTargetAttribute>()),
      _deviceAttribute(attributable->GetAttribute<VariablesTag, DeviceAttribute>()),
      _movePositionAttribute(attributable->GetAttribute<VariablesTag, MovePositionAttribute>()),
      _rotationSpeedAttribute(attributable->GetAttribute<CharacteristicsTag, RotationSpeedAttribute>())
{}

Ref<ICombatTarget> UnitState::Target() const
{
    return _combatTargetAttribute->Value();
}

Ref<Device> UnitState::HeldDevice() const
{
    // The device attribute is the one that a unit may lack; null then means the same as empty
    // hands. The other getters use their attribute without a test.
    return _deviceAttribute ? _deviceAttribute->Value() : nullptr;
}

Vector3 UnitState::MovePosition() const
{
    return _movePositionAttribute->Value();
}

void UnitState::WalkTo(Vector3 point)
{
    _movePositionAttribute->SetValue(point);
}

float UnitState::TurnStep() const
{
    // Scaled by frame time to keep turning independent of the frame rate: a speed of 5 and a frame
    // of 0.02 seconds give 0.1.
    return _rotationSpeedAttribute->Value() * Time::DeltaTime();
}

void UnitState::TurnToward(Vector3 point)
{
    LookAtTargetSmooth(_transform, point, TurnStep());
}

} // namespace game
