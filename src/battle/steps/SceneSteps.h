#pragma once

#include "battle/flow/IGameplayBehaviour.h"

// The battle steps that act on the scene.
namespace game {

class EnemiesSpawnController;
class GachaManager;
class GameplayManager;
class LevelsManager;
class PlayerLevelController;

/// Switches scene objects on or off.
class ActivateSceneObjectsBehaviour : public InstantGameplayBehaviour {
public:
    static void Describe(TypeBuilder<ActivateSceneObjectsBehaviour>& type);

private:
    void Run() override;

    bool _activate = false;
    std::vector<Ref<GameObject>> _sceneObjects;
};

/// Makes the battle active.
class StartGameplayBehaviour : public InstantGameplayBehaviour {
public:
    void Construct(GameplayManager& gameplayManager, LevelsManager& levelsManager);

private:
    void Run() override;

    Ref<GameplayManager> _gameplayManager;
    Ref<LevelsManager> _levelsManager;
};

/// Sets the waves going, without waiting for them.
class StartSpawnEnemiesBehaviour : public InstantGameplayBehaviour {
public:
    static void Describe(TypeBuilder<StartSpawnEnemiesBehaviour>& type);

private:
    void Run() override;

    Ref<EnemiesSpawnController> _enemiesSpawnController;
};

/// Rebuilds the battle's card pool.
class LoadGachaBehaviour : public InstantGameplayBehaviour {
public:
    void Construct(GachaManager& gachaManager);

private:
    void Run() override;

    Ref<GachaManager> _gachaManager;
};

/// Gives a free level-up, with its card draw.
class LevelUpBehaviour : public InstantGameplayBehaviour {
public:
    static void Describe(TypeBuilder<LevelUpBehaviour>& type);

private:
    void Run() override;

    Ref<PlayerLevelController> _playerLevelController;
    bool _isTutorial = false;
};

namespace Gameplay {

/// Waits for a fixed or a random stretch of real time.
class DelayBehaviour : public IGameplayBehaviour {
public:
    static void Describe(TypeBuilder<DelayBehaviour>& type);
    Async<bool> Execute(CancellationToken token = {}) override;

private:
    bool _randomDelay = false;
    float _delay = 0;
    float _minDelay = 0;
    float _maxDelay = 0;
};

} // namespace Gameplay

} // namespace game
