/*
 * Keeps an animator in step with a character's attributes. The attack and shot handlers answer an
 * added effect with a trigger and later remove that effect: the shot at once, the attack when its
 * clip raises the closing event. Movement and aiming are instead read each frame from attributes
 * looked up in Awake, and reach the animator damped.
 */
#include "motion/animation/AnimationsHandlers.h"

#include "combat/devices/Device.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "engine/animation/Animator.h"
#include "motion/animation/AnimatorEventsListener.h"
#include "motion/animation/AnimatorTools.h"

namespace game {

REGISTER_TYPES(AttackAnimationsHandler, MovementAnimationsHandler, ShootAnimationsHandler);

void AttackAnimationsHandler::Describe(TypeBuilder<AttackAnimationsHandler>& type)
{
    type.Field("_animator", &AttackAnimationsHandler::_animator)
        .Field("_animatorEventsListener", &AttackAnimationsHandler::_animatorEventsListener)
        .Field("_hitboxes", &AttackAnimationsHandler::_hitboxes)
        .Field("_attackEndParam", &AttackAnimationsHandler::_attackEndParam);
}

void AttackAnimationsHandler::Awake()
{
    _animator->SetKeepStateOnDisable(true);
}

void AttackAnimationsHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    // An attack cut short by a disable can leave a hitbox on, so each enable starts with them off.
    for (const Ref<GameObject> hitbox : _hitboxes)
        hitbox->SetActive(false);
    _animatorEventsListener->OnEventReceived.Subscribe(this, &AttackAnimationsHandler::HandleAnimatorEvent);
}

void AttackAnimationsHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    _animatorEventsListener->OnEventReceived.UnsubscribeAll(this);
}

void AttackAnimationsHandler::HandleAdded()
{
    _animator->SetTrigger(AttackParam);
}

void AttackAnimationsHandler::HandleAnimatorEvent(const std::string& text)
{
    // The listener passes on the text of other clip events too, and those must not end the attack.
    if (text != _attackEndParam)
        return;
    RemoveWatched();
    // The held device loses its attack effect as well; with no device there is nothing more to
    // clear.
    if (const Ref<Device> device = _attributable->GetValueOr<VariablesTag, DeviceAttribute>())
        device->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
}

void MovementAnimationsHandler::Describe(TypeBuilder<MovementAnimationsHandler>& type)
{
    type.Field("_animator", &MovementAnimationsHandler::_animator)
        .Field("_damping", &MovementAnimationsHandler::_damping);
}

void MovementAnimationsHandler::Awake()
{
    // Update uses both without a null check, so the lookups must yield them here.
    _movementSpeedAttribute = _attributable->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
    _movementDirectionAttribute = _attributable->GetAttribute<VariablesTag, MoveDirectionAttribute>();
}

void MovementAnimationsHandler::Update()
{
    const float top = _movementSpeedAttribute->MaxValue();
    // Half the top speed counts as a walk: with a top of 6, a speed of 1.5 gives 0.5 * 1.5 / 3 =
    // 0.25.
    Damp(MovementVelocityParam,
         AnimatorTools::GetAnimatorMovementParam(top * 0.5f, top, _movementSpeedAttribute->Value()));

    // The helper rounds, which leaves (0.707, 0, 0.707) a little short of length 1, so the result
    // is normalized again.
    const Vector3 direction = Normalized(
        AnimatorTools::GetAnimatorMovementDirection(*_animator->GetTransform(), _movementDirectionAttribute->Value()));
    Damp(HorizontalVelocityParam, direction.x);
    Damp(ForwardVelocityParam, direction.z);
}

void MovementAnimationsHandler::Damp(AnimatorParameter parameter, float value)
{
    _animator->SetFloat(parameter, value, _damping, Time::DeltaTime());
}

void ShootAnimationsHandler::Describe(TypeBuilder<ShootAnimationsHandler>& type)
{
    type.Field("_animator", &ShootAnimationsHandler::_animator).Field("_damping", &ShootAnimationsHandler::_damping);
}

void ShootAnimationsHandler::Awake()
{
    _combatTargetAttribute = _attributable->GetAttribute<VariablesTag, CombatTargetAttribute>();
}

void ShootAnimationsHandler::Update()
{
    // Sent as a float, not a flag, so that damping can blend between aiming and not.
    _animator->SetFloat(IsAimingParam, _combatTargetAttribute->Value() ? 1.0f : 0.0f, _damping, Time::DeltaTime());
}

void ShootAnimationsHandler::HandleAdded()
{
    _animator->SetTrigger(ShootParam);
    // No clip event is awaited: the effect goes as soon as the trigger is set.
    RemoveWatched();
}

} // namespace game
