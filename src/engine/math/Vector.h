#pragma once

#include "engine/math/Math.h"

#include <glm/glm.hpp>

namespace engine {

// Vectors start as zero. Their == is exact: compare positions with Approximately.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

template <glm::length_t N>
using VectorN = glm::vec<N, float>;

inline constexpr Vector3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

template <glm::length_t N>
float Dot(VectorN<N> a, VectorN<N> b)
{
    return glm::dot(a, b);
}

template <glm::length_t N>
float SqrLength(VectorN<N> vector)
{
    return Dot(vector, vector);
}

template <glm::length_t N>
float Length(VectorN<N> vector)
{
    return std::sqrt(SqrLength(vector));
}

template <glm::length_t N>
float SqrDistance(VectorN<N> a, VectorN<N> b)
{
    return SqrLength(a - b);
}

template <glm::length_t N>
float Distance(VectorN<N> a, VectorN<N> b)
{
    return Length(a - b);
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
VectorN<N> Normalized(VectorN<N> vector)
{
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : VectorN<N>(0.0f);
}

template <glm::length_t N>
bool Approximately(VectorN<N> a, VectorN<N> b)
{
    return SqrDistance(a, b) < 1e-10f;
}

template <glm::length_t N>
bool IsZero(VectorN<N> vector)
{
    return Approximately(vector, VectorN<N>(0.0f));
}

template <glm::length_t N>
VectorN<N> LerpUnclamped(VectorN<N> from, VectorN<N> to, float t)
{
    return from + (to - from) * t;
}

template <glm::length_t N>
VectorN<N> Lerp(VectorN<N> from, VectorN<N> to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

template <glm::length_t N>
VectorN<N> MoveTowards(VectorN<N> current, VectorN<N> target, float maxDistance)
{
    const float distance = Distance(current, target);
    if (distance == 0.0f || distance <= maxDistance)
        return target;
    return current + (target - current) / distance * maxDistance;
}

template <glm::length_t N>
VectorN<N> ClampLength(VectorN<N> vector, float maxLength)
{
    return SqrLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

template <glm::length_t N>
VectorN<N> SmoothDamp(VectorN<N> current, VectorN<N> target, VectorN<N>& velocity, float smoothTime, float deltaTime)
{
    for (glm::length_t axis = 0; axis < N; ++axis)
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

/// In 0..180 degrees; 0 when either vector has no length.
template <glm::length_t N>
float Angle(VectorN<N> from, VectorN<N> to)
{
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    return lengths < 1e-15f ? 0.0f : std::acos(Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

inline Vector3 Cross(Vector3 a, Vector3 b)
{
    return glm::cross(a, b);
}

inline Vector3 WithY(Vector3 vector, float y)
{
    return {vector.x, y, vector.z};
}

/// The vector with its height removed.
inline Vector3 Flat(Vector3 vector)
{
    return WithY(vector, 0.0f);
}

/// Positive when the turn is clockwise as seen from the tip of the axis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Positive when the turn is anticlockwise.
float SignedAngle(Vector2 from, Vector2 to);

Vector3 Project(Vector3 vector, Vector3 direction);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// Bounces a direction off a surface with the given unit normal.
Vector3 Reflect(Vector3 direction, Vector3 normal);
/// Some unit vector at right angles to the given one.
Vector3 Perpendicular(Vector3 vector);

} // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    size_t operator()(engine::Vector2Int cell) const noexcept
    {
        return static_cast<size_t>(cell.x) * 65599 + static_cast<size_t>(cell.y);
    }
};
