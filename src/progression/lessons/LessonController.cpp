/*
 * Holds what the lessons share: entering and leaving a battle, waiting for a suitable moment, and
 * borrowing time, the pause button and cells. Enabling a lesson subscribes it to the battle's
 * start and end and calls Begin; the battle's end or disabling leads through End to StopListening
 * and Withdraw. The overlay, the HUD and the hold on time are noted in fields that are reset on
 * return, so ending twice does no harm to them. Cells are different: a lesson returns them itself
 * through RestoreBoard or PutBack.
 */
#include "progression/lessons/LessonController.h"

#include "battle/board/CellsController.h"
#include "battle/units/Unit.h"
#include "progression/tutorial/TutorialStepAnchor.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/tutorial/TutorialGameplayScreen.h"

namespace game {
namespace {

constexpr float kSettlingTime = 0.5f; // for a new unit to land and the hand of cards to be dealt

} // namespace

REGISTER_TYPES(LessonController, LaterLessonController);

void LessonController::Describe(TypeBuilder<LessonController>& type)
{
    type.Field("_cellsController", &LessonController::_cellsController);
}

void LessonController::Construct(EventsManager& eventsManager, UiManager& uiManager, GameplayManager& gameplayManager)
{
    _eventsManager = &eventsManager;
    _uiManager = &uiManager;
    _gameplayManager = &gameplayManager;
}

void LessonController::Withdraw()
{
    GiveBack();
    if (const Ref<TutorialGameplayScreen> overlay = std::exchange(_overlay, nullptr)) {
        overlay->Clear();
        _uiManager->HideUiElement(overlay);
    }
}

void LessonController::End()
{
    StopListening();
    Withdraw();
}

void LessonController::Finish()
{
    StopListening();
    GiveBack();
}

void LessonController::GiveBack()
{
    // Waiting scripts are stopped first, so they do not go on to take time or the pause button
    // again.
    _waits.Restart();
    EnablePause();
    // Another screen, such as a card choice, may be what holds time, and setting the scale to 1
    // would start the battle behind it.
    if (_holdsTime)
        ResumeTime();
}

Ref<GameplayScreen> LessonController::ShownHud() const
{
    return _uiManager->GetUiElement<GameplayScreen>();
}

Async<> LessonController::WaitForTurn(float seconds)
{
    const CancellationToken token = LessonToken();
    co_await Delay(seconds, token);
    // If a card choice is open after a delay of 1.1 seconds, the loop waits another 0.5 seconds of
    // game time before it looks again, so the battle can settle once the choice has closed. With
    // nothing in the way it adds no wait.
    while (Time::Scale() == 0 || !ShownHud())
        co_await Delay(kSettlingTime, token);
}

Async<> LessonController::ShowOverlay(int layer)
{
    const CancellationToken token = LessonToken();
    const Ref<TutorialGameplayScreen> overlay = co_await _uiManager->ShowUiElement<TutorialGameplayScreen>(layer);
    // Withdraw cannot hide an overlay that is still being shown, because _overlay is not set yet.
    // The token taken before the wait tells the script to hide it itself.
    if (token.IsCancelled())
        _uiManager->HideUiElement(overlay);
    co_await EndIfCancelled(token);
    _overlay = overlay;
}

Async<> LessonController::DisablePause()
{
    if (!ShownHud())
        co_await WaitUntil([this] { return ShownHud() != nullptr; }, LessonToken());
    // Remembered so that EnablePause acts on the very screen whose button was turned off, even if
    // that HUD is hidden by then.
    _gameplayScreen = ShownHud();
    _gameplayScreen->DisablePause();
}

void LessonController::EnablePause()
{
    if (const Ref<GameplayScreen> hud = std::exchange(_gameplayScreen, nullptr))
        hud->EnablePause();
}

void LessonController::StopTime()
{
    _holdsTime = true;
    Time::SetScale(0);
}

void LessonController::ResumeTime()
{
    _holdsTime = false;
    Time::SetScale(1);
}

bool LessonController::CanMerge(Ref<Unit> moving, Ref<Unit> target)
{
    const auto isStanding = [](Ref<DraggableUnit> unit) { return unit && !unit->IsDead() && !CellsOf(*unit).empty(); };
    const Ref<DraggableUnit> from = Cast<DraggableUnit>(moving);
    const Ref<DraggableUnit> to = Cast<DraggableUnit>(target);
    // The order matters: front needs a target that still has cells, which isStanding has checked
    // by then.
    return isStanding(from) && isStanding(to) && CellsController::IsMergable(from, CellsOf(*to).front());
}

void LessonController::NarrowBoard(Ref<Unit> moving, Ref<Unit> target)
{
    const CellList& board = _cellsController->Cells();
    // Walks a copy, because TakeOut changes the controller's list. Both units must be non-null, or
    // empty cells would match them. Given the moving unit, the target, a third unit and an empty
    // cell, the cells of the last two are removed, the target's is switched off but stays listed
    // as a place to drop on, and the moving unit's is left as it was.
    for (const Ref<Cell>& cell : CellList(board.rbegin(), board.rend())) {
        const Ref<Unit> unit = cell->GetUnit();
        if (unit == target) {
            cell->SetIsActive(false);
            _targetCells.push_back(cell);
        } else if (unit != moving) {
            TakeOut(cell);
        }
    }
}

void LessonController::TakeOut(Ref<Cell> cell)
{
    cell->SetIsActive(false);
    _cellsController->RemoveCell(cell);
    _removedCells.push_back(cell);
}

void LessonController::PutBack(Ref<Cell> cell)
{
    // A cell that was merely switched off is still on the board, and adding it again would list it
    // twice.
    if (std::erase(_removedCells, cell) > 0)
        _cellsController->AddCell(cell);
    cell->SetIsActive(true);
}

void LessonController::RestoreBoard()
{
    // The braces copy _removedCells, so PutBack can erase from the field while the loop reads the
    // copy.
    for (const CellList& cells : {_removedCells, std::exchange(_targetCells, {})}) {
        for (const Ref<Cell>& cell : cells)
            PutBack(cell);
    }
}

void LessonController::KeepPauseOff()
{
    if (_gameplayScreen)
        _gameplayScreen->DisablePause();
}

void LessonController::OnEnable()
{
    _gameplayManager->OnGameplayStarted.Subscribe(this, &LessonController::KeepPauseOff);
    _gameplayManager->OnGameplayEnded.Subscribe(this, &LessonController::End);
    Begin();
}

void LessonController::OnDisable()
{
    _gameplayManager->OnGameplayStarted.Unsubscribe(this, &LessonController::KeepPauseOff);
    _gameplayManager->OnGameplayEnded.Unsubscribe(this, &LessonController::End);
    End();
}

LaterLessonController::LaterLessonController(std::string sequenceId, float startDelay)
    : _startDelay(startDelay), _sequenceId(std::move(sequenceId))
{}

void LaterLessonController::Describe(TypeBuilder<LaterLessonController>& type)
{
    type.Field("_completeAnchor", &LaterLessonController::_completeAnchor)
        .Field("_startDelay", &LaterLessonController::_startDelay);
}

void LaterLessonController::Construct(TutorialManager& tutorialManager, Container& container)
{
    _tutorialManager = &tutorialManager;
    container.Inject(_completeAnchor);
    // The anchor gets its dependencies before it is activated.
    _completeAnchor->Activate();
}

void LaterLessonController::Begin()
{
    // A sequence completed earlier leaves the lesson without listeners, though End still calls
    // StopListening on it.
    if (!_tutorialManager->IsTutorialSequenceCompleted(_sequenceId))
        StartListening();
}

} // namespace game
