/*
 * Answers the death of its owner by asking the factory for a child projectile at the container's
 * position, with the dying projectile as parent.
 */
#include "motion/projectiles/impacts/ProjectileExplousionSpawnHandler.h"

#include "frame/factories/FactoriesManager.h"
#include "motion/projectiles/ProjectilesFactory.h"

namespace game {

REGISTER_TYPES(ProjectileExplousionSpawnHandler);

void ProjectileExplousionSpawnHandler::Describe(TypeBuilder<ProjectileExplousionSpawnHandler>& type)
{
    type.Field("_projectileContainer", &ProjectileExplousionSpawnHandler::_projectileContainer)
        .Field("_projectileContract", &ProjectileExplousionSpawnHandler::_projectileContract);
}

void ProjectileExplousionSpawnHandler::Construct(FactoriesManager& factoriesManager)
{
    _projectilesFactory = factoriesManager.GetFactory<ProjectilesFactory>();
}

void ProjectileExplousionSpawnHandler::HandleAdded()
{
    // Copied before the spawn begins, so moving or releasing the parent later doesn't shift the
    // child. Start and target coincide.
    const Vector3 place = _projectileContainer->Position();
    _projectilesFactory
        ->SpawnChildProjectile(_projectileContract, Cast<Projectile>(_attributable), place, place, kIdentity)
        .Forget();
}

} // namespace game
