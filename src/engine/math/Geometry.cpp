/*
 * Answers containment, overlap, nearest-point and ray questions for rectangles, boxes and planes.
 * Rect leaves its right and top edges outside while Bounds counts its faces as inside, so touching
 * boxes intersect but touching rectangles don't overlap. A point is tested against a box, or added
 * to it, as a box of zero size.
 */
#include "engine/math/Geometry.h"

namespace engine {

bool Rect::Contains(Vector2 point) const
{
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const
{
    return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vector2 min = glm::max(Min(), other.Min());
    // Raising the upper corner to at least min stops a negative size: x spans 0..2 and 5..8 give
    // min 5, max 5, width 0.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Contains(Vector3 point) const
{
    return Intersects({point, kZero});
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    return glm::clamp(point, Min(), Max());
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    Bounds result{MultiplyPoint(matrix, center), kZero};
    // Each matrix column is where one box axis lands, so summing absolute values gives the new
    // size without visiting corners. A 2 by 4 box turned 90 degrees about z becomes 4 by 2.
    for (int axis = 0; axis < 3; ++axis)
        result.size += glm::abs(Vector3(matrix[axis]) * size[axis]);
    return result;
}

void Bounds::Encapsulate(Vector3 point)
{
    Encapsulate(Bounds{point, kZero});
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Plane Plane::Through(Vector3 point, Vector3 normal)
{
    normal = Normalized(normal);
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    const float approach = Dot(ray.direction, normal);
    if (std::abs(approach) < 1e-7f)
        return std::nullopt;
    // From height 3 straight down onto the plane y = 0, approach is -1 and along is 3.
    const float along = -SignedDistance(ray.origin) / approach;
    return along >= 0.0f ? std::optional(along) : std::nullopt;
}

} // namespace engine
