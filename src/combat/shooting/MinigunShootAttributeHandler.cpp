/*
 * Fires bursts of bullets with a short gap between them and a full attack-rate wait after the
 * burst. Shoot starts each launch through FireBullet without waiting for its spawn, and gathers
 * the pending results until the burst is over.
 */
#include "combat/shooting/MinigunShootAttributeHandler.h"

#include "attributes/values/Characteristics.h"
#include "combat/shooting/Firing.h"
#include "combat/targets/CombatTarget.h"
#include "engine/animation/Animator.h"
#include "presentation/effects/VFXFactory.h"

namespace game {

REGISTER_TYPES(MinigunShootAttributeHandler);

void MinigunShootAttributeHandler::Describe(TypeBuilder<MinigunShootAttributeHandler>& type)
{
    type.Field("_animator", &MinigunShootAttributeHandler::_animator)
        .Field("_fixedY", &MinigunShootAttributeHandler::_fixedY)
        .Field("_spawnShotParticle", &MinigunShootAttributeHandler::_spawnShotParticle)
        .Field("_vfxShotId", &MinigunShootAttributeHandler::_vfxShotId)
        .Field("_particleScale", &MinigunShootAttributeHandler::_particleScale);
}

void MinigunShootAttributeHandler::Construct(FactoriesManager& factoriesManager)
{
    _vfxFactory = factoriesManager.GetFactory<VFXFactory>();
}

void MinigunShootAttributeHandler::Awake()
{
    ShootAttributeHandler::Awake();
    _shotsPerBurstAttribute = _attributable->GetAttribute<CharacteristicsTag, ShotsPerBurstAttribute>();
    _burstAttackRateAttribute = _attributable->GetAttribute<CharacteristicsTag, BurstAttackRateAttribute>();
}

Async<> MinigunShootAttributeHandler::Shoot()
{
    // A spawn takes a frame or more, which must not slow the burst down.
    std::vector<Async<Ref<Projectile>>> bullets;
    // The burst size is read anew each time, so a change during the burst counts.
    const auto hasBulletsLeft = [&] { return std::ssize(bullets) < _shotsPerBurstAttribute->Value(); };
    // Checked before every bullet, because FireBullet needs a target to aim at. Losing it cuts the
    // burst short, but the rest still follows.
    while (hasBulletsLeft() && co_await KeepsTarget()) {
        bullets.push_back(FireBullet());
        // No gap follows the last bullet: three bullets at 0.1 s leave at about 0, 0.1 and 0.2 s.
        if (hasBulletsLeft())
            co_await WaitOut(_burstAttackRateAttribute, Time::Elapsed());
    }
    // Waits for spawns still under way, so the shot does not end before its bullets exist.
    co_await WhenAll(std::move(bullets));
    co_await WaitAttackRate(Time::Elapsed());
}

Async<Ref<Projectile>> MinigunShootAttributeHandler::FireBullet()
{
    if (_animator)
        _animator->SetTrigger("Attack");

    const Vector3 start = MuzzlePosition();
    const Vector3 center = Target()->CenterPosition();
    // A fixed height keeps the shot level: from a muzzle at 1.5, a target centred at 0.5 is aimed
    // at as if it were at 1.5.
    const Vector3 aimPoint = _fixedY ? WithY(center, start.y) : center;
    const Async<Ref<Projectile>> bullet = Launch(start, aimPoint);
    if (_spawnShotParticle)
        _vfxFactory->SpawnVFX(_vfxShotId, start, LookRotation(aimPoint - start), _particleScale).Forget();
    return bullet;
}

} // namespace game
