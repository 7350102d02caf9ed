/*
 * Carries one unit at a time across the board. A press picks a unit off a cell or spawns one from
 * a hand card, and StartDragging then marks what it could merge with or stand on. While the finger
 * is down, Update moves the unit and stores in _drop, _targetUnit and _availableCells what letting
 * go would do. OnPointerUp carries out that stored decision, and EndDragging clears the drag
 * state. The merge, swap and place methods therefore need a current _draggedUnit.
 */
#include "battle/board/DragController.h"

#include "attributes/bag/AttributableIds.h"
#include "battle/board/UnitsMergeManager.h"
#include "battle/events/GameEvents.h"
#include "battle/flow/GameplayManager.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "combat/effects/EffectAttributes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "frame/events/EventsManager.h"
#include "interface/elements/UiManager.h"
#include "interface/pointer/InputManager.h"
#include "screens/hud/ExtraUnitContainer.h"

namespace game {
namespace {

constexpr float kSwapDuration = 0.2f;
// Looking a little left of a cell pairs it with its left-hand neighbour.
constexpr Vector3 kPairingShift{-0.1f, 0, 0};

bool Contains(const CellList& cells, const Ref<Cell>& cell)
{
    return std::ranges::find(cells, cell) != cells.end();
}

bool Covers(const CellList& cells, const CellList& others)
{
    return std::ranges::all_of(others, [&](const Ref<Cell>& cell) { return Contains(cells, cell); });
}

bool CanHold(const CellList& cells, Ref<DraggableUnit> unit)
{
    return std::ranges::all_of(cells, [&](const Ref<Cell>& cell) { return cell->IsEmptyOrHosts(unit); });
}

void Vacate(Ref<DraggableUnit> unit)
{
    for (const Ref<Cell>& cell : CellsOf(*unit)) {
        if (cell->GetUnit() == unit)
            cell->ResetUnit();
    }
}

void Occupy(const CellList& cells, Ref<DraggableUnit> unit)
{
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell)
        (*cell)->SetUnit(unit);
}

/// Ends the drop or swap that the unit may be in the middle of, and gives its transform.
Ref<Transform> Settle(const DraggableUnit& unit)
{
    // Finishing the tween, not just stopping it, puts the unit at its end position, so a pick-up
    // halfway through a slide starts from where the unit belongs.
    KillTweens(unit.GetTransform(), Finish::Yes);
    return unit.GetTransform();
}

// The cells take the unit at once, while its transform still travels for kSwapDuration. Settle
// comes first so that no older tween competes for the position.
void SlideOnto(const CellList& cells, Ref<DraggableUnit> unit)
{
    TweenPosition(Settle(*unit), CellsController::GetAveragePosition(cells), kSwapDuration);
    Occupy(cells, unit);
}

} // namespace

REGISTER_TYPES(DragController);

void DragController::Describe(TypeBuilder<DragController>& type)
{
    type.Field("_unitsController", &DragController::_unitsController)
        .Field("_cellsController", &DragController::_cellsController)
        .Field("_raycastDragMask", &DragController::_raycastDragMask)
        .Field("_dragOffsetZ", &DragController::_dragOffsetZ)
        .Field("_dragOffsetY", &DragController::_dragOffsetY)
        .Field("_slowedTime", &DragController::_slowedTime);
}

void DragController::Construct(InputManager& inputManager, UnitsMergeManager& unitsMergeManager,
                               EventsManager& eventsManager, UiManager& uiManager, GameplayManager& gameplayManager)
{
    _inputManager = &inputManager;
    _unitsMergeManager = &unitsMergeManager;
    _eventsManager = &eventsManager;
    _uiManager = &uiManager;
    _gameplayManager = &gameplayManager;
}

void DragController::ForceEndDragging()
{
    // A screen that a drop itself brings up must not undo that drop.
    if (!_draggedUnit || _isProcessingDrop)
        return;
    ReturnToOldCell();
    EndDragging();
}

void DragController::DisableDragging()
{
    // OnDisable only drops the subscriptions, so the carried unit has to go back before the
    // component is switched off.
    ForceEndDragging();
    SetEnabled(false);
}

