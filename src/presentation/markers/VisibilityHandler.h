#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
}

namespace game::Markers {

/// Where a point is, as a camera sees it. The values are bits, so that a target can ask for several.
enum class VisibilityState { None = 0, Inactive = 1, Visible = 2, Invisible = 4, BehindCamera = 8 };

constexpr VisibilityState operator|(VisibilityState a, VisibilityState b)
{
    return static_cast<VisibilityState>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Overlaps(VisibilityState a, VisibilityState b)
{
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// Tells whether a marker's target is in view.
class IVisibilityHandler : public virtual Object {
public:
    virtual Ref<Transform> CheckedPoint() const = 0;
    virtual void Activate(Ref<Camera> camera) = 0;
    virtual void Deactivate() = 0;
    virtual VisibilityState GetState() const = 0;
};

/// Tests one point against the camera's view. A point on the very edge is out of it.
class VisibilityHandler : public Component, public IVisibilityHandler {
public:
    static void Describe(TypeBuilder<VisibilityHandler>& type);

    Ref<Transform> CheckedPoint() const override { return _checkedPoint; }
    void Activate(Ref<Camera> camera) override;
    void Deactivate() override { _activated = false; }
    VisibilityState GetState() const override;

private:
    Ref<Transform> _checkedPoint;
    Ref<Camera> _camera;
    bool _activated = false;
};

} // namespace game::Markers
