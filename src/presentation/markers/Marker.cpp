/*
 * Moves and turns a marker in each LateUpdate to follow the point its visibility handler checks.
 * PinnedPosition projects that point to pixels and holds it between the bounds of Dimensions, and
 * PointingAngles turns the result into a rotation when the target is not visible. Nothing moves
 * until both Initialize and SetVisibilityHandler have supplied their parts.
 */
#include "presentation/markers/Marker.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/markers/ScreenLimits.h"

namespace game::Markers {

REGISTER_TYPES(Marker);

void Marker::Describe(TypeBuilder<Marker>& type)
{
    type.Field("_rectTransform", &Marker::_rectTransform)
        .Field("_iconTransform", &Marker::_iconTransform)
        .Field("_iconImage", &Marker::_iconImage)
        .Field("_image", &Marker::_image)
        .Field("_angleWhenVisible", &Marker::_angleWhenVisible)
        .Field("_deltaAngle", &Marker::_deltaAngle);
}

float Marker::GetAngle(Vector3 direction)
{
    if (IsZero(direction))
        return 0;
    // The arc cosine covers 0 to 180 and the sign of y picks the half, so (0, -1) becomes -90. The
    // clamp keeps rounding from pushing the cosine out of range, where acos gives NaN.
    return std::acos(Clamp(direction.x / SqrLength(direction), -1.0f, 1.0f)) * kRadToDeg * Sign(direction.y);
}

void Marker::Initialize(Ref<Camera> camera, std::shared_ptr<IScreenLimits> screenLimits)
{
    _camera = camera;
    // The size is read once here, so a later change of the rect does not move the bounds.
    _dimensions = {_rectTransform->Size(), std::move(screenLimits)};
}

void Marker::SetMarkerColor(Color color)
{
    _image->SetColor(color);
}

void Marker::SetIconActive(bool active)
{
    _iconImage->GetGameObject()->SetActive(active);
}

void Marker::SetIconColor(Color color)
{
    _iconImage->SetColor(color);
}

void Marker::SetIconSprite(std::shared_ptr<Sprite> sprite)
{
    _iconImage->SetSprite(std::move(sprite));
}

void Marker::LateUpdate()
{
    if (!_camera || !_targetVisibilityHandler)
        return;
    const VisibilityState state = _targetVisibilityHandler->GetState();
    const Vector3 position = PinnedPosition(state);
    _rectTransform->SetPosition(position);
    _rectTransform->SetEulerAngles(state == VisibilityState::Visible ? _angleWhenVisible : PointingAngles(position));
    if (_rotateIcon)
        _iconTransform->SetLocalRotation(kIdentity); // it may have been held upright for an earlier target
    else
        _iconTransform->SetRotation(kIdentity);
}

Vector3 Marker::PinnedPosition(VisibilityState state) const
{
    const bool isBehind = state == VisibilityState::BehindCamera;
    const Vector3 target = _targetVisibilityHandler->CheckedPoint()->Position();
    const Vector3 pixel = _camera->WorldToScreenPoint({target.x, target.y, isBehind ? -target.z : target.z});
    const Vector2 min = _dimensions.Min();
    const Vector2 max = _dimensions.Max();
    // A target behind the camera is sent to a side edge: between 50 and 1880, a pixel at 300 goes
    // to 50. A tie goes left.
    const float nearerSide = std::abs(pixel.x - min.x) <= std::abs(pixel.x - max.x) ? min.x : max.x;
    return {isBehind ? nearerSide : Clamp(pixel.x, min.x, max.x), Clamp(pixel.y, min.y, max.y), pixel.z};
}

Vector3 Marker::PointingAngles(Vector2 position) const
{
    const Vector2 outward = Normalized(position - Vector2(Screen::Size()) / 2.0f);
    // The offset suits the artwork: a picture drawn pointing up needs -90 about z, so that a
    // target straight above gives 90 - 90 = 0.
    return _deltaAngle + kForward * GetAngle({outward, 0});
}

Vector2 Marker::Dimensions::Min() const
{
    // Half the image is the least margin: an 80 pixel wide image with an indent of 30 keeps its
    // centre 40 from the edge.
    return glm::max(imageSize / 2.0f, Vector2(screenLimits->LeftIndent(), screenLimits->DownIndent()));
}

Vector2 Marker::Dimensions::Max() const
{
    const Vector2 indents(screenLimits->RightIndent(), screenLimits->UpIndent());
    return Vector2(Screen::Size()) - glm::max(imageSize / 2.0f, indents);
}

} // namespace game::Markers
