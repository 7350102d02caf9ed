/*
 * Turns a direction into movement: one handler copies the input axis into the unit's move
 * direction, and the two movers read that attribute each late frame. A mover puts the direction's
 * length through the smoothing curve to get a velocity factor, then moves the navigation agent by
 * it. When the direction is zero the agent is no longer moved and just the factor runs down. The
 * attributes are looked up in `Awake` or `OnEnable`, so these must run before input or updates
 * arrive.
 */
#include "motion/movement/DirectionHandlers.h"

#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "engine/physics/NavigationAgent.h"
#include "interface/pointer/InputAxisAttribute.h"
#include "motion/animation/AnimationsController.h"

namespace game {

REGISTER_TYPES(InputAxisAttributeHandler, DirectionMover, NavigationMoveDirectionHandler,
               MoveDirectionAttributeHandler);

void InputAxisAttributeHandler::Awake()
{
    _moveDirectionAttribute = _attributable->GetAttribute<VariablesTag, MoveDirectionAttribute>();
    _inptAxisAttribute = _attributable->GetAttribute<VariablesTag, InputAxisAttribute>();
}

void InputAxisAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    _inptAxisAttribute->OnValueChanged.Subscribe(this, &InputAxisAttributeHandler::HandleInputChanges);
}

void InputAxisAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    _inptAxisAttribute->OnValueChanged.UnsubscribeAll(this);
}

void InputAxisAttributeHandler::HandleInputChanges(Vector3 axis)
{
    // An axis change that comes while inactive is dropped, not kept for later.
    if (_isActive)
        _moveDirectionAttribute->SetValue(axis);
}

void DirectionMover::Describe(TypeBuilder<DirectionMover>& type)
{
    type.Field("_navigationAgent", &DirectionMover::_navigationAgent)
        .Field("_smoothingCurve", &DirectionMover::_smoothingCurve);
}

void DirectionMover::OnEnable()
{
    AttributeHandler::OnEnable();
    _moveDirectionAttribute = _attributable->GetAttribute<VariablesTag, MoveDirectionAttribute>();
    _movementSpeedAttribute = _attributable->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
}

void DirectionMover::Coast()
{
    // Takes off half the speed value a second: at speed 4 and a 0.02 s frame, 0.04. A step may end
    // just under 0, and the next call sets it to 0.
    if (_moveVelocity > 0.0f)
        _moveVelocity -= 0.5f * _movementSpeedAttribute->Value() * Time::DeltaTime();
    else
        _moveVelocity = 0.0f;
}

void NavigationMoveDirectionHandler::Deactivate()
{
    DirectionMover::Deactivate();
    _movementSpeedAttribute->SetValue(0.0f);
}

void NavigationMoveDirectionHandler::LateUpdate()
{
    if (!_isActive)
        return;
    const Vector3 direction = _moveDirectionAttribute->Value();
    if (const float throttle = Length(direction); throttle > 0.0f) {
        _moveVelocity = _smoothingCurve.Evaluate(throttle);
        // Works from the maximum because the value is overwritten with the result below; reading
        // the value here would feed each frame's speed into the next.
        const float speed = _moveVelocity * _movementSpeedAttribute->MaxValue();
        _navigationAgent->Move(Normalized(direction) * speed * Time::DeltaTime());
        _attributable->GetOrAddAttribute<EffectsTag, MoveEffectAttribute>();
        _movementSpeedAttribute->SetValue(speed);
    } else {
        Coast();
        _attributable->RemoveAttribute<EffectsTag, MoveEffectAttribute>();
        _movementSpeedAttribute->SetValue(_moveVelocity);
    }
}

void MoveDirectionAttributeHandler::Describe(TypeBuilder<MoveDirectionAttributeHandler>& type)
{
    type.Field("_animationsController", &MoveDirectionAttributeHandler::_animationsController)
        .Field("_moveVelocityKey", &MoveDirectionAttributeHandler::_moveVelocityKey);
}

void MoveDirectionAttributeHandler::Deactivate()
{
    // Written here since `LateUpdate` returns early while inactive and would leave the animation
    // at the last velocity.
    _animationsController->SetValue(_moveVelocityKey, 0.0f);
    DirectionMover::Deactivate();
}

void MoveDirectionAttributeHandler::OnEnable()
{
    DirectionMover::OnEnable();
    _rotationSpeedAttribute = _attributable->GetAttribute<CharacteristicsTag, RotationSpeedAttribute>();
    _rotationOffsetAttribute = _attributable->GetAttribute<ParametersTag, RotationOffsetAttribute>();
}

void MoveDirectionAttributeHandler::LateUpdate()
{
    if (!_isActive)
        return;
    if (const Vector3 direction = _moveDirectionAttribute->Value(); Length(direction) > 0.0f)
        Steer(direction);
    else
        Coast();
    _animationsController->SetValue(_moveVelocityKey, _moveVelocity);
}

void MoveDirectionAttributeHandler::Steer(Vector3 direction)
{
    const float deltaTime = Time::DeltaTime();
    const Vector3 offset = _rotationOffsetAttribute->Value();
    Transform& body = *_navigationAgent->GetTransform();
    const Quaternion facing = LookRotation(direction) * Euler(offset);
    // Covers a share of the remaining turn, so it slows as it closes in: at rotation speed 5 and a
    // 0.02 s frame, a tenth.
    body.SetRotation(Lerp(body.Rotation(), facing, _rotationSpeedAttribute->Value() * deltaTime));
    body.SetEulerAngles(body.EulerAngles() + offset * deltaTime);

    _moveVelocity = _smoothingCurve.Evaluate(Length(direction));
    // Moves after the turn, so that the step follows the new facing.
    _navigationAgent->Move(body.Forward() * _moveVelocity * _movementSpeedAttribute->Value() * deltaTime);
}

} // namespace game
