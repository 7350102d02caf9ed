/*
 * Holds a battle's steps in four lists, together with the token source that ends the repeating
 * one. The engine's callbacks start and stop the run, and the two event handlers lead to the
 * closing lists. A derived class can replace the base cycle and both endings, but not the start.
 */
#pragma once

#include "battle/flow/IGameplayBehaviour.h"

namespace engine {
class Container;
}

namespace game {

class EventsManager;
class GameplayManager;

/// Runs a battle: the start steps once, the base steps round and round, then the steps of the win or the loss.
class GameplayBehavioursController : public Component {
public:
    static void Describe(TypeBuilder<GameplayBehavioursController>& type);
    void Construct(Container& resolver, EventsManager& eventsManager, GameplayManager& gameplayManager);

    Async<> ExecuteStartBehaviours();
    virtual Async<> ExecuteBaseBehaviours(CancellationToken token);
    // The handlers call this and the loss version without a token, so StopBattle does not cancel
    // the closing steps.
    virtual Async<> ExecuteFinishWinBehaviours(CancellationToken token = {});
    virtual Async<> ExecuteFinishLoseBehaviours(CancellationToken token = {});

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    using Steps = std::vector<std::shared_ptr<IGameplayBehaviour>>;

    Steps AllSteps() const;
    Async<> Run();
    Async<> ExecuteAll(Steps steps, CancellationToken token);
    void GameWonHandler();
    void GameLostHandler();
    void StopBattle();

    Steps _startGameplayBehaviour;
    Steps _baseGameplayBehaviour;
    Steps _finalWinGameplayBehaviour;
    Steps _finalLoseGameplayBehaviour;
    // Its token goes to the base cycle alone.
    CancellationSource _gameplayCancellationTokenSource;
    Ref<EventsManager> _eventsManager;
    Ref<GameplayManager> _gameplayManager;
};

} // namespace game
