/*
 * Turns things in two ways: one component adds a steady spin in each `Update`, the other gives its
 * panel the camera's angles plus an offset, on enabling and, with `_rotateOnUpdate`, in each
 * `LateUpdate`.
 */
#include "interface/effects/Rotators.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

REGISTER_TYPES(UiSelfRotator, WorldPanelRotator);

void UiSelfRotator::Describe(TypeBuilder<UiSelfRotator>& type)
{
    type.Field("_rectTransform", &UiSelfRotator::_rectTransform).Field("_rotation", &UiSelfRotator::_rotation);
}

void UiSelfRotator::Update()
{
    // At 90 degrees a second, a frame of 0.02 seconds adds 1.8 degrees.
    _rectTransform->Rotate(_rotation * Time::UnscaledDeltaTime());
}

void WorldPanelRotator::Describe(TypeBuilder<WorldPanelRotator>& type)
{
    type.Field("_canvas", &WorldPanelRotator::_canvas)
        .Field("_rotateOnUpdate", &WorldPanelRotator::_rotateOnUpdate)
        .Field("_offsetRotation", &WorldPanelRotator::_offsetRotation)
        .Field("_freezeRotationZ", &WorldPanelRotator::_freezeRotationZ);
}

void WorldPanelRotator::Rotate()
{
    const Ref<Camera> camera = _canvas->WorldCamera();
    if (!camera)
        return;
    const Ref<Transform> panel = GetTransform();
    const Ref<Transform> parent = panel->Parent();

    Vector3 angles = camera->GetTransform()->EulerAngles();
    // The camera's own roll is replaced, either by zero or by the negated tilt of the parent's up
    // vector. Without a parent, `kUp` is measured against itself, which gives zero too.
    angles.z = _freezeRotationZ ? 0.0f : -SignedAngle(parent ? parent->Up() : kUp, kUp, kForward);
    angles += _offsetRotation;
    // Skipping equal angles spares the transform a write on every frame.
    if (!Approximately(panel->EulerAngles(), angles))
        panel->SetEulerAngles(angles);
}

void WorldPanelRotator::LateUpdate()
{
    if (_rotateOnUpdate)
        Rotate();
}

} // namespace game
