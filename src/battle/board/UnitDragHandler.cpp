/*
 * Switches a unit between standing and carried in answer to its drag events. Both directions go
 * through SetCarried, so collider, target scan and range image change together.
 */
#include "battle/board/UnitDragHandler.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/targets/CombatTargetController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_TYPES(UnitDragHandler);

void UnitDragHandler::Describe(TypeBuilder<UnitDragHandler>& type)
{
    type.Field("_draggableUnit", &UnitDragHandler::_draggableUnit)
        .Field("_collider", &UnitDragHandler::_collider)
        .Field("_combatTargetController", &UnitDragHandler::_combatTargetController)
        .Field("_zoneImage", &UnitDragHandler::_zoneImage);
}

void UnitDragHandler::OnEnable()
{
    _draggableUnit->OnBeingDrag.Subscribe(this, &UnitDragHandler::OnPickedUp);
    _draggableUnit->OnEndDrag.Subscribe(this, &UnitDragHandler::OnDropped);
    // Starts from the standing state, so the range image is hidden and the scan is on before any
    // drag.
    OnDropped();
}

void UnitDragHandler::OnDisable()
{
    _draggableUnit->OnBeingDrag.UnsubscribeAll(this);
    _draggableUnit->OnEndDrag.UnsubscribeAll(this);
}

void UnitDragHandler::OnPickedUp()
{
    SetCarried(true);
    // Stopping the scan does not itself let go of a target already held, so that is cleared
    // separately.
    _combatTargetController->SetTarget(nullptr);
    const float range = _draggableUnit->GetValueOr<CharacteristicsTag, AttackDistanceAttribute>();
    RectOf(*_zoneImage).SetSize(Vector2(range));
}

void UnitDragHandler::SetCarried(bool carried)
{
    // With its collider off, the carried unit does not block raycasts meant for the board beneath
    // it.
    _collider->SetEnabled(!carried);
    _combatTargetController->SetScan(!carried);
    _zoneImage->GetGameObject()->SetActive(carried);
}

} // namespace game
