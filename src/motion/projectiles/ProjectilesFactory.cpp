/*
 * Gets projectiles from the assets manager, places them and has ProjectilesBuilder fill them for a
 * shooter or a parent projectile. The overloads that take an id look up a contract and pass it to
 * those that do the work. These wait for Place, check that the source still exists, write the
 * values and hand the projectile over at the start of a later frame.
 */
#include "motion/projectiles/ProjectilesFactory.h"

#include "frame/assets/AssetsManager.h"
#include "motion/projectiles/ProjectilesBuilder.h"

namespace game {

REGISTER_TYPES(ProjectilesFactory);

void ProjectilesFactory::Describe(TypeBuilder<ProjectilesFactory>& type)
{
    type.Field("_projectileContracts", &ProjectilesFactory::_projectileContracts);
}

Async<Ref<Projectile>> ProjectilesFactory::SpawnProjectile(std::string projectileId,
                                                           Ref<IAttributable> deviceAttributable, Vector3 startPosition,
                                                           Vector3 targetPosition, Quaternion startRotation)
{
    // An id without a contract spawns nothing.
    if (const ProjectileContract contract = _projectileContracts.GetOr(projectileId))
        return SpawnProjectile(contract, deviceAttributable, startPosition, targetPosition, startRotation);
    return {};
}

Async<Ref<Projectile>> ProjectilesFactory::SpawnProjectile(ProjectileContract contract,
                                                           Ref<IAttributable> deviceAttributable, Vector3 startPosition,
                                                           Vector3 targetPosition, Quaternion startRotation)
{
    const Ref<Projectile> projectile = co_await Place(std::move(contract), startPosition, startRotation);
    // Tested after the wait, since the shooter may disappear while the asset loads. The projectile
    // is then released and the caller gets null.
    if (!deviceAttributable)
        co_return Withdraw(projectile);

    // Combat values come first because they drop what an earlier shot borrowed. Movement comes
    // last because Aim reads the attacker, which the step before may have copied in.
    ProjectilesBuilder::SetupCombatValues(*projectile, *deviceAttributable);
    ProjectilesBuilder::SetupCharacteristicsValues(*projectile, *deviceAttributable);
    ProjectilesBuilder::SetupMovementValues(*projectile, *deviceAttributable, targetPosition);
    co_await NextFrame(Phase::FrameStart);
    co_return projectile;
}

Async<Ref<Projectile>> ProjectilesFactory::SpawnChildProjectile(std::string projectileId,
                                                                Ref<Projectile> parentProjectile, Vector3 startPosition,
                                                                Vector3 targetPosition, Quaternion startRotation)
{
    if (const ProjectileContract contract = _projectileContracts.GetOr(projectileId))
        return SpawnChildProjectile(contract, parentProjectile, startPosition, targetPosition, startRotation);
    return {};
}

Async<Ref<Projectile>> ProjectilesFactory::SpawnChildProjectile(ProjectileContract contract,
                                                                Ref<Projectile> parentProjectile, Vector3 startPosition,
                                                                Vector3 targetPosition, Quaternion startRotation)
{
    const Ref<Projectile> projectile = co_await Place(std::move(contract), startPosition, startRotation);
    // The parent may likewise be gone by the time the asset arrives.
    if (!parentProjectile)
        co_return Withdraw(projectile);

    // The child takes its parent's attributes, speed included, so the movement step after it needs
    // only a target.
    ProjectilesBuilder::SetupCharacteristics(*projectile, *parentProjectile);
    ProjectilesBuilder::SetupMovementValues(*projectile, targetPosition);
    co_await NextFrame(Phase::FrameStart);
    co_return projectile;
}

void ProjectilesFactory::ReleaseProjectile(Ref<Projectile> instance)
{
    if (instance)
        instance->Release();
}

Async<Ref<Projectile>> ProjectilesFactory::Place(ProjectileContract contract, Vector3 position, Quaternion rotation)
{
    // Place is not a coroutine, so its parameters end when it returns. The second lambda therefore
    // keeps copies for an answer that comes later.
    return Answered(
        *this,
        [&] {
            if (!contract)
                throw Error("The shooter has no projectile to fire");
            _assetsManager->EnqueueContract(contract);
            return _assetsManager->GetAsset<Projectile>(contract);
        },
        [contract, position, rotation](const Ref<Projectile>& projectile) {
            // Both spawning coroutines use the result without a null check, so a failed load has
            // to leave here as an error.
            if (!projectile)
                throw Error("Failed to spawn the projectile {}", contract->PoolKey());
            // Must precede the builder's steps, which read the start of the course from the
            // transform.
            projectile->GetTransform()->SetPositionAndRotation(position, rotation);
            return projectile;
        });
}

// Returns null so that a caller can release the projectile and answer with nothing in one
// statement.
Ref<Projectile> ProjectilesFactory::Withdraw(Ref<Projectile> projectile)
{
    projectile->Release();
    return nullptr;
}

} // namespace game
