/*
 * Turns a transform to face the way a camera faces, so that it stays parallel to the view. The
 * handler takes both the camera found at construction and later changes.
 */
#include "presentation/cameras/CameraLooker.h"

#include "engine/render/Camera.h"
#include "frame/data/DataManager.h"

namespace game {

REGISTER_TYPES(CameraLooker);

void CameraLooker::Describe(TypeBuilder<CameraLooker>& type)
{
    type.Field("_cameraKey", &CameraLooker::_cameraKey).Field("_transform", &CameraLooker::_transform);
}

void CameraLooker::Construct(DataManager& dataManager)
{
    OnCameraChangedHandler(dataManager.GetData<Camera>(_cameraKey, this, &CameraLooker::OnCameraChangedHandler));
}

void CameraLooker::LateUpdate()
{
    // Without a camera the transform keeps its last direction.
    if (_cameraTransform)
        _transform->SetForward(_cameraTransform->Forward());
}

void CameraLooker::OnCameraChangedHandler(Ref<Camera> camera)
{
    _cameraTransform = camera ? camera->GetTransform() : nullptr;
}

} // namespace game
