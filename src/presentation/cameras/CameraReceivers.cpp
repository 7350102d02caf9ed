/*
 * Hands a published camera to a canvas and a published transform to a virtual camera. The base
 * calls Receive at injection and again for later updates, so a newer value replaces the target set
 * before.
 */
#include "presentation/cameras/CameraReceivers.h"

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"

namespace game {

REGISTER_TYPES(DataReceiver<Camera>, DataReceiver<Transform>, CameraReceiver, LookPointReceiver);

void CameraReceiver::Describe(TypeBuilder<CameraReceiver>& type)
{
    type.Field("_canvas", &CameraReceiver::_canvas);
}

void CameraReceiver::Receive(Ref<Camera> camera)
{
    _canvas->SetWorldCamera(camera);
}

void LookPointReceiver::Describe(TypeBuilder<LookPointReceiver>& type)
{
    type.Field("_camera", &LookPointReceiver::_camera);
}

void LookPointReceiver::Receive(Ref<Transform> point)
{
    _camera->SetFollow(point);
}

} // namespace game
