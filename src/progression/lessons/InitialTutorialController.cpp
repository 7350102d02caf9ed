/*
 * Runs the first battle as a chain in which each stage sets up the next. The opening steps play,
 * the camera changes its size and a level-up is executed; from then on spawn, merge and
 * replacement events carry the script forward. The first unit opens the battle, the second brings
 * a merge with time stopped, and that merge brings a move to a given cell. Cells taken off the
 * board for the merge stay off during the move, except the two that it needs, and completion
 * restores the rest.
 */
#include "progression/lessons/InitialTutorialController.h"

#include "battle/board/DragController.h"
#include "battle/events/GameEvents.h"
#include "battle/experience/PlayerLevelController.h"
#include "battle/spawning/UnitsController.h"
#include "battle/steps/SceneSteps.h"
#include "battle/units/Unit.h"
#include "engine/render/VirtualCamera.h"
#include "progression/tutorial/TutorialStepAnchor.h"
#include "screens/tutorial/TutorialGameplayScreen.h"

namespace game {

REGISTER_TYPES(InitialTutorialController);

void InitialTutorialController::Describe(TypeBuilder<InitialTutorialController>& type)
{
    using Self = InitialTutorialController;
    type.Field("_tutorialStepAnchor", &Self::_tutorialStepAnchor)
        .Field("_startCamera", &Self::_startCamera)
        .Field("_dragMoveFromCell", &Self::_dragMoveFromCell)
        .Field("_dragMoveTargetCell", &Self::_dragMoveTargetCell)
        .Field("_gameplayObjects", &Self::_gameplayObjects)
        .Field("_playerLevelController", &Self::_playerLevelController)
        .Field("_dragController", &Self::_dragController)
        .Field("_unitsController", &Self::_unitsController)
        .Field("_gameplayBehaviours", &Self::_gameplayBehaviours)
        .Field("_levelUpBehaviour", &Self::_levelUpBehaviour)
        .Field("_firstDelay", &Self::_firstDelay)
        .Field("_ortoSizeDifference", &Self::_ortoSizeDifference)
        .Field("_ortoDuration", &Self::_ortoDuration)
        .Field("_levelUpDelay", &Self::_levelUpDelay)
        .Field("_mergeDragDelay", &Self::_mergeDragDelay)
        .Field("_slimeMoveDelay", &Self::_slimeMoveDelay);
}

void InitialTutorialController::Construct(Container& container)
{
    _resolver = &container;
    container.Inject(_tutorialStepAnchor);
}

void InitialTutorialController::StopListening()
{
    // The lesson can be stopped at any stage, so this also covers subscriptions that a later stage
    // would have made.
    _eventsManager->Unsubscribe<UnitReplacedEvent>(this, &InitialTutorialController::UnitReplacedEventHandler);
    _eventsManager->Unsubscribe<UnitSpawnedEvent>(this, &InitialTutorialController::UnitSpawnedEventHandler);
    _eventsManager->Unsubscribe<UnitMergedEvent>(this, &InitialTutorialController::UnitMergedEventHandler);
}

Async<> InitialTutorialController::PlayOpening()
{
    // Taken before the steps, because a token asked for after a withdrawal would belong to the
    // next round of waits. The steps are given no token, so the check after each one is what ends
    // a cancelled script.
    const CancellationToken token = LessonToken();
    _startCamera->GetGameObject()->SetActive(true);
    _dragController->SetEnabled(false);
    for (const auto& step : _gameplayBehaviours) {
        _resolver->Inject(step);
        step->Initialize();
        co_await step->Execute();
        co_await EndIfCancelled(token);
    }
    _eventsManager->Fire<WaveStartedEvent>();

    co_await ShowInitialTutorial();
    _overlay->ShowTutorialText();
    StartGameplay();
    co_await ShowFirstGacha();
    // Listening starts after the level-up has been executed, so a unit that spawns earlier leads
    // to no stage.
    _eventsManager->Subscribe<UnitSpawnedEvent>(this, &InitialTutorialController::UnitSpawnedEventHandler);
    _eventsManager->Subscribe<UnitMergedEvent>(this, &InitialTutorialController::UnitMergedEventHandler);
}

Async<> InitialTutorialController::ShowInitialTutorial()
{
    co_await ShowOverlay(kUnderHud);
    co_await Delay(_firstDelay, LessonToken());
    // The difference is added to the current size: 8 with a difference of -2 ends at 6, while a
    // positive one widens the view.
    co_await TweenProperty(_startCamera, &VirtualCamera::OrthographicSize, &VirtualCamera::SetOrthographicSize,
                           _startCamera->OrthographicSize() + _ortoSizeDifference, _ortoDuration)
        .WithCancellation(LessonToken());
    co_await _overlay->ShowDefend();
}

void InitialTutorialController::StartGameplay()
{
    _startCamera->SetEnabled(false);
}

Async<> InitialTutorialController::ShowFirstGacha()
{
    co_await Delay(_levelUpDelay, LessonToken());
    _playerLevelController->SetTutorialLevelUp();
    _resolver->Inject(_levelUpBehaviour);
    co_await _levelUpBehaviour->Execute();
}

Async<> InitialTutorialController::UnitSpawnedEventHandler()
{
    // With one unit listed the battle opens; with two the merge begins, which reads entries 0 and
    // 1 and so needs both.
    return _unitsController->SpawnedUnits().size() < 2 ? OpenBattle() : ShowMergeTutorial();
}

Async<> InitialTutorialController::OpenBattle()
{
    for (const Ref<GameObject>& object : _gameplayObjects)
        object->SetActive(true);
    co_await DisablePause();
    _eventsManager->Fire<WaveStartedEvent>();
}

Async<> InitialTutorialController::ShowMergeTutorial()
{
    // A third unit must not start the merge stage again.
    _eventsManager->Unsubscribe<UnitSpawnedEvent>(this, &InitialTutorialController::UnitSpawnedEventHandler);
    co_await WaitForTurn(_mergeDragDelay);
    co_await DisablePause();

    const Ref<Unit> target = _unitsController->SpawnedUnits().at(0);
    const Ref<Unit> moving = _unitsController->SpawnedUnits().at(1);
    StopTime();
    // Noted while the unit still stands there, because the merge handler has to take this cell out
    // after the unit has left it.
    _movableUnitCell = CellsOf(*Cast<HostableUnit>(moving)).at(0);
    NarrowBoard(moving, target);
    _overlay->ShowMergeDrag(moving, target);
    // Dragging has been off since the opening and comes back only now that the board allows a
    // single move.
    _dragController->SetEnabled(true);
}

void InitialTutorialController::UnitMergedEventHandler()
{
    _eventsManager->Unsubscribe<UnitMergedEvent>(this, &InitialTutorialController::UnitMergedEventHandler);
    _overlay->StopMergeDrag();
    _dragController->SetEnabled(false);
    // NarrowBoard left this cell on the board for the moving unit. Without its removal it would be
    // a second free place in the move stage.
    TakeOut(_movableUnitCell);
    // Time has to run before the next stage, since WaitForTurn holds for as long as the time scale
    // is 0.
    ResumeTime();
    ShowDragMoveTutorial().Forget();
}

Async<> InitialTutorialController::ShowDragMoveTutorial()
{
    _eventsManager->Subscribe<UnitReplacedEvent>(this, &InitialTutorialController::UnitReplacedEventHandler);
    // A cell that held the merge target never left the board, so PutBack merely switches it on;
    // one that NarrowBoard took out is added to the board again as well.
    PutBack(_dragMoveFromCell);
    PutBack(_dragMoveTargetCell);
    co_await WaitForTurn(_slimeMoveDelay);
    co_await DisablePause();

    _dragController->SetEnabled(true);
    StopTime();
    _overlay->ShowDragMove(_dragMoveFromCell, _dragMoveTargetCell);

    // A card may put a new unit on the one free cell, and then there is no move left to make.
    co_await WaitUntil([this] { return !_dragMoveTargetCell->IsEmpty() && ShownHud(); }, LessonToken());
    // Either this wait or UnitReplacedEventHandler gets to the end first. Finish then unsubscribes
    // the handler and cancels the wait, so the lesson is not completed twice.
    CompleteTutorial();
}

void InitialTutorialController::UnitReplacedEventHandler(const UnitReplacedEvent& event)
{
    // A unit can cover several cells, so it is enough that the target is among its new ones. A
    // move elsewhere leaves the lesson running.
    if (std::ranges::count(event.newCells, _dragMoveTargetCell) > 0)
        CompleteTutorial();
}

void InitialTutorialController::CompleteTutorial()
{
    _overlay->StopMoveDrag();
    RestoreBoard();
    // Finish, unlike End, leaves the overlay up; it is hidden when the battle ends or the
    // component is disabled.
    Finish();
    _tutorialStepAnchor->Complete();
}

} // namespace game
