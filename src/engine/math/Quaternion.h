#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

// Both start as the identity. `rotation * vector` turns the vector; `a * b` applies b first. Angles are degrees.
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 angles);
Quaternion Euler(float x, float y, float z);
/// The angles that Euler takes, each in 0..360.
Vector3 EulerAngles(Quaternion rotation);

Quaternion AngleAxis(float angle, Vector3 axis);
/// AngleAxis about an axis that is normalised already, or zero.
Quaternion AngleAboutNormal(float angle, Vector3 normal);
/// Turns +z onto `forward`, keeping +y as near `up` as it can. The identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
/// The shortest turn from one direction to the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);

Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);
bool Approximately(Quaternion a, Quaternion b);
float Angle(Quaternion a, Quaternion b);

// All blends take the shorter way round.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);
/// Swings the direction along an arc while blending the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

/// Scales, then rotates, then moves.
Matrix4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale = kOne);
Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point);
Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector);

} // namespace engine
