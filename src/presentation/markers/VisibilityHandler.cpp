/*
 * Projects one point through the camera and sorts the result into a state, afresh on each GetState
 * call; until Activate has supplied a camera the answer is Inactive.
 */
#include "presentation/markers/VisibilityHandler.h"

#include "engine/render/Camera.h"

namespace game::Markers {

REGISTER_TYPES(VisibilityHandler);

void VisibilityHandler::Describe(TypeBuilder<VisibilityHandler>& type)
{
    type.Field("_checkedPoint", &VisibilityHandler::_checkedPoint);
}

void VisibilityHandler::Activate(Ref<Camera> camera)
{
    _camera = camera;
    _activated = true;
}

VisibilityState VisibilityHandler::GetState() const
{
    if (!_activated || !_camera)
        return VisibilityState::Inactive;
    const Vector3 point = _camera->WorldToViewportPoint(_checkedPoint->Position());
    // Depth is tested first, since a point behind the camera can still project to x and y between
    // 0 and 1.
    if (point.z < 0)
        return VisibilityState::BehindCamera;
    const bool isInView = point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
    return isInView ? VisibilityState::Visible : VisibilityState::Invisible;
}

} // namespace game::Markers
