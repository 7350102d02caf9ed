#pragma once

#include "engine/Core.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class EventsManager;

/// Knows whether a battle is being fought.
class GameplayManager : public IInitializable {
public:
    void Construct(EventsManager& eventsManager);
    void Initialize() override;

    bool GameplayActive() const { return _gameplayActive; }
    void StartGameplay();
    /// For a battle that is left undecided: no event is raised.
    void AbandonGameplay() { _gameplayActive = false; }

    Event<> OnGameplayStarted;
    /// Raised on every win and every loss.
    Event<> OnGameplayEnded;

private:
    void EndGameplay();

    Ref<EventsManager> _eventsManager;
    bool _gameplayActive = false;
};

} // namespace game
