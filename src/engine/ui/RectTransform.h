#pragma once

#include "engine/animation/IAnimatable.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Spacing.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class ScrollView;

/// The transform of everything in the interface: a rectangle tied to its parent's by anchors. Its local space has its
/// origin at the pivot, and y points up.
class RectTransform final : public Transform, public IAnimatable {
public:
    /// The components that drawing and raycasts look for, which note themselves here as they wake.
    struct KnownParts {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<Mask> mask;
        Ref<ScrollView> scrollView;
    };

    static void Describe(TypeBuilder<RectTransform>& type);

    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    /// What it measures beyond the span of its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    Vector2 Size() const;
    /// Keeps the anchors and the pivot.
    void SetSize(Vector2 size);
    void SetSize(Axis axis, float size);
    /// Ties one axis to a single anchor, with the left or bottom edge `low` away from it.
    void SetSpan(Axis axis, float anchor, float low, float size);

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box around it, in the local space of another transform.
    Rect BoundsIn(const Transform& space) const;
    /// The upright box around it in screen pixels, seen through its canvas's camera.
    Rect ScreenRect() const;
    /// Where a screen point meets its plane. With no camera, world positions are taken to be pixels.
    std::optional<Vector2> ScreenPointToLocal(Vector2 screenPoint, const Camera* camera) const;
    /// The same, through its canvas's camera.
    std::optional<Vector2> ScreenPointToLocal(Vector2 screenPoint) const;

    RectTransform* ParentRect() const { return _parentRect; }
    std::vector<RectTransform*> ActiveChildRects() const;
    KnownParts& Parts() { return _parts; }
    const KnownParts& Parts() const { return _parts; }

private:
    void OnLoaded();
    void OnAnimated() override { OnRectChanged(true); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnRectChanged(bool isResized);
    void MarkLayoutDirty();
    void MarkParentLayoutDirty();
    Vector2 AnchorPoint() const;
    const Camera* CanvasCamera() const;

    Anchors _anchors;
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    RectTransform* _parentRect = nullptr;
    KnownParts _parts;

    // As content writes them; folded into the values above once loaded.
    std::optional<Vector2> _writtenPivot;
    Padding _margins;
};

/// Null for null and for a plain transform.
RectTransform* AsRect(Ref<Transform> transform);
/// The rectangle of a component's object; an error if it has a plain transform.
RectTransform& RectOf(const Component& component);

} // namespace engine
