#pragma once

#include "engine/Core.h"

namespace game {

class FactoriesManager;
class UnitsFactory;

/// Where the enemies of one path appear.
class EnemiesSpawnPoint : public Component {
public:
    static void Describe(TypeBuilder<EnemiesSpawnPoint>& type);
    void Construct(FactoriesManager& factoriesManager);

    int SpawnPointId() const { return _spawnPointId; }
    /// Spawns a unit here that belongs to no wave.
    void Spawn(std::string unit);

private:
    int _spawnPointId = 0;
    Ref<UnitsFactory> _unitsFactory;
};

} // namespace game
