/*
 * Feeds example targets to a markers controller and lets one target be steered by input.
 * MarkersWorkshop asks the DataManager for the controller under its key and registers the targets
 * at once if there is one, or from the change handler when one is published later. TargetMovement
 * works on its own, moving its transform on the fixed step.
 */
#include "devtools/samples/MarkersWorkshop.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "frame/data/DataManager.h"
#include "presentation/markers/MarkerTarget.h"
#include "presentation/markers/MarkersController.h"

namespace game {

REGISTER_TYPES(Markers::Test, MarkersWorkshop, TargetMovement);

void Markers::Test::Describe(TypeBuilder<Test>& type)
{
    type.Field("_camera", &Test::_camera)
        .Field("_z", &Test::_z)
        .Field("_viewport", &Test::_viewport)
        .Field("_eye", &Test::_eye);
}

void MarkersWorkshop::Describe(TypeBuilder<MarkersWorkshop>& type)
{
    type.Field("_markersControllerKey", &MarkersWorkshop::_markersControllerKey)
        .Field("_exampleTargets", &MarkersWorkshop::_exampleTargets);
}

void MarkersWorkshop::Construct(DataManager& dataManager)
{
    // One call both fetches the present controller, which may be null, and names the handler for
    // later changes.
    _markersController = dataManager.GetData<Markers::MarkersController>(
        _markersControllerKey, this, &MarkersWorkshop::OnMarkersControllerChangedHandler);
    AddTargets();
}

void MarkersWorkshop::OnMarkersControllerChangedHandler(Ref<Markers::MarkersController> controller)
{
    _markersController = controller;
    // A newly published controller has not been given the targets yet, so the whole list is
    // registered again.
    AddTargets();
}

void MarkersWorkshop::AddTargets()
{
    if (!_markersController)
        return;
    for (const Ref<Markers::MarkerTarget>& target : _exampleTargets)
        _markersController->Register(target);
}

void TargetMovement::Describe(TypeBuilder<TargetMovement>& type)
{
    type.Field("_speed", &TargetMovement::_speed).Field("_transform", &TargetMovement::_transform);
}

void TargetMovement::FixedUpdate()
{
    const Input& input = GetSystem<Input>();
    // The step is not scaled by time: with a _speed of 0.1 and the horizontal axis at 1, x grows
    // by 0.1 on each fixed step. Z stays as it is.
    _transform->SetPosition(_transform->Position() +
                            Vector3(input.Axis("Horizontal"), input.Axis("Vertical"), 0) * _speed);
}

} // namespace game
