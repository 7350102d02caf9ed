/*
 * Fires one projectile for each order, passes it to OnLaunched for derived classes to alter, and
 * then rests.
 */
#include "combat/shooting/SingleShots.h"

#include "combat/targets/CombatTarget.h"
#include "engine/animation/Animator.h"
#include "motion/projectiles/Projectile.h"

namespace game {

REGISTER_TYPES(TurretShootAttributeHandler, FireballShootAttributeHandler, LightingShootAttributeHandler);

void TurretShootAttributeHandler::Describe(TypeBuilder<TurretShootAttributeHandler>& type)
{
    type.Field("_animator", &TurretShootAttributeHandler::_animator);
}

Async<> TurretShootAttributeHandler::Shoot()
{
    if (_animator)
        _animator->SetTrigger("Attack");
    // Taken before the launch, so time spent waiting for the projectile counts toward the attack
    // rate.
    const double shotTime = Time::Elapsed();
    // AnswerOrder has checked the target, and nothing is awaited before it is read here.
    OnLaunched(co_await Launch(MuzzlePosition(), Target()->CenterPosition()));
    co_await WaitAttackRate(shotTime);
}

void LightingShootAttributeHandler::OnLaunched(Ref<Projectile> bolt)
{
    // Looked up at each shot, so an effect gained in battle works from the next bolt.
    if (_attributable->ContainAttribute<EffectsTag, RicochetEffectAttribute>())
        bolt->AddAttribute<EffectsTag, RicochetEffectAttribute>();
}

} // namespace game
