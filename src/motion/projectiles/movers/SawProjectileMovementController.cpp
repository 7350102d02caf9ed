/*
 * Steers a blade at its target anew in each frame. PrepareFlight records the point aimed at, and
 * Steer either turns the velocity to the target or, once that is gone, lets the blade coast until
 * HasOvershot. A failed Steer makes it vanish whatever _dieOnComplete says; that flag matters only
 * when the flight ends by death or by its longest path.
 */
#include "motion/projectiles/movers/SawProjectileMovementController.h"

#include "battle/units/UnitAttributes.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/targets/CombatTarget.h"

namespace game {
namespace {

constexpr float kOvershoot = 0.65f;

} // namespace

REGISTER_TYPES(SawProjectileMovementController);

void SawProjectileMovementController::Describe(TypeBuilder<SawProjectileMovementController>& type)
{
    type.Field("_dieOnComplete", &SawProjectileMovementController::_dieOnComplete);
}

void SawProjectileMovementController::PrepareFlight()
{
    VelocityMover::PrepareFlight();
    const Ref<ICombatTarget> target = Target();
    _initialPosition = target ? target->CenterPosition() : EndPosition();
    _initialToTargetDirection = Normalized(_initialPosition - Position());
    // Gives a flight that starts without a target a direction to face, since Steer sets it only
    // while there is one.
    _toTargetDirection = Normalized(Velocity());
}

Async<> SawProjectileMovementController::UpdateCycle(CancellationToken token)
{
    while (CanFlyOn()) {
        if (!Steer()) {
            Vanish();
            co_return;
        }
        StepTo(NextPosition());
        Face(_toTargetDirection);
        co_await NextFrame(token);
    }
    if (_dieOnComplete)
        Vanish();
}

bool SawProjectileMovementController::Steer()
{
    const Ref<ICombatTarget> target = Target();
    if (target && target->TargetTransform()->GetGameObject()->IsActiveSelf()) {
        _toTargetDirection = Normalized(target->CenterPosition() - Position());
        SetVelocity(_toTargetDirection * Speed());
    } else if (HasOvershot()) {
        return false;
    }
    // A target that has become untargetable ends the flight, even if the blade was just turned
    // towards it.
    return !target || !target->GetAttributable()->ContainAttribute<EffectsTag, UntargetableEffectAttribute>();
}

bool SawProjectileMovementController::HasOvershot() const
{
    const Vector3 beyond = Position() - _initialPosition;
    // If the end point is the point aimed at, the margin is 0.65. An end point 2 units further
    // along the same line makes it 2.65.
    const float margin = Distance(_initialPosition, EndPosition() + kOvershoot * _initialToTargetDirection);
    return Dot(Normalized(beyond), _initialToTargetDirection) > 0 && Length(beyond) > margin;
}

void SawProjectileMovementController::Vanish()
{
    // Goes on before the death marker, so that it is already there when the death is handled.
    _attributable->AddAttribute<EffectsTag, InstantDisableEffectAttribute>();
    Die();
}

} // namespace game
