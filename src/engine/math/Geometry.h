#pragma once

#include "engine/math/Quaternion.h"

#include <optional>

namespace engine {

/// An upright rectangle, measured from its bottom left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }

    /// The right and top edges are outside, so that neighbours never share a point.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// The area the two share; it has no size when they are apart.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A half-line. Its direction is of unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box aligned with the axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// The aligned box around this one once it has been moved by the matrix.
    Bounds Transformed(const Matrix4& matrix) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    bool operator==(const Bounds&) const = default;
};

/// The points p for which Dot(normal, p) + distance is zero.
struct Plane {
    Vector3 normal = kUp;
    float distance = 0.0f;

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side the normal points to.
    float SignedDistance(Vector3 point) const { return Dot(normal, point) + distance; }
    Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }
    /// How far along the ray the plane is met; nothing when the ray is parallel or points away.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace engine
