/*
 * Keeps a flag that is up from StartGameplay until the battle is won, lost or abandoned, and
 * raises an event at the start and at a decided end.
 */
#include "battle/flow/GameplayManager.h"

#include "battle/events/GameEvents.h"
#include "frame/events/EventsManager.h"
#include "frame/startup/Installer.h"

namespace game {

class GameplayManagerInstaller : public EntryPointInstaller<GameplayManager> {};

REGISTER_TYPES(GameplayManager, GameplayManagerInstaller);

void GameplayManager::Construct(EventsManager& eventsManager)
{
    _eventsManager = &eventsManager;
}

void GameplayManager::Initialize()
{
    _eventsManager->Subscribe<GameLostEvent>(this, &GameplayManager::EndGameplay);
    _eventsManager->Subscribe<GameWonEvent>(this, &GameplayManager::EndGameplay);
}

void GameplayManager::StartGameplay()
{
    _gameplayActive = true;
    OnGameplayStarted.Raise();
}

void GameplayManager::EndGameplay()
{
    // The flag changes before the event is raised, so listeners that read GameplayActive see the
    // new state.
    _gameplayActive = false;
    OnGameplayEnded.Raise();
}

} // namespace game
