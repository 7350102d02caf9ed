#pragma once

#include "engine/ui/InterfaceComponent.h"

namespace engine {

class Camera;

enum class CanvasMode {
    /// Fills the view of its camera; without one it overlays the screen.
    Camera,
    /// Keeps its own place and size, as on a unit.
    World,
    /// Lies over everything, and its world positions are screen pixels.
    Overlay
};

/// The root of a piece of interface. One inside another only lifts its part out of the masks and the drawing order.
class Canvas : public InterfaceComponent {
public:
    /// A canvas that fills the screen is never smaller than this either way.
    static constexpr Vector2 kReferenceSize{1080, 1920};

    static void Describe(TypeBuilder<Canvas>& type);
    /// The outermost canvas at or above an object, if any.
    static Ref<Canvas> RootOf(const Transform& transform);

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);
    Ref<Camera> WorldCamera() const { return _camera; }
    void SetWorldCamera(Ref<Camera> camera);
    /// Higher is in front. That of an inner canvas counts from the one around it.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    bool IsOverlay() const { return _mode == CanvasMode::Overlay || (_mode == CanvasMode::Camera && !_camera); }
    bool TakesPresses() const { return _mode != CanvasMode::World || _pressableInWorld; }
    /// The camera through which it is touched; none for an overlay.
    Camera* EventCamera() const;
    bool IsSeenBy(const Camera* camera) const;
    /// Screen pixels to a unit of a canvas that fills the screen.
    float ScaleFactor() const { return ScaleFactorFor(ScreenSize()); }
    /// The same for a screen of this many pixels.
    static float ScaleFactorFor(Vector2 screenSize);

    /// Follows the camera and the shape of the screen. The interface does this every frame.
    void Fit();
    /// The same with the main camera at hand, as the interface finds it once for all its canvases.
    void Fit(const Camera* mainCamera);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Vector2 ScreenSize() const;
    void Place(Vector3 position, Quaternion rotation, float unitSize);
    RectTransform& OwnRect() const { return _rect ? *_rect : GetRectTransform(); }

    CanvasMode _mode = CanvasMode::Camera;
    Ref<Camera> _camera;
    float _planeDistance = 10;
    int _sortOrder = 0;
    bool _facesCamera = false;
    bool _pressableInWorld = false;
    RectTransform* _rect = nullptr; // found on waking, as every frame's fit needs it
};

} // namespace engine
