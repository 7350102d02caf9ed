/*
 * Measures signed turns, and splits or reflects vectors against a direction.
 */
#include "engine/math/Vector.h"

namespace engine {

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float SignedAngle(Vector2 from, Vector2 to)
{
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

Vector3 Project(Vector3 vector, Vector3 direction)
{
    const float sqrLength = SqrLength(direction);
    // Dividing by the squared length spares callers from normalising direction. A zero direction
    // projects to zero, so ProjectOnPlane then returns its vector unchanged.
    return sqrLength < kEpsilon ? kZero : direction * (Dot(vector, direction) / sqrLength);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal)
{
    return vector - Project(vector, normal);
}

Vector3 Reflect(Vector3 direction, Vector3 normal)
{
    return glm::reflect(direction, normal);
}

Vector3 Perpendicular(Vector3 vector)
{
    const Vector3 level = Normalized(Cross(kUp, Normalized(vector)));
    // A vertical or zero vector has no usable cross product with up.
    return IsZero(level) ? kRight : level;
}

} // namespace engine
