#include "motion/movement/PointMover.h"

#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"

namespace game {

REGISTER_TYPES(PointMover, MovePointAttributeHandler);

void PointMover::Describe(TypeBuilder<PointMover>& type)
{
    type.Field("_transform", &PointMover::_transform);
}

void PointMover::Deactivate()
{
    AttributeHandler::Deactivate();
    _movementSpeedAttribute->SetValue(0.0f);
}

void PointMover::OnEnable()
{
    AttributeHandler::OnEnable();
    _movePositionAttribute = _attributable->GetAttribute<VariablesTag, MovePositionAttribute>();
    _moveDirectionAttribute = _attributable->GetAttribute<VariablesTag, MoveDirectionAttribute>();
    _movementSpeedAttribute = _attributable->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
    _rotationSpeedAttribute = _attributable->GetAttribute<CharacteristicsTag, RotationSpeedAttribute>();
    _isSent = false;
    if (_movePositionAttribute)
        _movePositionAttribute->OnValueChanged.Subscribe(this, &PointMover::NoteSent);
}

void PointMover::OnDisable()
{
    AttributeHandler::OnDisable();
    if (_movePositionAttribute) {
        _movePositionAttribute->OnChanged.UnsubscribeAll(this);
        _movePositionAttribute->OnValueChanged.UnsubscribeAll(this);
    }
}

void PointMover::ListenToMovePosition()
{
    _movePositionAttribute->OnChanged.Subscribe(this, &PointMover::OnMovePositionAttributeChangedHandler);
}

void PointMover::StandAndListen()
{
    if (!_movePositionAttribute)
        return;
    StandHere();
    ListenToMovePosition();
}

void PointMover::Walk()
{
    // The unit may be put somewhere after it is enabled, as the spawner places an enemy in its queue: until it is sent
    // somewhere, it stands there rather than going back to where it was enabled, or to where a pooled one died.
    if (!_isSent && _movePositionAttribute->Value() != _transform->Position())
        StandHere();

    const Vector3 offset = GroundOffset();
    _moveDirectionAttribute->SetValue(offset);
    if (SqrLength(offset) <= kEpsilon)
        _attributable->RemoveAttribute<EffectsTag, MoveEffectAttribute>();
    else if (_stepFrame != Time::FrameCount())
        Move();
}

void PointMover::Move()
{
    if (!_movePositionAttribute || _attributable->ContainAttribute<EffectsTag, DeathAttribute>())
        return;

    const Vector3 offset = GroundOffset();
    const float step = Speed() * Time::DeltaTime();
    const bool turns = SqrLength(offset) > kEpsilon;
    // Worked out while the pose is fresh. After the step it would be computed again, and the step's news of a move
    // would go down the children a second time with the turn.
    const Quaternion facing = turns ? RotateTowards(_transform->Rotation(), LookRotation(offset),
                                                    _rotationSpeedAttribute->Value() * Time::DeltaTime())
                                    : Quaternion();
    if (Length(offset) <= step)
        _transform->SetPosition(_movePositionAttribute->Value());
    else
        _transform->Translate(Normalized(offset) * step);

    if (turns) {
        _transform->SetRotation(facing);
        _attributable->GetOrAddAttribute<EffectsTag, MoveEffectAttribute>();
        _stepFrame = Time::FrameCount();
    }
}

void PointMover::OnMovePositionAttributeChangedHandler()
{
    if (!_attributable->ContainAttribute<EffectsTag, MoveEffectAttribute>())
        Move();
}

float PointMover::Speed() const
{
    return _movementSpeedAttribute->Value();
}

void PointMover::StandHere()
{
    _movePositionAttribute->SetValue(_transform->Position());
    _isSent = false;
}

Vector3 PointMover::GroundOffset() const
{
    return Flat(_movePositionAttribute->Value() - _transform->Position());
}

void MovePointAttributeHandler::OnEnable()
{
    PointMover::OnEnable();
    StandAndListen();
}

} // namespace game
