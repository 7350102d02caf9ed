#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

/// A rectangle of ground around its object on which agents may stand. Areas that overlap join into one.
class WalkableArea : public Component {
public:
    static void Describe(TypeBuilder<WalkableArea>& type);

    /// The nearest point of the area that is at least `clearance` from its edge.
    Vector3 ClosestPoint(Vector3 point, float clearance) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector2 _size{10.0f, 10.0f}; // along the object's x and z
};

/// Keeps a walking unit on the walkable areas, sliding along their edges. Where there are none it goes anywhere.
class NavigationAgent : public Component {
public:
    static void Describe(TypeBuilder<NavigationAgent>& type);

    /// For whoever steers the agent: it does not move by itself.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void Warp(Vector3 position);
    void Move(Vector3 offset);

private:
    float _speed = 3.5f;
    float _radius = 0.0f;
};

} // namespace engine