Ref<DraggableUnit> DragController::TryGetDraggableUnit(const InputData& inputData) const
{
    const std::optional<RaycastHit> hit = Physics::Raycast(_camera->ScreenPointToRay(inputData.Pointer.Position));
    if (!hit)
        return nullptr;
    if (const Ref<DraggableUnit> unit = hit->collider->GetComponent<DraggableUnit>()) {
        // A turret that has been merged away stands on no cell while it dies.
        const CellList cells = CellsOf(*unit);
        if (!cells.empty() && cells.front()->IsActive())
            return unit;
    }
    const Ref<Cell> cell = _cellsController->GetTouchedCell(hit->point);
    return cell && cell->IsActive() ? Cast<DraggableUnit>(cell->GetUnit()) : nullptr;
}

void DragController::StartDragging(Ref<DraggableUnit> unit)
{
    if (_isDragging)
        return;
    Settle(*unit);
    _draggedUnit = unit;
    _isDragging = true;

    _availableCells = CellsOf(*unit);
    std::erase_if(_availableCells, [](const Ref<Cell>& cell) { return !cell->IsActive(); });
    for (const Ref<Cell>& cell : _availableCells)
        cell->HighlightAvailable();
    unit->BeginDrag();
    MarkMergeTargets();
    MarkFreeTargets();

    // If time is already stopped it stays stopped, and _previousTimeScale keeps the value it had
    // instead of taking 0.
    if (Time::Scale() != 0) {
        _previousTimeScale = Time::Scale();
        Time::SetScale(_slowedTime);
    }
}

void DragController::EndDragging()
{
    if (!_isDragging)
        return;
    _isDragging = false;
    RestoreTimeScale().Forget();

    for (CellList* cells : {&_emptyCells, &_availableCells}) {
        for (const Ref<Cell>& cell : std::exchange(*cells, {}))
            cell->Unhighlight();
    }
    if (const Ref<DraggableUnit> unit = std::exchange(_draggedUnit, nullptr))
        unit->EndDrag();
    if (const Ref<ExtraUnitContainer> card = std::exchange(_extraUnitContainer, nullptr))
        card->Release();
    // Return is the resting value, so a release that comes before any UpdateTarget sends the unit
    // back.
    _drop = Drop::Return;
    _targetUnit = nullptr;

    for (const Ref<Cell>& cell : _cellsController->Cells()) {
        if (const Ref<HostableUnit> unit = cell->GetUnit())
            unit->RemoveAttribute<EffectsTag, MergeAvailableAttribute>();
    }
}

// Uses up the dragged unit: the target gets the operation set listed for the dragged unit's id and
// level. The lookup throws when the table has none, and does so before any cell is vacated.
void DragController::MergeUnit()
{
    const int level = _draggedUnit->GetAttribute<VariablesTag, LevelAttribute>()->Value();
    _targetUnit->ApplyOperationsSet(_unitsMergeManager->GetMergeStatusData(_draggedUnit->Id(), level));
    Vacate(_draggedUnit);
    _draggedUnit->AddAttribute<EffectsTag, DeathAttribute>();
    _eventsManager->Fire<UnitMergedEvent>();
}

void DragController::SwapUnits()
{
    // Both footprints are copied before the cells change hands; read after Vacate, they would no
    // longer tell where the units stood.
    const CellList ownCells = CellsOf(*_draggedUnit);
    const CellList targetCells = CellsOf(*_targetUnit);
    if (!CanHold(ownCells, _draggedUnit) || !CanHold(targetCells, _targetUnit))
        return ReturnToOldCell();

    Vacate(_draggedUnit);
    Vacate(_targetUnit);
    SlideOnto(targetCells, _draggedUnit);
    SlideOnto(ownCells, _targetUnit);
}

void DragController::PlaceUnitInNewCell()
{
    const CellList cells = _availableCells;
    // Cells that the unit already hosts count as free, so a two-cell unit on A and B may move to B
    // and C, whereas a drop on A and B again, or on an empty list, goes back.
    if (!CanHold(cells, _draggedUnit) || Covers(CellsOf(*_draggedUnit), cells))
        return ReturnToOldCell();

    // Old and new footprints may share a cell, so the old one is cleared before the new one is
    // written.
    Vacate(_draggedUnit);
    _draggedUnit->GetTransform()->SetPosition(CellsController::GetAveragePosition(cells));
    Occupy(cells, _draggedUnit);
    _eventsManager->Fire(UnitReplacedEvent{cells});
}

