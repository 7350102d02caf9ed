/*
 * Tips a figure a step further each late frame toward the pitch and roll that suit its unit's move
 * direction. Binding caches the unit's attributes, so the per-frame code does no lookups, and
 * attribute events renew them. `Rotate` turns the direction into a tilt, blends in the tilt of the
 * next leg near a path point, and steps the local rotation there by the unit's rotation speed. A
 * missing attribute reads as a default value, which leaves the figure still when it is the
 * direction or the speed.
 */
#include "motion/enemies/UnitRotationOffsetController.h"

#include "battle/units/Unit.h"
#include "combat/effects/GameplayAttributes.h"
#include "motion/enemies/PathAhead.h"

#include <cstring>

namespace game {
namespace {

/// As `GetValueOr` gives it: the default value when the bag lacks the attribute.
template <class T>
typename T::ValueType ValueOr(const Ref<T>& attribute)
{
    return attribute ? attribute->Value() : typename T::ValueType{};
}

} // namespace

REGISTER_TYPES(UnitRotationOffsetController);

void UnitRotationOffsetController::Describe(TypeBuilder<UnitRotationOffsetController>& type)
{
    type.Field("_transform", &UnitRotationOffsetController::_transform)
        .Field("_unit", &UnitRotationOffsetController::_unit)
        .Field("_leftOffset", &UnitRotationOffsetController::_leftOffset)
        .Field("_rightOffset", &UnitRotationOffsetController::_rightOffset)
        .Field("_topOffset", &UnitRotationOffsetController::_topOffset)
        .Field("_bottomOffset", &UnitRotationOffsetController::_bottomOffset)
        .Field("_turnAnticipationDistance", &UnitRotationOffsetController::_turnAnticipationDistance);
}

// Blends the offsets of the two axes by their share of the ground direction, so length and height
// do not matter: for (3, 0, 1) the pitch is 1/4 of `_topOffset` and the roll 3/4 of
// `_rightOffset`. The shares add up to 1.
Vector2 UnitRotationOffsetController::ComputeOffset(Vector3 direction) const
{
    const float across = std::abs(direction.x);
    const float along = std::abs(direction.z);
    const float total = across + along;
    if (total == 0.0f)
        return {};
    return {along / total * (direction.z > 0.0f ? _topOffset : _bottomOffset),
            across / total * (direction.x > 0.0f ? _rightOffset : _leftOffset)};
}

void UnitRotationOffsetController::OnEnable()
{
    Bind();
    _unit->OnAttributeAdded.Subscribe(this, &UnitRotationOffsetController::HandleAttributesChanged);
    _unit->OnAttributeRemoved.Subscribe(this, &UnitRotationOffsetController::HandleAttributesChanged);
}

void UnitRotationOffsetController::OnDisable()
{
    _unit->OnAttributeAdded.UnsubscribeAll(this);
    _unit->OnAttributeRemoved.UnsubscribeAll(this);
}

void UnitRotationOffsetController::Bind()
{
    _moveDirection = _unit->GetAttribute<VariablesTag, MoveDirectionAttribute>();
    _movePosition = _unit->GetAttribute<VariablesTag, MovePositionAttribute>();
    _movementPath = _unit->GetAttribute<VariablesTag, MovementPathAttribute>();
    _rotationSpeed = _unit->GetAttribute<CharacteristicsTag, RotationSpeedAttribute>();
}

void UnitRotationOffsetController::HandleAttributesChanged(Tag tag, const IAttribute&)
{
    if (tag.Is<VariablesTag>() || tag.Is<CharacteristicsTag>())
        Bind();
}

void UnitRotationOffsetController::Rotate()
{
    const Vector3 direction = ValueOr(_moveDirection);
    // A standing unit keeps the tilt it had.
    if (IsZero(direction))
        return;
    const Vector2 tilt = AnticipateTurn(ComputeOffset(Normalized(Flat(direction))));
    const float step = ValueOr(_rotationSpeed) * Time::DeltaTime();
    _transform->SetLocalRotation(RotateTowards(_transform->LocalRotation(), TiltRotation(tilt), step));
}

Quaternion UnitRotationOffsetController::TiltRotation(Vector2 tilt)
{
    // By their bits, so that a zero of either sign is worked out as it comes.
    if (!_lastTilt || std::memcmp(&*_lastTilt, &tilt, sizeof(tilt)) != 0) {
        _lastTilt = tilt;
        _lastTiltRotation = Euler(tilt.x, 0.0f, tilt.y);
    }
    return _lastTiltRotation;
}

Vector2 UnitRotationOffsetController::AnticipateTurn(Vector2 tilt) const
{
    // The figure is turned next, so its own pose is not worked out here.
    const Vector3 position = _transform->PositionFromParent();
    const float distance = Distance(position, ValueOr(_movePosition));
    if (distance >= _turnAnticipationDistance)
        return tilt;
    const auto points = PathAhead(ValueOr(_movementPath), _movePosition.Get(), CheckpointMatchTolerance);
    if (points.size() < 2)
        return tilt;
    // The weight grows from 0 at the edge of the range to 1 at the point: with a range of 2, a
    // distance of 0.5 gives 0.75. The early return for distances not below the range also keeps a
    // range of 0 out of the division.
    return Lerp(tilt, ComputeOffset(points[1]->Position() - position), 1.0f - distance / _turnAnticipationDistance);
}

} // namespace game
