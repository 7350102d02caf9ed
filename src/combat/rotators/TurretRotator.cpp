/*
 * Turns a transform toward the unit's target each frame and, for heroes, leans a second transform
 * to suit the direction. Update calls the virtual Rotate, which first settles whether a rage makes
 * the unit face the screen; WantedDirection depends on that flag, so it must be called afterwards.
 * The hero's version runs the base turn first for the same reason, then works out its lean from
 * the same direction.
 */
#include "combat/rotators/TurretRotator.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"

namespace game {

namespace {

// Shares of the full turning speed.
constexpr float kTiltSpeed = 0.1f;
constexpr float kRageTiltSpeed = 0.5f;

} // namespace

REGISTER_TYPES(TurretRotator, HeroRatator);

void TurretRotator::Describe(TypeBuilder<TurretRotator>& type)
{
    type.Field("_turret", &TurretRotator::_turret)
        .Field("_transform", &TurretRotator::_transform)
        .Field("_lookTransform", &TurretRotator::_lookTransform)
        .Field("_canLookDown", &TurretRotator::_canLookDown)
        .Field("_canLookUp", &TurretRotator::_canLookUp)
        .Field("_rotateRageToPlayer", &TurretRotator::_rotateRageToPlayer)
        .Field("_rageSpeedMultiplier", &TurretRotator::_rageSpeedMultiplier)
        .Field("_rotationAccelerationTime", &TurretRotator::_rotationAccelerationTime)
        .Field("_rotationDecelerationTime", &TurretRotator::_rotationDecelerationTime);
}

void TurretRotator::Awake()
{
    // The attribute objects are looked up once, but their values are read every frame, so a new
    // target or a changed speed takes effect at once.
    _combatTargetAttribute = _turret->GetAttribute<VariablesTag, CombatTargetAttribute>();
    _rotationSpeedAttribute = _turret->GetAttribute<CharacteristicsTag, RotationSpeedAttribute>();
}

void TurretRotator::Rotate()
{
    const bool isRaging = IsRaging();
    _rageRotationToScreen = _rotateRageToPlayer && isRaging;

    const float fullSpeed = FullSpeed();
    const float deltaTime = Time::DeltaTime();
    std::optional<Vector3> direction = WantedDirection();
    if (!direction) {
        // Braking only lowers the stored speed; the transform itself stops at once. A target that
        // appears before the speed reaches 0 is therefore followed from what is left of it.
        const float braking = fullSpeed / _rotationDecelerationTime * deltaTime;
        _currentRotationSpeed = std::max(0.0f, _currentRotationSpeed - braking);
        return;
    }

    // Flattens a direction that the turret may not pitch to. With the defaults, a target below is
    // faced level, while one above is looked up at.
    if (direction->y < 0 ? !_canLookDown : !_canLookUp)
        direction->y = 0;
    const float gain = fullSpeed / _rotationAccelerationTime * deltaTime;
    _currentRotationSpeed = std::min(fullSpeed, _currentRotationSpeed + gain);
    // With a speed of 180, a frame of 0.02 s and a rage multiplier of 1.25, the step is 4.5
    // degrees.
    const float step = _currentRotationSpeed * deltaTime * (isRaging ? _rageSpeedMultiplier : 1.0f);
    _transform->SetRotation(RotateTowards(_transform->Rotation(), LookRotation(*direction), step));
}

std::optional<Vector3> TurretRotator::WantedDirection() const
{
    // The order sets the priorities: a turret that is held still ignores even the rage, and facing
    // the screen outranks the target.
    if (!_canRotate)
        return std::nullopt;
    if (_rageRotationToScreen)
        return kBack;
    if (const Ref<ICombatTarget> target = _combatTargetAttribute->Value())
        return target->CenterPosition() - _lookTransform->Position();
    return std::nullopt;
}

bool TurretRotator::IsRaging() const
{
    return _turret->ContainAttribute<EffectsTag, RageEffectAttribute>();
}

float TurretRotator::FullSpeed() const
{
    return _rotationSpeedAttribute->Value();
}

void HeroRatator::Describe(TypeBuilder<HeroRatator>& type)
{
    type.Field("_offsetTransform", &HeroRatator::_offsetTransform)
        .Field("_maxZ", &HeroRatator::_maxZ)
        .Field("_minZ", &HeroRatator::_minZ)
        .Field("_maxX", &HeroRatator::_maxX)
        .Field("_minX", &HeroRatator::_minX);
}

Quaternion HeroRatator::GetOffsetRotation(float yaw) const
{
    // Blends from _minX ahead, through a sideways lean at 90 degrees, to _maxX behind. With the
    // defaults, a yaw of -135 gives a turn of 135 and a blend of 0.5, halfway between a Z lean of
    // -30 and an X lean of 30.
    const float turn = std::abs(yaw);
    const Quaternion sideways = Euler(0, 0, yaw >= 0 ? _maxZ : _minZ);
    if (turn <= 90)
        return Slerp(Euler(_minX, 0, 0), sideways, turn / 90);
    if (turn <= 180)
        return Slerp(sideways, Euler(_maxX, 0, 0), (turn - 90) / 90);
    return kIdentity;
}

void HeroRatator::Rotate()
{
    TurretRotator::Rotate();
    const std::optional<Vector3> direction = WantedDirection();
    // Without a direction the body keeps its present lean.
    if (!direction)
        return;

    const float heading = EulerAngles(LookRotation(*direction)).y;
    // Brings the heading into the range that GetOffsetRotation takes: 270 becomes -90, a turn to
    // the other side.
    const Quaternion wanted = GetOffsetRotation(heading > 180 ? heading - 360 : heading);
    const float step = FullSpeed() * (IsRaging() ? kRageTiltSpeed : kTiltSpeed) * Time::DeltaTime();
    const Vector3 tilt = EulerAngles(RotateTowards(_offsetTransform->LocalRotation(), wanted, step));
    // Yaw is dropped because the base class does the turning; the lean must not add to it.
    _offsetTransform->SetLocalEulerAngles(WithY(tilt, 0));
}

} // namespace game
