/*
 * Works out a rectangle's size and position from its anchors, pivot, anchored position, size delta
 * and parent whenever they are asked for, instead of storing the results. A change of size goes
 * through OnRectChanged, which passes it down to stretched children and queues layouts with
 * InterfaceSystem. The parent pointer behind these sums is refreshed in OnParentChanged. World
 * corners feed the bounds and screen boxes, and screen points come back as a ray cast onto the
 * rectangle's plane.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSystem.h"

namespace engine {
namespace {

template <class Projection>
Rect BoxAround(const std::array<Vector3, 4>& corners, Projection project)
{
    // Starts inside out, so the first corner sets both ends.
    Vector2 min(kInfinity);
    Vector2 max(-kInfinity);
    for (const Vector3& corner : corners) {
        const Vector2 point(project(corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

} // namespace

REGISTER_TYPES(RectTransform);

void RectTransform::Describe(TypeBuilder<RectTransform>& type)
{
    type.Field("_anchors", &RectTransform::_anchors)
        .Field("_pivot", &RectTransform::_writtenPivot)
        .Field("_position", &RectTransform::_anchoredPosition)
        .Field("_size", &RectTransform::_sizeDelta)
        .Field("_margins", &RectTransform::_margins)
        .Shorthand("_anchors")
        .AfterLoad(&RectTransform::OnLoaded);
}

void RectTransform::SetAnchors(const Anchors& anchors)
{
    _anchors = anchors;
    OnRectChanged(true);
}

void RectTransform::SetPivot(Vector2 pivot)
{
    // The anchored position stays as it is, so the rectangle shifts around its pivot: at a width
    // of 100 tied to one point, going from 0.5 to 0 moves it 50 to the right. The size does not
    // depend on the pivot.
    _pivot = pivot;
    OnRectChanged(false);
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    if (std::exchange(_anchoredPosition, position) != position)
        MarkMoved();
}

void RectTransform::SetSizeDelta(Vector2 delta)
{
    if (std::exchange(_sizeDelta, delta) != delta)
        OnRectChanged(true);
}

Vector2 RectTransform::Size() const
{
    if (!_parentRect || _anchors.min == _anchors.max)
        return _sizeDelta;
    // In a parent 400 wide, anchors from 0 to 1 with a delta of -20 give 380.
    return _parentRect->Size() * (_anchors.max - _anchors.min) + _sizeDelta;
}

void RectTransform::SetSize(Vector2 size)
{
    SetSize(Horizontal, size.x);
    SetSize(Vertical, size.y);
}

void RectTransform::SetSize(Axis axis, float size)
{
    // Takes off what the anchors already span: 300 wide between anchors 0.25 and 0.75 of a 400
    // wide parent leaves a delta of 100.
    const float span = _parentRect ? _parentRect->Size()[axis] * (_anchors.max - _anchors.min)[axis] : 0;
    Vector2 delta = _sizeDelta;
    delta[axis] = size - span;
    SetSizeDelta(delta);
}

void RectTransform::SetSpan(Axis axis, float anchor, float low, float size)
{
    // Has to be compared before the anchors change, since Size() depends on them.
    const bool isResized = Size()[axis] != size;
    _anchors.min[axis] = _anchors.max[axis] = anchor;
    _sizeDelta[axis] = size;
    // The anchored position leads to the pivot, not the edge: low 10, size 100 and pivot 0.5 give
    // 60.
    _anchoredPosition[axis] = low + size * _pivot[axis];
    OnRectChanged(isResized);
}

Vector3 RectTransform::LocalPosition() const
{
    return {AnchorPoint() + _anchoredPosition, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position)
{
    _anchoredPosition = Vector2(position) - AnchorPoint();
    // Needed for z, which LocalPosition() takes from the base class; x and y come from the
    // anchored position.
    Transform::SetLocalPosition(position);
}

Rect RectTransform::LocalRect() const
{
    const Vector2 size = Size();
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    const Vector2 min = LocalRect().Min();
    const Vector2 max = LocalRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::BoundsIn(const Transform& space) const
{
    return BoxAround(WorldCorners(), [&](Vector3 corner) { return space.InverseTransformPoint(corner); });
}

Rect RectTransform::ScreenRect() const
{
    const Camera* camera = CanvasCamera();
    return BoxAround(WorldCorners(),
                     [&](Vector3 corner) { return camera ? camera->WorldToScreenPoint(corner) : corner; });
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPoint, const Camera* camera) const
{
    const Vector3 scale = WorldScale();
    // A flattened rectangle has no inverse to bring the point back into local space.
    if (scale.x == 0 || scale.y == 0)
        return std::nullopt;
    // Without a camera the ray starts 1000 units before the pivot's depth, at the pixel itself.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray({screenPoint, Position().z - 1000}, kForward);
    const auto distance = Plane::Through(Position(), Forward()).Raycast(ray);
    if (!distance)
        return std::nullopt;
    return Vector2(InverseTransformPoint(ray.PointAt(*distance)));
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPoint) const
{
    return ScreenPointToLocal(screenPoint, CanvasCamera());
}

std::vector<RectTransform*> RectTransform::ActiveChildRects() const
{
    std::vector<RectTransform*> rects;
    for (const auto& child : _gameObject->Children())
        if (RectTransform* rect = child->IsActiveSelf() ? AsRect(child->GetTransform()) : nullptr)
            rects.push_back(rect);
    return rects;
}

// The pivot goes with the anchors unless it is written, and a stretched axis takes margins in place of a size.
void RectTransform::OnLoaded()
{
    _pivot = _writtenPivot.value_or((_anchors.min + _anchors.max) * 0.5f);
    for (const Axis axis : {Horizontal, Vertical}) {
        if (_anchors.min[axis] == _anchors.max[axis])
            continue;
        // Margins of 10 left and 30 right give a delta of -40 and, with the pivot at 0.5, an
        // offset of 10 - 20 = -10. In a parent 400 wide the edges then lie at 10 and 370.
        _sizeDelta[axis] = -_margins.Total()[axis];
        _anchoredPosition[axis] += _margins.Min()[axis] + _sizeDelta[axis] * _pivot[axis];
    }
    OnRectChanged(true);
}

void RectTransform::OnEnable()
{
    // ActiveChildRects() leaves out inactive children, so the parent has to be laid out again when
    // one comes or goes.
    MarkParentLayoutDirty();
}

void RectTransform::OnDisable()
{
    MarkParentLayoutDirty();
}

void RectTransform::OnParentChanged()
{
    // Null under a plain transform; the anchors then count for nothing, and the size is the delta
    // alone.
    _parentRect = AsRect(Parent());
    OnRectChanged(true);
}

void RectTransform::OnChildrenChanged()
{
    MarkLayoutDirty();
}

void RectTransform::OnRectChanged(bool isResized)
{
    MarkMoved();
    if (!isResized)
        return;
    MarkLayoutDirty();
    for (const auto& child : _gameObject->Children()) {
        RectTransform* rect = AsRect(child->GetTransform());
        // A child tied to a single point keeps its size, so the resize goes no deeper there.
        if (rect && rect->_anchors.min != rect->_anchors.max)
            rect->OnRectChanged(true);
    }
}

void RectTransform::MarkLayoutDirty()
{
    if (IsActiveAndEnabled())
        GetSystem<InterfaceSystem>().MarkLayoutDirty(*this);
}

void RectTransform::MarkParentLayoutDirty()
{
    if (_parentRect)
        _parentRect->MarkLayoutDirty();
}

Vector2 RectTransform::AnchorPoint() const
{
    if (!_parentRect)
        return {};
    // Measured from the parent's pivot, the origin of its local space. With both anchors at 1, a
    // parent 400 wide and its pivot at 0.5, this is 200.
    return _parentRect->Size() * (glm::mix(_anchors.min, _anchors.max, _pivot) - _parentRect->_pivot);
}

const Camera* RectTransform::CanvasCamera() const
{
    const Ref<Canvas> canvas = Canvas::RootOf(*this);
    return canvas ? canvas->EventCamera() : nullptr;
}

RectTransform* AsRect(Ref<Transform> transform)
{
    Transform* plain = transform.Get();
    // Comparing exact types is enough because RectTransform is final.
    return plain && typeid(*plain) == typeid(RectTransform) ? static_cast<RectTransform*>(plain) : nullptr;
}

RectTransform& RectOf(const Component& component)
{
    RectTransform* rect = AsRect(component.GetTransform());
    if (!rect)
        throw Error("{} needs a RectTransform", component.GetGameObject()->Path());
    return *rect;
}

} // namespace engine