void DragController::ReturnToOldCell()
{
    // Taking the card out of the field also keeps EndDragging from releasing it after it has been
    // shown again.
    if (const Ref<ExtraUnitContainer> card = std::exchange(_extraUnitContainer, nullptr)) {
        _unitsController->ReturnExtraUnit(_draggedUnit);
        card->Show();
    } else {
        _draggedUnit->GetTransform()->SetPosition(CellsController::GetAveragePosition(CellsOf(*_draggedUnit)));
    }
}

void DragController::OnEnable()
{
    _camera = Camera::Main();
    _fieldDragEnabled = true;
    _inputManager->OnPointerDown.Subscribe(this, &DragController::OnPointerDown);
    _inputManager->OnPointerUp.Subscribe(this, &DragController::OnPointerUp);
    _uiManager->OnShowUIElement.Subscribe(this, &DragController::ForceEndDragging);
    _gameplayManager->OnGameplayEnded.Subscribe(this, &DragController::DisableDragging);
}

void DragController::Update()
{
    const Touch* touch = _draggedUnit ? _inputManager->GetTouch(0) : nullptr;
    if (!touch || !touch->Contact())
        return;
    const Ray ray = _camera->ScreenPointToRay(touch->CurrentPosition());
    if (const std::optional<RaycastHit> hit = Physics::Raycast(ray, kInfinity, _raycastDragMask)) {
        // The unit floats at a fixed height and is shifted in z, but the target is judged at the
        // finger's own point: with the default offsets, a hit at (2, 0, 5) puts the unit at (2, 4,
        // 3.5). A ray that misses leaves both unit and target as they were.
        _draggedUnit->GetTransform()->SetPosition({hit->point.x, _dragOffsetY, hit->point.z - _dragOffsetZ});
        UpdateTarget(hit->point);
    }
}

void DragController::OnDisable()
{
    _inputManager->OnPointerDown.UnsubscribeAll(this);
    _inputManager->OnPointerUp.UnsubscribeAll(this);
    _uiManager->OnShowUIElement.UnsubscribeAll(this);
    _gameplayManager->OnGameplayEnded.UnsubscribeAll(this);
}

void DragController::OnPointerDown(const InputData& inputData)
{
    if (_isDragging || _isProcessingDrop || _isTakingFromHand)
        return;
    if (const Ref<ExtraUnitContainer> card = Cast<ExtraUnitContainer>(inputData.Interactable)) {
        TakeFromHand(card, inputData.Touch).Forget();
    } else if (!inputData.Interactable && _fieldDragEnabled) {
        if (const Ref<DraggableUnit> unit = TryGetDraggableUnit(inputData))
            StartDragging(unit);
    }
}

void DragController::OnPointerUp()
{
    if (!_draggedUnit || _isProcessingDrop)
        return;
    _isProcessingDrop = true;
    // Runs on the way out of every case below. Until then the flag keeps ForceEndDragging and new
    // presses out, even if an event fired by the drop leads back here.
    const Finally end(this, [this] {
        _isProcessingDrop = false;
        EndDragging();
    });
    switch (_drop) {
    case Drop::Merge: return MergeUnit();
    case Drop::Swap: return SwapUnits();
    case Drop::Place: return PlaceUnitInNewCell();
    case Drop::Return: return ReturnToOldCell();
    }
}

Async<> DragController::TakeFromHand(Ref<ExtraUnitContainer> card, const Touch* finger)
{
    _isTakingFromHand = true;
    const Finally arrive(this, [this] { _isTakingFromHand = false; });
    const Ref<DraggableUnit> unit =
        co_await _unitsController->SpawnExtraUnit(IdOf(*Cast<IAttributable>(card->LastData())));

    // The finger can lift while the unit is still spawning, and OnPointerUp ignores that because
    // nothing is dragged yet. This check catches it and hands the unit back.
    if (!finger->Contact() || !IsActiveAndEnabled() || !card->IsActiveAndEnabled()) {
        _unitsController->ReturnExtraUnit(unit);
        co_return;
    }
    _extraUnitContainer = card;
    card->Hide();
    StartDragging(unit);
}

