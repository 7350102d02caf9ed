/*
 * Takes a battle from its first step to its outcome. Start launches Run, which initializes every
 * step, plays the start list and then repeats the base list until the token is cancelled. A win or
 * a loss arrives as an event, stops that cycle and launches its own closing list. Disabling the
 * component stops the cycle too, and then releases the steps.
 */
#include "battle/flow/GameplayBehavioursController.h"

#include "battle/events/GameEvents.h"
#include "battle/flow/GameplayManager.h"
#include "engine/inject/Container.h"
#include "frame/events/EventsManager.h"

namespace game {

REGISTER_TYPES(GameplayBehavioursController);

void GameplayBehavioursController::Describe(TypeBuilder<GameplayBehavioursController>& type)
{
    using Self = GameplayBehavioursController;
    type.Field("_startGameplayBehaviour", &Self::_startGameplayBehaviour)
        .Field("_baseGameplayBehaviour", &Self::_baseGameplayBehaviour)
        .Field("_finalWinGameplayBehaviour", &Self::_finalWinGameplayBehaviour)
        .Field("_finalLoseGameplayBehaviour", &Self::_finalLoseGameplayBehaviour);
}

void GameplayBehavioursController::Construct(Container& resolver, EventsManager& eventsManager,
                                             GameplayManager& gameplayManager)
{
    // The steps are plain shared objects, so their dependencies are injected here, before Run
    // initializes them.
    for (const auto& step : AllSteps())
        resolver.Inject(step);
    _eventsManager = &eventsManager;
    _gameplayManager = &gameplayManager;
}

Async<> GameplayBehavioursController::ExecuteStartBehaviours()
{
    for (const auto& step : _startGameplayBehaviour) {
        if (!co_await step->Execute())
            break;
    }
}

Async<> GameplayBehavioursController::ExecuteBaseBehaviours(CancellationToken token)
{
    while (!_baseGameplayBehaviour.empty()) {
        const std::int64_t firstFrame = Time::FrameCount();
        for (const auto& step : _baseGameplayBehaviour) {
            // The token is checked before each step: a battle stopped during the second of three
            // steps never begins the third. A step that is already running has to heed the token
            // itself.
            if (token.IsCancelled())
                co_return;
            // The result is dropped, so false does not cut the cycle short as it does the start.
            co_await step->Execute(token);
        }
        // A cycle in which nothing waits would never let the frame end.
        if (Time::FrameCount() == firstFrame)
            co_await NextFrame();
    }
}

Async<> GameplayBehavioursController::ExecuteFinishWinBehaviours(CancellationToken token)
{
    return ExecuteAll(_finalWinGameplayBehaviour, token);
}

Async<> GameplayBehavioursController::ExecuteFinishLoseBehaviours(CancellationToken token)
{
    return ExecuteAll(_finalLoseGameplayBehaviour, token);
}

void GameplayBehavioursController::OnEnable()
{
    _eventsManager->Subscribe<GameLostEvent>(this, &GameplayBehavioursController::GameLostHandler);
    _eventsManager->Subscribe<GameWonEvent>(this, &GameplayBehavioursController::GameWonHandler);
}

void GameplayBehavioursController::Start()
{
    Run().Forget();
}

void GameplayBehavioursController::OnDisable()
{
    _gameplayManager->AbandonGameplay();
    // Cancelling comes before the release, so that the cycle begins no further step on released
    // ones.
    StopBattle();
    for (const auto& step : AllSteps())
        step->Release();
}

GameplayBehavioursController::Steps GameplayBehavioursController::AllSteps() const
{
    // The copy shares the step objects, not clones of them. A step that stands in two lists
    // appears twice, and is initialized and released twice.
    Steps all = _startGameplayBehaviour;
    for (const Steps* steps : {&_baseGameplayBehaviour, &_finalWinGameplayBehaviour, &_finalLoseGameplayBehaviour})
        all.insert(all.end(), steps->begin(), steps->end());
    return all;
}

Async<> GameplayBehavioursController::Run()
{
    for (const auto& step : AllSteps())
        step->Initialize();
    // A cancelled start still leads on to the base cycle, which returns at its first check if the
    // battle has been decided meanwhile.
    co_await ExecuteStartBehaviours().SuppressCancellation();
    co_await ExecuteBaseBehaviours(_gameplayCancellationTokenSource.Token());
}

// The list is taken by value because the coroutine can outlive the call that started it.
Async<> GameplayBehavioursController::ExecuteAll(Steps steps, CancellationToken token)
{
    for (const auto& step : steps)
        co_await step->Execute(token);
}

void GameplayBehavioursController::GameWonHandler()
{
    StopBattle();
    ExecuteFinishWinBehaviours().Forget();
}

void GameplayBehavioursController::GameLostHandler()
{
    StopBattle();
    ExecuteFinishLoseBehaviours().Forget();
}

// Unsubscribing makes the first outcome final: a loss reported after a win starts no closing
// steps. OnDisable calls this again after a decided battle.
void GameplayBehavioursController::StopBattle()
{
    _eventsManager->Unsubscribe<GameLostEvent>(this, &GameplayBehavioursController::GameLostHandler);
    _eventsManager->Unsubscribe<GameWonEvent>(this, &GameplayBehavioursController::GameWonHandler);
    _gameplayCancellationTokenSource.Cancel();
}

} // namespace game
