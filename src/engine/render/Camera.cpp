/*
 * Turns a transform and lens settings into views, frustums and conversions between world, viewport
 * and screen points. Viewport points run from 0 to 1 across the target, screen points are in its
 * pixels, and z is in both cases the distance along the viewing axis. `Lens` supplies the extents
 * behind the point conversions, while enabling and disabling enters the camera into the
 * `RenderSystem` list that `Main` searches.
 */
#include "engine/render/Camera.h"

#include "engine/Core.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

REGISTER_TYPES(Camera);

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Field("_main", &Camera::_main)
        .Field("_orthographic", &Camera::_orthographic)
        .Field("_orthographicSize", &Camera::_orthographicSize)
        .Field("_fieldOfView", &Camera::_fieldOfView)
        .Field("_nearClip", &Camera::_nearClip)
        .Field("_farClip", &Camera::_farClip)
        .Field("_depth", &Camera::_depth)
        .Field("_cullingMask", &Camera::_cullingMask)
        .Field("_clearMode", &Camera::_clearMode)
        .Field("_backgroundColor", &Camera::_backgroundColor);
}

// Takes the first match in the order of the render system's list, or null if there is none. A
// camera enters that list in `OnEnable`.
Camera* Camera::Main()
{
    const std::vector<Camera*>& cameras = GetSystem<RenderSystem>().Cameras();
    const auto found = std::ranges::find_if(cameras, &Camera::IsMain);
    return found != cameras.end() ? *found : nullptr;
}

void Camera::SetClipRange(float nearClip, float farClip)
{
    _nearClip = nearClip;
    _farClip = farClip;
}

Vector2Int Camera::PixelSize() const
{
    return _targetTexture ? Vector2Int(_targetTexture->Width(), _targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const
{
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Vector2 Camera::HalfExtentsAt(float distance) const
{
    return Lens().HalfExtentsAt(distance);
}

// A snapshot that converts points without asking the camera again; it does not follow later moves.
// The conjugate is the inverse only because rotations are unit quaternions.
Camera::Projection Camera::GetProjection() const
{
    Projection projection = Lens();
    projection.position = GetTransform()->Position();
    projection.inverseRotation = glm::conjugate(GetTransform()->Rotation());
    return projection;
}

Camera::Projection Camera::Lens() const
{
    const Vector2Int pixels = PixelSize();
    const Vector2 size = pixels;
    // `halfHeight` is in world units for an orthographic camera, but per unit of distance for a
    // perspective one: 60 degrees gives about 0.577, hence 5.77 at distance 10. Position and
    // rotation are left for `GetProjection` to fill.
    return {.isOrthographic = _orthographic,
            .halfHeight = _orthographic ? _orthographicSize : std::tan(_fieldOfView * kDegToRad / 2),
            .aspect = size.x / size.y,
            .pixelScale = Vector3(pixels, 1)};
}

Vector2 Camera::Projection::HalfExtentsAt(float distance) const
{
    const float height = isOrthographic ? halfHeight : distance * halfHeight;
    return {height * aspect, height};
}

Vector3 Camera::Projection::WorldToViewportPoint(const Vector3& point) const
{
    const Vector3 local = inverseRotation * (point - position);
    const Vector2 halfExtents = HalfExtentsAt(local.z);
    // A perspective camera has no extent at distance 0, so such a point lands in the centre
    // instead of dividing by zero. Behind the camera the extents turn negative and mirror the
    // point, so callers need to look at the sign of z.
    const Vector2 fromCenter = halfExtents.y == 0 ? Vector2() : Vector2(local) / halfExtents;
    return {fromCenter * 0.5f + 0.5f, local.z};
}

View Camera::GetView() const
{
    const Vector3 position = GetTransform()->Position();
    const Quaternion rotation = GetTransform()->Rotation();
    // An orthographic extent ignores the distance, so 0 serves as well as any.
    return _orthographic ? View::Orthographic(position, rotation, HalfExtentsAt(0), _nearClip, _farClip)
                         : View::Perspective(position, rotation, _fieldOfView, Aspect(), _nearClip, _farClip);
}

Frustum Camera::GetFrustum() const
{
    return Frustum::Of(GetView().ViewProjection());
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const
{
    // The reverse of `WorldToViewportPoint`: 0..1 becomes -1..1, then scales with the extents at
    // that distance.
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfExtentsAt(point.z), point.z);
    return GetTransform()->Position() + GetTransform()->TransformDirection(local);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const
{
    // Dividing z by 1 keeps it a distance.
    return ViewportToWorldPoint(point / Vector3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vector2 point) const
{
    // Both ends are converted, so the ray suits either projection. The difference spans from the
    // near to the far plane and is not normalised here.
    const Vector3 start = ViewportToWorldPoint({point, _nearClip});
    return {start, ViewportToWorldPoint({point, _farClip}) - start};
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    return ViewportPointToRay(point / Vector2(PixelSize()));
}

void Camera::OnEnable()
{
    GetSystem<RenderSystem>().Add(*this);
}

void Camera::OnDisable()
{
    GetSystem<RenderSystem>().Remove(*this);
}

} // namespace engine
