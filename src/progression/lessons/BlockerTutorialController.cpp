/*
 * Has the player choose a blocker soon after the first hero or turret appears on a field that
 * starts with one. The spawn event leads to a delay, a search for the nearest living blocker and a
 * stop of time. Choosing that blocker completes the step and lets time run again, and its death
 * ends the lesson. The stages are linked by _blocker: the choice is compared with it, and the
 * death subscription is removed through it.
 */
#include "progression/lessons/BlockerTutorialController.h"

#include "battle/board/DragController.h"
#include "battle/events/GameEvents.h"
#include "battle/field/BlockerSelectionController.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "progression/tutorial/TutorialStepAnchor.h"
#include "screens/tutorial/TutorialGameplayScreen.h"

namespace game {
namespace {

constexpr std::string_view kBlockerId = "Blocker";

bool StartsBlocked(const Ref<Cell>& cell)
{
    return cell->HaveInitialUnit() && cell->InitialUnitId() == kBlockerId;
}

bool IsLivingBlocker(Ref<HostableUnit> unit)
{
    return unit && unit->Id() == kBlockerId && !unit->IsDead();
}

bool IsHeroOrTurret(const Unit& unit)
{
    return unit.ContainAttribute<ParametersTag, HeroTypeAttribute>() ||
           unit.ContainAttribute<ParametersTag, TurretTypeAttribute>();
}

} // namespace

REGISTER_TYPES(BlockerTutorialController);

void BlockerTutorialController::Describe(TypeBuilder<BlockerTutorialController>& type)
{
    type.Field("_blockerSelectionController", &BlockerTutorialController::_blockerSelectionController)
        .Field("_dragController", &BlockerTutorialController::_dragController);
}

void BlockerTutorialController::StartListening()
{
    if (std::ranges::any_of(_cellsController->Cells(), StartsBlocked))
        _eventsManager->Subscribe<UnitSpawnedEvent>(this, &BlockerTutorialController::UnitSpawnedEventHandler);
}

void BlockerTutorialController::StopListening()
{
    _eventsManager->Unsubscribe<UnitSpawnedEvent>(this, &BlockerTutorialController::UnitSpawnedEventHandler);
    _eventsManager->Unsubscribe<BlockerSetEvent>(this, &BlockerTutorialController::BlockerSetHandler);
    // The exchange empties the field, so a second call, such as the one on disabling after the
    // blocker's death, finds nothing to unsubscribe.
    if (const Ref<HostableUnit> blocker = std::exchange(_blocker, nullptr))
        blocker->OnDead.Unsubscribe(this, &BlockerTutorialController::OnBlockerDeadHandler);
}

// The event is taken by value because its unit is read again after a wait, when a reference to the
// caller's event could be gone.
Async<> BlockerTutorialController::UnitSpawnedEventHandler(UnitSpawnedEvent event)
{
    if (!IsHeroOrTurret(*event.unit))
        co_return;
    // Later heroes and turrets must not start a second run during the delay.
    _eventsManager->Unsubscribe<UnitSpawnedEvent>(this, &BlockerTutorialController::UnitSpawnedEventHandler);
    _blockerSelectionController->GetGameObject()->SetActive(false);
    co_await WaitForTurn(_startDelay);
    _blockerSelectionController->GetGameObject()->SetActive(true);

    _blocker = NearestBlocker(event.unit->GetTransform()->Position());
    if (!_blocker)
        co_return;
    // From now on, so that a shot already in the air cannot leave time stopped with nothing to tap.
    _blocker->OnDead.Subscribe(this, &BlockerTutorialController::OnBlockerDeadHandler);
    co_await ShowOverlay(kUnderHud);
    co_await DisablePause();

    _dragController->DisableDragging();
    StopTime();
    _overlay->ShowBlocker(_blocker);
    _eventsManager->Subscribe<BlockerSetEvent>(this, &BlockerTutorialController::BlockerSetHandler);
}

Ref<HostableUnit> BlockerTutorialController::NearestBlocker(Vector3 position) const
{
    CellList cells = _cellsController->Cells();
    // The list is a copy, so erasing from it leaves the board alone. Empty cells go as well, since
    // their unit is null.
    std::erase_if(cells, [](const Ref<Cell>& cell) { return !IsLivingBlocker(cell->GetUnit()); });
    const auto distance = [position](const Ref<Cell>& cell) { return Distance(cell->Position(), position); };
    // std::ranges::min needs at least one element, hence the check before it. With blockers 3 and
    // 5 away, the one at 3 is returned.
    return cells.empty() ? nullptr : std::ranges::min(cells, {}, distance)->GetUnit();
}

void BlockerTutorialController::BlockerSetHandler(const BlockerSetEvent& event)
{
    if (event.hostableUnit != _blocker)
        return;
    _eventsManager->Unsubscribe<BlockerSetEvent>(this, &BlockerTutorialController::BlockerSetHandler);
    _overlay->StopBlocker();
    _overlay->ShowMask();
    // The step is completed at the choice, not at the death, so it counts even if the battle ends
    // while the blocker still stands.
    _completeAnchor->Complete();
    _dragController->SetEnabled(true);
    EnablePause();
    ResumeTime();
}

void BlockerTutorialController::OnBlockerDeadHandler()
{
    // The blocker can die before it is tapped, while dragging is still off. End also cancels a
    // pending ShowOverlay, so the spawn handler does not go on to stop time.
    _dragController->SetEnabled(true);
    End();
}

} // namespace game
