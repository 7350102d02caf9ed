#pragma once

#include "engine/Core.h"
#include "frame/data/DataManager.h"

#include <span>

namespace game {

class EnemiesSpawnController;
class Unit;

/// Base of the components that look over the enemies of the present wave.
class WaveWatcher : public Component {
public:
    void Construct(DataManager& dataManager);

protected:
    bool HasSpawnController() const;
    /// In the order they came. The list is valid until the next call.
    const std::vector<Ref<Unit>>& LivingEnemies();
    /// Those of the wave that are still spawned, the dead among them; `IsLiving` picks out the others. For a pass
    /// that would only read the list of the living once.
    std::span<const Ref<Unit>> SpawnedEnemies() const;
    static bool IsLiving(const Ref<Unit>& unit);
    /// The spawner whose enemies are watched; empty while there is none.
    ObjectId WatchedSpawner() const { return _spawnController.Id(); }

private:
    void SpawnControllerHandler(Ref<EnemiesSpawnController> spawnController);

    Ref<EnemiesSpawnController> _spawnController;
    std::vector<Ref<Unit>> _filteredUnits;
};

} // namespace game
