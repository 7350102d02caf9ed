#pragma once

#include "engine/Core.h"
#include "frame/assets/AssetContracts.h"

namespace game {

class AssetsManager;
class DirectionArrowInstance;
class EnemiesHealthMultipliers;
class EnemiesSpawnPoint;
class EventsManager;
class FactoriesManager;
class GameplayManager;
class LevelsManager;
class MovementPath;
class SpawnConfig;
class SpawnerData;
class Unit;
class UnitsFactory;
class UnitsSpawnData;
class Wave;

/// Sends the selected level's waves down the paths, and declares the win when the last one is cleared.
class EnemiesSpawnController : public Component {
public:
    static void Describe(TypeBuilder<EnemiesSpawnController>& type);
    void Construct(LevelsManager& levelsManager, FactoriesManager& factoriesManager, EventsManager& eventsManager,
                   AssetsManager& assetsManager, GameplayManager& gameplayManager,
                   EnemiesHealthMultipliers& enemiesHealthMultipliers);

    /// The battle must be active by now.
    Async<> StartSpawn();

    /// The living enemies of this wave, in the order they came.
    const std::vector<Ref<Unit>>& SpawnedUnits() const { return _spawnedUnits; }
    const std::vector<Ref<MovementPath>>& MovementPaths() const { return _movementPaths; }

    Event<Ref<Unit>> OnUnitSpawned;
    Event<Ref<Unit>> OnUnitDie;

private:
    /// A group with the wave and the path that it belongs to. The config outlives the flows that hold one.
    struct Group {
        const Wave& wave;
        const UnitsSpawnData& data;
        int spawnerId;
    };

    Async<> RunWave(const Wave* wave);
    void AnnounceWave(const Wave& wave);
    Async<> SpawnFromSpawner(const SpawnerData* spawner, const Wave* wave);
    Async<> SpawnGroup(Group group);
    Async<Ref<Unit>> SpawnUnit(Group group);
    void Enlist(Ref<Unit> unit, const Group& group);
    void Dress(Unit& unit, const UnitsSpawnData& data) const;
    Async<> ShowMotionDirection(int spawnerId);
    void OnUnitDeadHandler(Ref<Unit> unit);
    /// Also cancels the run when it finds the battle over.
    bool CheckStillRunning();
    Ref<Transform> SpawnPoint(int spawnerId) const;
    Ref<MovementPath> Path(int spawnerId) const;
    Vector3 PathPoint(int spawnerId, std::size_t index) const;

    std::shared_ptr<AddressableInstantiateContract<DirectionArrowInstance>> _directionArrowInstance;
    std::vector<Ref<EnemiesSpawnPoint>> _enemiesSpawnPoints; // both by spawner id
    std::vector<Ref<MovementPath>> _movementPaths;

    std::shared_ptr<SpawnConfig> _spawnConfig;
    std::vector<Ref<Unit>> _spawnedUnits;
    CancellationSource _cancellationTokenSource;
    int _priority = 0; // of the next enemy
    int _enemiesLeft = 0;
    int _totalEnemies = 0;

    Ref<LevelsManager> _levelsManager;
    Ref<UnitsFactory> _unitsFactory;
    Ref<EventsManager> _eventsManager;
    Ref<AssetsManager> _assetsManager;
    Ref<GameplayManager> _gameplayManager;
    Ref<EnemiesHealthMultipliers> _enemiesHealthMultipliers;
};

} // namespace game
