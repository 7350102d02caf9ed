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
}

void PointMover::OnDisable()
{
    AttributeHandler::OnDisable();
    if (_movePositionAttribute)
        _movePositionAttribute->OnChanged.UnsubscribeAll(this);
}

void PointMover::ListenToMovePosition()
{
    _movePositionAttribute->OnChanged.Subscribe(this, &PointMover::OnMovePositionAttributeChangedHandler);
}

void PointMover::StandAndListen()
{
    if (!_movePositionAttribute)
        return;
    _movePositionAttribute->SetValue(_transform->Position());
    ListenToMovePosition();
}

void PointMover::Walk()
{
    const Vector3 offset = GroundOffset();
    _moveDirectionAttribute->SetValue(offset);
    if (SqrLength(offset) > kEpsilon)
        Move();
    else
        _attributable->RemoveAttribute<EffectsTag, MoveEffectAttribute>();
}

void PointMover::Move()
{
    if (!_movePositionAttribute || _attributable->ContainAttribute<EffectsTag, DeathAttribute>())
        return;

    const Vector3 offset = GroundOffset();
    const float step = Speed() * Time::DeltaTime();
    if (Length(offset) <= step)
        _transform->SetPosition(_movePositionAttribute->Value());
    else
        _transform->Translate(Normalized(offset) * step);

    if (SqrLength(offset) > kEpsilon) {
        const float turn = _rotationSpeedAttribute->Value() * Time::DeltaTime();
        _transform->SetRotation(RotateTowards(_transform->Rotation(), LookRotation(offset), turn));
        _attributable->GetOrAddAttribute<EffectsTag, MoveEffectAttribute>();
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
