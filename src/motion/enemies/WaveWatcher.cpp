/*
 * Keeps hold of the enemy spawner that the data manager gives, at construction or later through
 * the handler, and lists its units for derived components. With no spawner the lists are empty, so
 * callers need no check of their own.
 */
#include "motion/enemies/WaveWatcher.h"

#include "battle/units/Unit.h"
#include "battle/waves/EnemiesSpawnController.h"
#include "frame/Constants.h"

namespace game {

REGISTER_TYPES(WaveWatcher);

void WaveWatcher::Construct(DataManager& dataManager)
{
    _spawnController = dataManager.GetData<EnemiesSpawnController>(Constants::EnemiesSpawnController, this,
                                                                   &WaveWatcher::SpawnControllerHandler);
}

bool WaveWatcher::HasSpawnController() const
{
    return _spawnController != nullptr;
}

const std::vector<Ref<Unit>>& WaveWatcher::LivingEnemies()
{
    // The one buffer is refilled on each call, which spares a new allocation once it has grown.
    _filteredUnits.clear();
    std::ranges::copy_if(SpawnedEnemies(), std::back_inserter(_filteredUnits), &WaveWatcher::IsLiving);
    return _filteredUnits;
}

std::span<const Ref<Unit>> WaveWatcher::SpawnedEnemies() const
{
    if (!_spawnController)
        return {};
    return _spawnController->SpawnedUnits();
}

bool WaveWatcher::IsLiving(const Ref<Unit>& unit)
{
    return unit && !unit->IsDead();
}

void WaveWatcher::SpawnControllerHandler(Ref<EnemiesSpawnController> spawnController)
{
    _spawnController = spawnController;
}

} // namespace game
