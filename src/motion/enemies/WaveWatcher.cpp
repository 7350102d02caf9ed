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
    _filteredUnits.clear();
    if (_spawnController) {
        std::ranges::copy_if(_spawnController->SpawnedUnits(), std::back_inserter(_filteredUnits),
                             [](Ref<Unit> unit) { return unit && !unit->IsDead(); });
    }
    return _filteredUnits;
}

void WaveWatcher::SpawnControllerHandler(Ref<EnemiesSpawnController> spawnController)
{
    _spawnController = spawnController;
}

} // namespace game
