#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Frustum.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;

/// What a camera wipes before it draws: everything, or only the depth, to draw over the cameras before it.
enum class ClearMode { Color, Depth };

/// Looks along its transform's forward axis and draws what it sees to the screen or into a texture.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);
    /// The first enabled camera marked `_main`, if any.
    static Camera* Main();

    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    void SetClipRange(float nearClip, float farClip);

    /// Cameras draw from the lowest depth to the highest.
    float GetDepth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    ClearMode GetClearMode() const { return _clearMode; }
    void SetClearMode(ClearMode mode) { _clearMode = mode; }
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }

    Vector2Int PixelSize() const;
    float Aspect() const;
    /// Half the width and height of the view at a distance in front of the camera.
    Vector2 HalfExtentsAt(float distance) const;
    View GetView() const;
    Frustum GetFrustum() const;

    /// The camera's pose, lens and size as they are now, to project many points without asking for each again.
    struct Projection {
        Vector3 position;
        Quaternion inverseRotation;
        bool isOrthographic = false;
        float halfHeight = 0; // orthographic; in perspective, at a distance of one
        float aspect = 1;
        Vector3 pixelScale{1}; // the pixel size, and 1 for the distance

        Vector2 HalfExtentsAt(float distance) const;
        Vector3 WorldToViewportPoint(const Vector3& point) const;
        Vector3 WorldToScreenPoint(const Vector3& point) const { return WorldToViewportPoint(point) * pixelScale; }
    };
    Projection GetProjection() const;

    /// Viewport points run from 0 to 1 and screen points are pixels; z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& point) const { return GetProjection().WorldToViewportPoint(point); }
    Vector3 WorldToScreenPoint(const Vector3& point) const { return GetProjection().WorldToScreenPoint(point); }
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

private:
    /// A projection without the pose.
    Projection Lens() const;

    void OnEnable() override;
    void OnDisable() override;

    bool _main = false;
    bool _orthographic = true;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearClip = 0.3f;
    float _farClip = 200;
    float _depth = 0;
    LayerMask _cullingMask = LayerMask::All();
    ClearMode _clearMode = ClearMode::Color;
    Color _backgroundColor{0, 0, 0, 1};
    std::shared_ptr<RenderTexture> _targetTexture;
};

} // namespace engine
