/*
 * Keeps each canvas at the place, size and scale its mode asks for, and tells the interface system
 * which canvases are enabled. Changing the mode or camera, or enabling the canvas, fits it at
 * once. World canvases at most turn towards a camera, while an outermost screen canvas is resized
 * and placed over the screen or in front of its camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/InterfaceSystem.h"

namespace engine {
namespace {

// The same turn as the rectangle's own world pose gives, without working out the rest of that pose: a canvas on a unit
// goes stale each time the unit moves, and nothing else may need its pose before the next move.
Quaternion WorldRotation(const RectTransform& rect)
{
    const Ref<Transform> parent = rect.Parent();
    return parent ? parent->Rotation() * rect.LocalRotation() : rect.LocalRotation();
}

} // namespace

REGISTER_TYPES(Canvas);

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Field("_mode", &Canvas::_mode)
        .Field("_camera", &Canvas::_camera)
        .Field("_planeDistance", &Canvas::_planeDistance)
        .Field("_sortOrder", &Canvas::_sortOrder)
        .Field("_facesCamera", &Canvas::_facesCamera)
        .Field("_pressableInWorld", &Canvas::_pressableInWorld)
        .Shorthand("_mode");
}

Ref<Canvas> Canvas::RootOf(const Transform& transform)
{
    Ref<Canvas> root;
    // Does not stop at the first match: each canvas further up replaces the one found before, so
    // the outermost remains.
    for (Ref<const Transform> node = &transform; node; node = node->Parent())
        if (const Ref<Canvas> canvas = node->GetComponent<Canvas>())
            root = canvas;
    return root;
}

void Canvas::SetMode(CanvasMode mode)
{
    _mode = mode;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera)
{
    _camera = camera;
    Fit();
}

Camera* Canvas::EventCamera() const
{
    if (IsOverlay())
        return nullptr;
    return (_camera ? _camera : Ref<Camera>(Camera::Main())).Get();
}

bool Canvas::IsSeenBy(const Camera* camera) const
{
    // A null camera stands for the overlay pass, so overlays match only null and other canvases
    // only a real camera.
    if (IsOverlay() || !camera)
        return IsOverlay() && !camera;
    return _mode == CanvasMode::World ? camera->CullingMask().Contains(GetGameObject()->Layer())
                                      : _camera.Get() == camera;
}

float Canvas::ScaleFactorFor(Vector2 screenSize)
{
    // The smaller ratio wins, so the canvas covers at least the reference size. A screen of 1080
    // by 2400 gives ratios 1 and 1.25, hence a factor of 1 and a canvas of 1080 by 2400.
    const Vector2 scales = screenSize / kReferenceSize;
    return std::min(scales.x, scales.y);
}

void Canvas::Fit()
{
    Fit(Camera::Main());
}

void Canvas::Fit(const Camera* mainCamera)
{
    RectTransform& rect = OwnRect();
    if (_mode == CanvasMode::World) {
        // A canvas that does not face the camera gets none here; otherwise its own camera goes
        // before the main one.
        const Camera* camera = !_facesCamera ? nullptr : _camera ? _camera.Get() : mainCamera;
        if (camera && !Approximately(WorldRotation(rect), camera->GetTransform()->Rotation()))
            rect.SetRotation(camera->GetTransform()->Rotation());
        return;
    }
    // An inner canvas is left as it is, since only the outermost one is fitted to the screen.
    if (RootOf(rect) != this)
        return;

    // The size goes first, as the camera case below divides by the new height.
    rect.SetSize(ScreenSize() / ScaleFactor());
    if (IsOverlay()) {
        Place({ScreenSize() * 0.5f, 0}, kIdentity, ScaleFactor());
        return;
    }
    // There is a camera here: without one, this mode counts as overlay and has returned above.
    const Transform& eye = *_camera->GetTransform();
    Place(eye.Position() + eye.Forward() * _planeDistance, eye.Rotation(),
          _camera->HalfExtentsAt(_planeDistance).y * 2 / rect.Size().y);
}

void Canvas::Awake()
{
    _rect = &GetRectTransform();
    // Lets walks over the rectangles find this canvas without a component search.
    _rect->Parts().canvas = this;
}

void Canvas::OnEnable()
{
    GetSystem<InterfaceSystem>().Add(*this);
    Fit();
}

void Canvas::OnDisable()
{
    GetSystem<InterfaceSystem>().Remove(*this);
}

Vector2 Canvas::ScreenSize() const
{
    // At least one pixel each way, so that the scale factor never becomes zero and can be divided
    // by.
    return glm::max(_mode == CanvasMode::Camera && _camera ? _camera->PixelSize() : Screen::Size(), 1);
}

// Writes only what differs, since each write makes the whole screen work out its place again.
void Canvas::Place(Vector3 position, Quaternion rotation, float unitSize)
{
    RectTransform& rect = OwnRect();
    if (!Approximately(rect.Position(), position))
        rect.SetPosition(position);
    if (!Approximately(rect.Rotation(), rotation))
        rect.SetRotation(rotation);
    if (rect.LocalScale() != Vector3(unitSize))
        rect.SetLocalScale(Vector3(unitSize));
}

} // namespace engine
