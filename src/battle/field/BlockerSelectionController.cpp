/*
 * Turns pointer presses into the choice of a single blocker, which is held in _activeBlocker and
 * marked by the priority of its target. A press is first filtered, then cast as a ray into the
 * scene, and what it meets either replaces the chosen blocker or clears it. Other code learns of
 * each change through BlockerSetEvent and BlockerRemovedEvent.
 */
#include "battle/field/BlockerSelectionController.h"

#include "battle/board/CellsController.h"
#include "battle/events/GameEvents.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "frame/events/EventsManager.h"
#include "interface/pointer/InputManager.h"
#include "interface/pointer/Interactable.h"

namespace game {
namespace {

constexpr int kChosenPriority = std::numeric_limits<int>::max();
constexpr int kIgnoredPriority = -1;

bool IsBlocker(Ref<HostableUnit> unit)
{
    return unit && unit->ContainAttribute<StaticsTag, BlockerTypeAttribute>();
}

void SetPriority(const HostableUnit& unit, int priority)
{
    unit.GetValueOr<ParametersTag, AttackerAttribute>()->SetPriority(priority);
}

} // namespace

REGISTER_TYPES(BlockerSelectionController);

void BlockerSelectionController::Describe(TypeBuilder<BlockerSelectionController>& type)
{
    type.Field("_cellsController", &BlockerSelectionController::_cellsController)
        .Field("_clickMaxOffset", &BlockerSelectionController::_clickMaxOffset);
}

void BlockerSelectionController::Construct(InputManager& inputManager, EventsManager& eventsManager)
{
    _inputManager = &inputManager;
    _eventsManager = &eventsManager;
}

void BlockerSelectionController::SetBlocker(Ref<HostableUnit> hostable)
{
    // While the component is disabled no blocker can be chosen, though RemoveBlocker still works.
    if (!IsActiveAndEnabled())
        return;
    // The old blocker must go first: if the same one is chosen again, the reverse order would
    // leave it with the ignored priority of -1.
    RemoveBlocker();
    _activeBlocker = hostable;
    SetPriority(*hostable, kChosenPriority);
    _eventsManager->Fire(BlockerSetEvent{hostable});
}

void BlockerSelectionController::RemoveBlocker()
{
    // The field is emptied before the event fires, so a listener that calls RemoveBlocker again
    // finds nothing to do.
    if (const Ref<HostableUnit> blocker = std::exchange(_activeBlocker, nullptr)) {
        SetPriority(*blocker, kIgnoredPriority);
        _eventsManager->Fire(BlockerRemovedEvent{blocker});
    }
}

void BlockerSelectionController::OnEnable()
{
    _camera = Camera::Main();
    _inputManager->OnPointerDown.Subscribe(this, &BlockerSelectionController::OnPointerDownHandler);
}

void BlockerSelectionController::OnDisable()
{
    _inputManager->OnPointerDown.UnsubscribeAll(this);
}

void BlockerSelectionController::OnPointerDownHandler(const InputData& inputData)
{
    // Each axis is divided by its own screen size: 108 pixels sideways on a screen 1080 wide give
    // 0.1.
    const float drift = Length(inputData.Touch->AbsoluteDelta() / Vector2(Screen::Size()));
    // A press on an interactable leaves the current choice as it was, and so does a ray that hits
    // nothing.
    if (drift > _clickMaxOffset || inputData.Interactable)
        return;
    const std::optional<RaycastHit> hit = Physics::Raycast(_camera->ScreenPointToRay(inputData.Pointer.Position));
    if (!hit)
        return;
    if (const Ref<HostableUnit> blocker = FindBlocker(*hit))
        SetBlocker(blocker);
    else
        RemoveBlocker();
}

Ref<HostableUnit> BlockerSelectionController::FindBlocker(const RaycastHit& hit) const
{
    if (const Ref<HostableUnit> unit = hit.collider->GetComponentInParent<HostableUnit>(); IsBlocker(unit))
        return unit;
    // The collider may belong to something else that stands on the blocker's cell, so the cell
    // under the hit point is tried next.
    const Ref<Cell> cell = _cellsController->GetTouchedCell(hit.point);
    return cell && IsBlocker(cell->GetUnit()) ? cell->GetUnit() : nullptr;
}

} // namespace game
