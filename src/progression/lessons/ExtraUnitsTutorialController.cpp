/*
 * Looks for a card in the hand that the board can take and has the player drag it there with time
 * stopped. Added cards, merges and killed blockers lead to a search while no stage is active;
 * during a stage, a merge or a replacement counts as the player's move and completes the lesson. A
 * stage whose move has become impossible withdraws without unsubscribing, so a later event can
 * offer another card.
 */
#include "progression/lessons/ExtraUnitsTutorialController.h"

#include "battle/board/DragController.h"
#include "battle/events/GameEvents.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsManager.h"
#include "progression/tutorial/TutorialStepAnchor.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/hud/HandLayout.h"
#include "screens/tutorial/TutorialGameplayScreen.h"

namespace game {
namespace {

using Self = ExtraUnitsTutorialController;

constexpr int kCardLevel = 1;

} // namespace

REGISTER_TYPES(ExtraUnitsTutorialController);

void ExtraUnitsTutorialController::Describe(TypeBuilder<ExtraUnitsTutorialController>& type)
{
    type.Field("_dragController", &Self::_dragController);
}

void ExtraUnitsTutorialController::Construct(UnitsManager& unitsManager)
{
    _unitsManager = &unitsManager;
}

void ExtraUnitsTutorialController::StartListening()
{
    _eventsManager->Subscribe<ExtraUnitAddedEvent>(this, &Self::ExtraUnitAddedEventHandler);
    _eventsManager->Subscribe<UnitMergedEvent>(this, &Self::UnitMergedEventHandler);
    _eventsManager->Subscribe<UnitReplacedEvent>(this, &Self::UnitReplacedEventHandler);
    _eventsManager->Subscribe<BlockerKilledEvent>(this, &Self::CellsChangedHandler);
}

void ExtraUnitsTutorialController::StopListening()
{
    _eventsManager->Unsubscribe<ExtraUnitAddedEvent>(this, &Self::ExtraUnitAddedEventHandler);
    _eventsManager->Unsubscribe<UnitMergedEvent>(this, &Self::UnitMergedEventHandler);
    _eventsManager->Unsubscribe<UnitReplacedEvent>(this, &Self::UnitReplacedEventHandler);
    _eventsManager->Unsubscribe<BlockerKilledEvent>(this, &Self::CellsChangedHandler);
}

void ExtraUnitsTutorialController::ExtraUnitAddedEventHandler(const ExtraUnitAddedEvent& event)
{
    // Ids stay on the list after their card has been played, and MayHoldCard sorts out the spent
    // ones.
    _extraUnitsIds.push_back(event.unitId);
    CellsChangedHandler();
}

void ExtraUnitsTutorialController::UnitMergedEventHandler()
{
    if (_isActiveStage)
        CompleteTutorial();
    else
        CheckCellsAvailability();
}

void ExtraUnitsTutorialController::UnitReplacedEventHandler()
{
    if (_isActiveStage)
        CompleteTutorial();
}

void ExtraUnitsTutorialController::CellsChangedHandler()
{
    if (!_isActiveStage)
        CheckCellsAvailability();
}

void ExtraUnitsTutorialController::CheckCellsAvailability()
{
    for (const std::string& unitId : _extraUnitsIds) {
        // The oldest card with a move wins, and returning at once keeps a second stage from
        // starting in the same pass.
        if (const std::optional<Move> move = MayHoldCard(unitId) ? FindMove(unitId) : std::nullopt)
            return ActivateTutorialCells(*move).Forget();
    }
}

auto ExtraUnitsTutorialController::FindMove(const std::string& unitId) const -> std::optional<Move>
{
    // Free cells come first; a merge is tried only when the unit's pattern fits nowhere.
    if (CellList free = _cellsController->GetEmptyCells(PatternOf(*_unitsManager->GetUnitData(unitId))); !free.empty())
        return Move{unitId, std::move(free), false};
    for (const Ref<Cell>& cell : _cellsController->Cells()) {
        if (CellsController::IsMergable(unitId, kCardLevel, cell))
            return Move{unitId, CellsOf(*cell->GetUnit()), true};
    }
    return std::nullopt;
}

bool ExtraUnitsTutorialController::MayHoldCard(std::string_view unitId) const
{
    const Ref<GameplayScreen> hud = ShownHud();
    // The hand cannot be read while the HUD is hidden, so the card gets the benefit of the doubt.
    // IsPossible asks again after WaitForTurn, which returns only with the HUD shown.
    return !hud || hud->GetHandLayout()->FindCard(unitId);
}

bool ExtraUnitsTutorialController::IsPossible(const Move& move) const
{
    const auto takesCard = [&move](const Ref<Cell>& cell) {
        return move.isMerge ? CellsController::IsMergable(move.unitId, kCardLevel, cell) : cell->IsEmpty();
    };
    // If three free cells were listed and one has been filled since, the move no longer counts as
    // possible, even though two remain.
    return MayHoldCard(move.unitId) && std::ranges::all_of(move.targetCells, takesCard);
}

Async<> ExtraUnitsTutorialController::ActivateTutorialCells(Move move)
{
    // Set before the waits, so that events arriving meanwhile do not start a second stage.
    SetActiveStage(true);
    co_await ShowOverlay(kOverHud);
    co_await WaitForTurn(_startDelay);

    if (IsPossible(move)) {
        co_await DisablePause();
        StopTime();
        _overlay->ShowExtraUnit(move.unitId, move.targetCells, move.isMerge);
        // A card choice that was already on its way may still fill the place.
        co_await WaitUntil([&] { return ShownHud() && !IsPossible(move); }, LessonToken());
    }
    // Reached when the move is gone, before or during the demonstration; a completed lesson
    // cancels the wait through End instead. Because the wait also asks for the HUD, Withdraw does
    // not restart time behind an open card choice.
    SetActiveStage(false);
    Withdraw();
}

void ExtraUnitsTutorialController::SetActiveStage(bool value)
{
    _isActiveStage = value;
    _dragController->SetFieldDrag(!value);
}

void ExtraUnitsTutorialController::CompleteTutorial()
{
    _completeAnchor->Complete();
    SetActiveStage(false);
    End();
}

} // namespace game
