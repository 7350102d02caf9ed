#pragma once

#include "engine/async/Async.h"
#include "engine/scene/Component.h"
#include "frame/data/DataProvider.h"

namespace game {

class EnemiesSpawnController;
class EventsManager;
class GameplayManager;
class LevelUpConfig;
class LevelsManager;
class Unit;
class UnitsManager;

/// Turns kills into experience, and experience into level-ups that each ask for a card draw.
class PlayerLevelController : public Component {
public:
    static void Describe(TypeBuilder<PlayerLevelController>& type);
    void Construct(LevelsManager& levelsManager, EventsManager& eventsManager, UnitsManager& unitsManager,
                   GameplayManager& gameplayManager);

    int CurrentPlayerLevel() const { return _currentPlayerLevel; }

    /// Counts only while the battle is active.
    void AddExperience(int experience);
    /// One level-up at once, which leaves the experience as it is.
    void ForceLevelUp(bool isTutorial);
    /// Makes the next level-up by experience ask for the tutorial's draw.
    void SetTutorialLevelUp() { _isTutorialLevelUp = true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Async<> OnUnitDieHandler(Ref<Unit> unit);

    Ref<EnemiesSpawnController> _enemiesSpawnController;
    float _suicideDelay = 0.5f; // seconds for which a self-destructed enemy's experience is held back
    EventsManager* _eventsManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    UnitsManager* _unitsManager = nullptr;
    GameplayManager* _gameplayManager = nullptr;
    std::shared_ptr<LevelUpConfig> _levelUpConfig;
    int _currentPlayerLevel = 0;
    int _experience = 0;
    bool _isTutorialLevelUp = false;
};

class PlayerLevelControllerProvider : public DataProvider<PlayerLevelController> {};

} // namespace game
