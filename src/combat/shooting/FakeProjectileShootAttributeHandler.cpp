/*
 * Launches a missile after a wind-up while a dummy on the launcher hides and grows back. Shoot
 * derives a speed multiplier from the noted base attack rate, and that multiplier scales the
 * animation, the wind-up and the dummy's timings alike. The dummy's part runs beside the
 * attack-rate wait.
 */
#include "combat/shooting/FakeProjectileShootAttributeHandler.h"

#include "combat/targets/CombatTarget.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "motion/projectiles/Projectile.h"

namespace game {

REGISTER_TYPES(FakeProjectileShootAttributeHandler);

void FakeProjectileShootAttributeHandler::Describe(TypeBuilder<FakeProjectileShootAttributeHandler>& type)
{
    type.Field("_animator", &FakeProjectileShootAttributeHandler::_animator)
        .Field("_fakeProjectile", &FakeProjectileShootAttributeHandler::_fakeProjectile)
        .Field("_particles", &FakeProjectileShootAttributeHandler::_particles)
        .Field("_animationDuration", &FakeProjectileShootAttributeHandler::_animationDuration)
        .Field("_disableTime", &FakeProjectileShootAttributeHandler::_disableTime)
        .Field("_appearTime", &FakeProjectileShootAttributeHandler::_appearTime);
}

void FakeProjectileShootAttributeHandler::OnEnable()
{
    ShootAttributeHandler::OnEnable();
    NoteBaseAttackRate().Forget();
}

Async<> FakeProjectileShootAttributeHandler::NoteBaseAttackRate()
{
    // The unit's data arrives after it is enabled.
    _baseAttackRate = AttackRate();
    // The reading above serves a shot fired within this first frame; the one below replaces it.
    co_await NextFrame();
    _baseAttackRate = AttackRate();
}

Async<> FakeProjectileShootAttributeHandler::Shoot()
{
    // The attack rate is an interval, so a smaller one means faster: from 1 s down to 0.5 s the
    // multiplier is 2, and a wind-up of 0.2 s takes 0.1 s.
    _speedMultiplier = _baseAttackRate / AttackRate();
    if (_animator) {
        _animator->SetSpeed(_speedMultiplier);
        _animator->SetTrigger("Attack");
    }
    // Read before the wind-up, because the target may be gone when it ends; the launch then uses
    // this point.
    const Vector3 firstAimPoint = Target()->CenterPosition();
    for (const Ref<ParticleSystem>& particles : _particles)
        particles->Play();
    if (_animationDuration != 0)
        co_await Delay(_animationDuration / _speedMultiplier);

    const double shotTime = Time::Elapsed();
    const Vector3 start = MuzzlePosition();
    const Ref<Projectile> missile = co_await Launch(start, AimPointOr(firstAimPoint));
    // Sets the missile at the muzzle point noted before the launch, wherever it is once Launch has
    // finished.
    missile->GetTransform()->SetPosition(start);
    DeactivateMesh().Forget();
    co_await WaitAttackRate(shotTime);
}

Async<> FakeProjectileShootAttributeHandler::DeactivateMesh()
{
    _fakeProjectile->SetActive(false);
    co_await Delay(_disableTime / _speedMultiplier);
    // Shrunk while still inactive, so the dummy does not show at full size before it grows.
    _fakeProjectile->GetTransform()->SetLocalScale(kZero);
    _fakeProjectile->SetActive(true);
    TweenScale(_fakeProjectile->GetTransform(), 1.0f, _appearTime / _speedMultiplier);
}

} // namespace game
