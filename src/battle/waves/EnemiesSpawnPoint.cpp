/*
 * Spawns single units on request at this component's own position and rotation, through a factory
 * that Construct has to fetch before the first Spawn.
 */
#include "battle/waves/EnemiesSpawnPoint.h"

#include "battle/spawning/UnitsFactory.h"
#include "frame/factories/FactoriesManager.h"

namespace game {

REGISTER_TYPES(EnemiesSpawnPoint);

void EnemiesSpawnPoint::Describe(TypeBuilder<EnemiesSpawnPoint>& type)
{
    type.Field("_spawnPointId", &EnemiesSpawnPoint::_spawnPointId);
}

void EnemiesSpawnPoint::Construct(FactoriesManager& factoriesManager)
{
    _unitsFactory = factoriesManager.GetFactory<UnitsFactory>();
}

void EnemiesSpawnPoint::Spawn(std::string unit)
{
    // Forget lets the spawn run on its own, so the call returns before the unit is there.
    _unitsFactory->SpawnUnit(std::move(unit), GetTransform()->Position(), GetTransform()->Rotation()).Forget();
}

} // namespace game