void DragController::MarkMergeTargets()
{
    for (const Ref<Cell>& cell : _cellsController->Cells()) {
        if (CellsController::IsMergable(_draggedUnit, cell))
            cell->GetUnit()->AddAttribute<EffectsTag, MergeAvailableAttribute>();
    }
}

void DragController::MarkFreeTargets()
{
    const PatternType pattern = PatternOf(*_draggedUnit);
    for (const Ref<Cell>& cell : _cellsController->Cells()) {
        // With cells 1 apart, the cell at x = 1 is searched from 0.9, which is 0.9 from the cell
        // at 0 and 1.1 from the one at 2, so the left pair wins. Overlapping pairs can put a cell
        // into _emptyCells more than once.
        const Footprint footprint = _cellsController->GetClosestCells(cell->Position() + kPairingShift, pattern);
        if (footprint.enoughCells && CanHold(footprint.cells, _draggedUnit))
            _emptyCells.insert(_emptyCells.end(), footprint.cells.begin(), footprint.cells.end());
    }
    for (const Ref<Cell>& cell : _emptyCells)
        cell->HighlightEmpty();
}

void DragController::UpdateTarget(Vector3 point)
{
    const Footprint footprint = _cellsController->GetClosestCells(point, PatternOf(*_draggedUnit));
    const CellList previous = _availableCells;
    UpdateDropStatus(footprint);
    // Nothing is repainted while the new cells were all in the old list. An empty list passes
    // Covers too, so it is tested apart; otherwise moving off the board would leave the old
    // highlight on.
    if (!_availableCells.empty() && Covers(previous, _availableCells))
        return;

    for (const Ref<Cell>& cell : previous) {
        if (Contains(_availableCells, cell))
            continue;
        if (Contains(_emptyCells, cell))
            cell->HighlightEmpty();
        else
            cell->Unhighlight();
    }
    for (const Ref<Cell>& cell : _availableCells)
        Highlight(*cell);
}

// Starts from Place or Return and lets an occupant change that. A merge ends the search, while a
// swap found on the first of two cells can still give way to a merge on the second. A unit from
// the hand is not swapped, as it has no cell to give in exchange.
void DragController::UpdateDropStatus(const Footprint& footprint)
{
    _availableCells = footprint.cells;
    _targetUnit = nullptr;
    _drop = footprint.enoughCells && CanHold(footprint.cells, _draggedUnit) ? Drop::Place : Drop::Return;
    if (!footprint.enoughCells)
        return;

    for (const Ref<Cell>& cell : footprint.cells) {
        const Ref<DraggableUnit> other = Cast<DraggableUnit>(cell->GetUnit());
        if (!other || other == _draggedUnit)
            continue;
        const bool merges = other->ContainAttribute<EffectsTag, MergeAvailableAttribute>();
        if (!merges && (_extraUnitContainer || !CellsController::IsSwappable(_draggedUnit, other)))
            continue;
        _drop = merges ? Drop::Merge : Drop::Swap;
        _targetUnit = other;
        // The other unit's whole footprint replaces the cells under the finger, so touching one
        // half of a two-cell unit highlights both.
        _availableCells = CellsOf(*other);
        if (merges)
            return;
    }
}

void DragController::Highlight(Cell& cell) const
{
    switch (_drop) {
    case Drop::Merge: return cell.HighlightMerge();
    case Drop::Swap: return cell.HighlightSwap();
    case Drop::Place: return cell.HighlightAvailable();
    case Drop::Return: return cell.HighlightUnavailable();
    }
}

Async<> DragController::RestoreTimeScale()
{
    // A screen that stopped time during the drag will bring back the slow motion that it found.
    if (Time::Scale() == 0) {
        co_await WaitUntil([] { return Time::Scale() != 0; });
        // Say a drag slows 1 to 0.1, and a screen stops time and ends the drag. Closing the screen
        // brings back 0.1, which the last line turns into 1. Another value is left alone, and a
        // new drag keeps its slow motion until its own end.
        if (_isDragging || Time::Scale() != _slowedTime)
            co_return;
    }
    Time::SetScale(_previousTimeScale);
}

} // namespace game
