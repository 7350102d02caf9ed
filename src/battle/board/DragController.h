#pragma once

#include "battle/board/CellsController.h"
#include "engine/math/LayerMask.h"

namespace engine {
class Camera;
}

namespace game {

class EventsManager;
class ExtraUnitContainer;
class GameplayManager;
class InputManager;
class Touch;
class UiManager;
class UnitsController;
class UnitsMergeManager;
struct InputData;

/// Lets the player carry a unit from the board or the hand, in slow motion, and merge, swap or place it.
class DragController : public Component {
public:
    static void Describe(TypeBuilder<DragController>& type);
    void Construct(InputManager& inputManager, UnitsMergeManager& unitsMergeManager, EventsManager& eventsManager,
                   UiManager& uiManager, GameplayManager& gameplayManager);

    /// Whether units can be picked up from the board; those in the hand always can.
    void SetFieldDrag(bool value) { _fieldDragEnabled = value; }
    bool IsDragging() const { return _isDragging; }

    /// Sends the carried unit back where it came from.
    void ForceEndDragging();
    void DisableDragging();

    /// Null when the press is on nothing that can be picked up.
    Ref<DraggableUnit> TryGetDraggableUnit(const InputData& inputData) const;
    void StartDragging(Ref<DraggableUnit> unit);
    void EndDragging();

    void MergeUnit();
    void SwapUnits();
    void PlaceUnitInNewCell();
    void ReturnToOldCell();

private:
    /// What letting go would do.
    enum class Drop { Return, Place, Swap, Merge };

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(const InputData& inputData);
    void OnPointerUp();
    Async<> TakeFromHand(Ref<ExtraUnitContainer> card, const Touch* finger);
    void MarkMergeTargets();
    void MarkFreeTargets();
    void UpdateTarget(Vector3 point);
    void UpdateDropStatus(const Footprint& footprint);
    void Highlight(Cell& cell) const;
    Async<> RestoreTimeScale();

    Ref<UnitsController> _unitsController;
    Ref<CellsController> _cellsController;
    LayerMask _raycastDragMask;
    float _dragOffsetZ = 1.5f;
    float _dragOffsetY = 4;
    float _slowedTime = 0.1f;

    Ref<Camera> _camera;
    Ref<InputManager> _inputManager;
    Ref<EventsManager> _eventsManager;
    Ref<UnitsMergeManager> _unitsMergeManager;
    Ref<UiManager> _uiManager;
    Ref<GameplayManager> _gameplayManager;

    Ref<DraggableUnit> _draggedUnit;
    Ref<ExtraUnitContainer> _extraUnitContainer; // the hand card that the drag started from
    CellList _availableCells;                    // under the finger
    CellList _emptyCells;                        // marked as free at the start
    Drop _drop = Drop::Return;
    Ref<DraggableUnit> _targetUnit; // of a merge or a swap
    bool _fieldDragEnabled = true;
    bool _isTakingFromHand = false;
    bool _isDragging = false;
    bool _isProcessingDrop = false;
    float _previousTimeScale = 1;
};

} // namespace game
