/*
 * Widens orthographic cameras to suit the screen's shape, or copies one camera's size to another.
 * The base class does the arithmetic and reaches its camera through Size and SetSize, which the
 * subclasses supply.
 */
#include "presentation/cameras/SizeAdjusters.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"

namespace game {

REGISTER_TYPES(ScaleAdjuster, CameraScaleAdjuster, VirtualCameraScaleAdjuster, OrthographicSizeAdjuster);

void ScaleAdjuster::Describe(TypeBuilder<ScaleAdjuster>& type)
{
    type.Field("_targetAspect", &ScaleAdjuster::_targetAspect);
}

void ScaleAdjuster::OnEnable()
{
    // Must be read before Fit overwrites it. Disabling puts this size back, so enabling again does
    // not widen an already widened view.
    _initialOrthographicSize = Size();
    Fit();
}

void ScaleAdjuster::LateUpdate()
{
    if (Screen::Size() != _fittedScreen)
        Fit();
}

void ScaleAdjuster::Fit()
{
    _fittedScreen = Screen::Size();
    const float aspect = static_cast<float>(_fittedScreen.x) / static_cast<float>(_fittedScreen.y);
    // Scales from the initial size, so repeated fits do not add up. With a target of 0.5625, a
    // 1080 by 2400 screen has aspect 0.45 and ratio 1.25, so size 5 becomes 6.25. A wider screen
    // is held at 1.
    SetSize(_initialOrthographicSize * std::max(_targetAspect / aspect, 1.0f));
}

void CameraScaleAdjuster::Describe(TypeBuilder<CameraScaleAdjuster>& type)
{
    type.Field("_camera", &CameraScaleAdjuster::_camera);
}

float CameraScaleAdjuster::Size() const
{
    return _camera->OrthographicSize();
}

void CameraScaleAdjuster::SetSize(float size)
{
    _camera->SetOrthographicSize(size);
}

void VirtualCameraScaleAdjuster::Describe(TypeBuilder<VirtualCameraScaleAdjuster>& type)
{
    type.Field("_virtualCamera", &VirtualCameraScaleAdjuster::_virtualCamera);
}

float VirtualCameraScaleAdjuster::Size() const
{
    return _virtualCamera->OrthographicSize();
}

void VirtualCameraScaleAdjuster::SetSize(float size)
{
    _virtualCamera->SetOrthographicSize(size);
}

void OrthographicSizeAdjuster::Describe(TypeBuilder<OrthographicSizeAdjuster>& type)
{
    type.Field("_parentCamera", &OrthographicSizeAdjuster::_parentCamera)
        .Field("_camera", &OrthographicSizeAdjuster::_camera);
}

void OrthographicSizeAdjuster::LateUpdate()
{
    _camera->SetOrthographicSize(_parentCamera->OrthographicSize());
}

} // namespace game
