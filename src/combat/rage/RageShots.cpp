/*
 * Fires a hero's rage skill and then ends the rage. AnswerOrder runs the Shoot of the concrete
 * pattern, then CancelShot clears the effects from the hero's unit. Both patterns check the order
 * again before each shot, so an order that is taken back stops the volley early.
 */
#include "combat/rage/RageShots.h"

#include "battle/units/Unit.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/shooting/Firing.h"
#include "combat/targets/CombatTarget.h"
#include "combat/targets/CombatTargetController.h"
#include "motion/projectiles/Projectile.h"

namespace game {

namespace {

constexpr float kCalmDownTime = 0.5f;
constexpr float kAimingTime = 0.15f;

} // namespace

REGISTER_TYPES(AbstractRageShootHandler, RageShootAttributeHandler, RageCowboyShootAttributeHandler);

void AbstractRageShootHandler::Describe(TypeBuilder<AbstractRageShootHandler>& type)
{
    type.Field("_combatTargetController", &AbstractRageShootHandler::_combatTargetController);
}

void AbstractRageShootHandler::OnEnable()
{
    ShootAttributeHandler::OnEnable();
    _parentUnit = FindParentUnit(*_attributable, *_unitsManager, *_dataManager);
}

void AbstractRageShootHandler::PickFreshTarget()
{
    _combatTargetController->ResetTarget();
    _combatTargetController->FindTarget();
}

bool AbstractRageShootHandler::IsOrdered() const
{
    return _parentUnit->ContainAttribute<EffectsTag, RageShotEffectAttribute>();
}

Async<> AbstractRageShootHandler::AnswerOrder()
{
    // Succeeds logs a std::exception from the pattern instead of passing it on, so CancelShot
    // still runs and the hero does not stay in its rage.
    co_await Succeeds(Shoot());
    co_await CancelShot();
}

Async<> AbstractRageShootHandler::CancelShot()
{
    _parentUnit->RemoveAttribute<EffectsTag, RageShotEffectAttribute>();
    RemoveWatched();
    co_await Delay(kCalmDownTime);
    // The order is removed again in case it was given anew during the delay. The rage goes last,
    // and until then HeroShootAttributeHandler fires nothing.
    _parentUnit->RemoveAttribute<EffectsTag, RageShotEffectAttribute>();
    _parentUnit->RemoveAttribute<EffectsTag, RageEffectAttribute>();
}

Async<> RageShootAttributeHandler::Shoot()
{
    // Must come before PickFreshTarget, which resets the target: this point is the first strike's
    // fallback if the search finds nobody.
    _previousPosition = AimPointOr(_previousPosition);
    for (int strike = 0; strike < MagazineCapacity() && IsOrdered(); ++strike) {
        const double shotTime = Time::Elapsed();
        PickFreshTarget();
        const Vector3 aimPoint = AimPointOr(_previousPosition);
        co_await Launch(aimPoint, aimPoint, kIdentity);
        _previousPosition = AimPointOr(_previousPosition);
        co_await WaitAttackRate(shotTime);
    }
}

Async<> RageCowboyShootAttributeHandler::Shoot()
{
    PickFreshTarget();
    if (!Target()) {
        // Also ends when the order is taken back, and the loop below then fires nothing.
        co_await WaitUntil([this] { return Target() != nullptr || !IsOrdered(); });
        co_await Delay(kAimingTime);
    }

    for (int shot = 0; shot < MagazineCapacity() && IsOrdered() && co_await KeepsTarget(); ++shot) {
        const double shotTime = Time::Elapsed();
        co_await FireFromHero();
        co_await WaitAttackRate(shotTime);
    }
}

Async<> RageCowboyShootAttributeHandler::FireFromHero()
{
    // A TurretRotator on this unit turns toward the target held in this attribute, so it is set
    // before the launch.
    _parentUnit->GetAttribute<VariablesTag, CombatTargetAttribute>()->SetValue(Target());
    const Ref<Transform> muzzle = _parentUnit->GetValueOr<ParametersTag, SpawnPointAttribute>();
    const Ref<Projectile> bullet = co_await Launch(muzzle->Position(), Target()->CenterPosition(), muzzle->Rotation());
    bullet->GetAttribute<VariablesTag, CombatTargetAttribute>()->SetValue(Target());
}

} // namespace game
