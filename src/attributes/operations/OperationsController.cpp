/*
 * Passes operations to the attribute controllers of a unit and drives their countdown. A set goes
 * through the immunity check, becomes one info per operation, and each info reaches the
 * controllers whose attribute it targets. Adding an info wakes the per-frame update, which puts
 * itself back to sleep once no timed operation is left. `Construct` has to come before a set is
 * applied by id, because that path looks the set up in the manager.
 */
#include "attributes/operations/OperationsController.h"

#include "attributes/operations/AttributeController.h"
#include "attributes/operations/OperationSetData.h"
#include "attributes/operations/OperationsManager.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(OperationsController);

void OperationsController::Describe(TypeBuilder<OperationsController>& type)
{
    type.Field("_attributable", &OperationsController::_attributable)
        .Field("_isInitializeOnEnable", &OperationsController::_isInitializeOnEnable)
        .Field("_immuneOperationsSets", &OperationsController::_immuneOperationsSets)
        .Field("_attributeControllers", &OperationsController::_attributeControllers);
}

void OperationsController::Construct(OperationsManager& operationsManager)
{
    _operationsManager = &operationsManager;
}

// Belongs before the first operation, since the base is read from the present value, whatever that
// already includes.
void OperationsController::Initialize()
{
    for (const auto& controller : _attributeControllers)
        controller->Initialize(_attributable);
}

void OperationsController::ApplyOperationsSet(const OperationSetData& set, Ref<IAttributable> attributesOrigin)
{
    // Immunity is checked for whole sets here; an info passed straight to `AddOperationInfo` does
    // not go through it.
    if (IsImmuneToOperationsSet(set.Id()))
        return;
    // Infos are made afresh for each application, so every unit counts down its own durations.
    for (const OperationData& operation : set.OperationDatas())
        AddOperationInfo(operation.GetOperationInfo(set.Id(), set.GetSelectionBehavior(), attributesOrigin));
}

void OperationsController::ApplyOperationsSet(std::string_view setId)
{
    // Checked before the lookup, so an id the unit is immune to is skipped quietly even when no
    // such set exists.
    if (IsImmuneToOperationsSet(setId))
        return;
    const std::shared_ptr<OperationSetData> set = _operationsManager->GetOperationSetData(setId);
    if (!set)
        throw Error("There is no operation set \"{}\"", setId);
    // No origin is passed, so amounts and durations that should come from one turn out as 0.
    ApplyOperationsSet(*set);
}

void OperationsController::AddOperationInfo(const std::shared_ptr<OperationInfo>& info)
{
    if (!info)
        throw Error("Operation info is null");
    // Constant operations wake the update too; if nothing timed is in force, the next `Update`
    // goes back to sleep.
    WakeUpdate();
    for (const auto& controller : _attributeControllers) {
        if (controller->Controls(info->Attribute()))
            controller->AddOperationInfo(info);
    }
}

// Every controller is asked, because the operations of one set may target different attributes
// while sharing its id.
void OperationsController::RemoveOperationInfo(std::string_view infoId)
{
    for (const auto& controller : _attributeControllers)
        controller->RemoveOperation(infoId);
}

bool OperationsController::IsImmuneToOperationsSet(std::string_view setId) const
{
    return std::ranges::find(_immuneOperationsSets, setId) != _immuneOperationsSets.end();
}

void OperationsController::OnEnable()
{
    if (_isInitializeOnEnable)
        Initialize();
}

// The countdown runs first and the check for timed operations after it, so the decision to sleep
// rests on what is still in force after this frame.
void OperationsController::Update()
{
    const float deltaTime = Time::DeltaTime();
    for (const auto& controller : _attributeControllers)
        controller->Update(deltaTime);
    // Without timed operations there is nothing to count down until one is added.
    if (std::ranges::none_of(_attributeControllers, &AttributeController::HasTimedOperations))
        SleepUpdate();
}

void OperationsController::Clear()
{
    for (const auto& controller : _attributeControllers)
        controller->Clear();
}

} // namespace game
