#pragma once

#include "engine/math/Geometry.h"

#include <optional>

namespace engine {

/// Where a swept sphere first touches a shape.
struct SweepContact {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

/// A collider's volume in the world: a box, the core, grown by a radius. A sphere's core is a point, a capsule's a
/// line and a box has no radius, so one set of exact tests serves all three.
struct Shape {
    Vector3 center;
    glm::mat3 axes{1.0f};
    Vector3 halfExtents;
    float radius = 0.0f;

    Bounds GetBounds() const { return {center, Reach() * 2.0f}; }
    /// How far the shape reaches from its centre along each axis of the world.
    Vector3 Reach() const
    {
        const glm::mat3 spread(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
        return spread * halfExtents + radius;
    }

    /// The point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;

    bool Overlaps(Vector3 sphereCenter, float sphereRadius) const;
    bool Overlaps(const Shape& other) const;

    /// Moves a sphere along a unit direction. One that touches the shape at its start hits nothing.
    std::optional<SweepContact> Sweep(Vector3 origin, float sphereRadius, Vector3 direction, float maxDistance) const;
};

} // namespace engine
