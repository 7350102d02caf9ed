/*
 * Lets a battle's steps act on the scene and on the battle's managers. All but the delay are
 * instant: Run makes its calls and returns, and a step that sets off something longer does not
 * wait for it. What they act on comes from described fields or from managers handed to Construct,
 * and has to be there before they run.
 */
#include "battle/steps/SceneSteps.h"

#include "battle/experience/PlayerLevelController.h"
#include "battle/flow/GameplayManager.h"
#include "battle/levels/LevelsManager.h"
#include "battle/waves/EnemiesSpawnController.h"
#include "economy/gacha/GachaManager.h"

namespace game {

REGISTER_TYPES(ActivateSceneObjectsBehaviour, StartGameplayBehaviour, StartSpawnEnemiesBehaviour, LoadGachaBehaviour,
               LevelUpBehaviour, Gameplay::DelayBehaviour);

void ActivateSceneObjectsBehaviour::Describe(TypeBuilder<ActivateSceneObjectsBehaviour>& type)
{
    type.Field("_activate", &ActivateSceneObjectsBehaviour::_activate)
        .Field("_sceneObjects", &ActivateSceneObjectsBehaviour::_sceneObjects);
}

void ActivateSceneObjectsBehaviour::Run()
{
    for (const Ref<GameObject>& object : _sceneObjects)
        object->SetActive(_activate);
}

void StartGameplayBehaviour::Construct(GameplayManager& gameplayManager, LevelsManager& levelsManager)
{
    _gameplayManager = &gameplayManager;
    _levelsManager = &levelsManager;
}

void StartGameplayBehaviour::Run()
{
    // Comes before the start, so that a mark set with SetFirstComplete after an earlier battle is
    // cleared when the new one begins.
    _levelsManager->ResetFirstComplete();
    _gameplayManager->StartGameplay();
}

void StartSpawnEnemiesBehaviour::Describe(TypeBuilder<StartSpawnEnemiesBehaviour>& type)
{
    type.Field("_enemiesSpawnController", &StartSpawnEnemiesBehaviour::_enemiesSpawnController);
}

void StartSpawnEnemiesBehaviour::Run()
{
    // Forget drops the result, so nothing here learns when the spawning ends.
    _enemiesSpawnController->StartSpawn().Forget();
}

void LoadGachaBehaviour::Construct(GachaManager& gachaManager)
{
    _gachaManager = &gachaManager;
}

void LoadGachaBehaviour::Run()
{
    _gachaManager->LoadGacha();
}

void LevelUpBehaviour::Describe(TypeBuilder<LevelUpBehaviour>& type)
{
    type.Field("_playerLevelController", &LevelUpBehaviour::_playerLevelController)
        .Field("_isTutorial", &LevelUpBehaviour::_isTutorial);
}

void LevelUpBehaviour::Run()
{
    _playerLevelController->ForceLevelUp(_isTutorial);
}

void Gameplay::DelayBehaviour::Describe(TypeBuilder<DelayBehaviour>& type)
{
    type.Field("_randomDelay", &DelayBehaviour::_randomDelay)
        .Field("_delay", &DelayBehaviour::_delay)
        .Field("_minDelay", &DelayBehaviour::_minDelay)
        .Field("_maxDelay", &DelayBehaviour::_maxDelay)
        .Shorthand("_delay");
}

Async<bool> Gameplay::DelayBehaviour::Execute(CancellationToken)
{
    // Unscaled, so it also runs out while game time is slowed or stopped. With _randomDelay set,
    // _delay is ignored and a new length is drawn on each run.
    co_await DelayUnscaled(_randomDelay ? Random::Range(_minDelay, _maxDelay) : _delay);
    co_return true;
}

} // namespace game
