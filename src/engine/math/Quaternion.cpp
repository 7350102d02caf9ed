#include "engine/math/Quaternion.h"

#include <cstring>

namespace engine {

namespace {

// Nearly every caller looks along the world's up, which is its own normal bit for bit. Only those exact bits are
// taken for it: an up with a negative zero normalises to different ones.
Vector3 NormalizedUp(Vector3 up)
{
    return std::memcmp(&up, &kUp, sizeof up) == 0 ? kUp : Normalized(up);
}

float ToPositiveDegrees(float radians)
{
    const float degrees = radians * kRadToDeg;
    // Rounding noise just below zero must not read as a full turn.
    return degrees < -1e-4f ? degrees + 360.0f : degrees > 0.0f ? degrees : 0.0f;
}

/// The turn about one axis. Most of the angles that poses and clips write are none at all, and the sine and cosine of
/// a zero half angle are known exactly: the zero itself, with its sign, and one.
Quaternion TurnAbout(float radians, Vector3 axis)
{
    const float half = radians * 0.5f;
    const bool isNone = half == 0.0f;
    return Quaternion(isNone ? 1.0f : std::cos(half), axis * (isNone ? half : std::sin(half)));
}

} // namespace

Quaternion Euler(Vector3 angles)
{
    return Euler(angles.x, angles.y, angles.z);
}

Quaternion Euler(float x, float y, float z)
{
    return TurnAbout(y * kDegToRad, kUp) * TurnAbout(x * kDegToRad, kRight) * TurnAbout(z * kDegToRad, kForward);
}

Vector3 EulerAngles(Quaternion rotation)
{
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    const Vector3& right = axes[0];
    const Vector3& up = axes[1];
    const Vector3& forward = axes[2];

    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: it is all reported as yaw.
    const bool vertical = level < 1e-3f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0.0f : std::atan2(right.y, up.y);
    return {ToPositiveDegrees(pitch), ToPositiveDegrees(yaw), ToPositiveDegrees(roll)};
}

Quaternion AngleAxis(float angle, Vector3 axis)
{
    return AngleAboutNormal(angle, Normalized(axis));
}

Quaternion AngleAboutNormal(float angle, Vector3 normal)
{
    return IsZero(normal) ? kIdentity : glm::angleAxis(angle * kDegToRad, normal);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    forward = Normalized(forward);
    if (IsZero(forward))
        return kIdentity;
    const Vector3 right = Normalized(Cross(NormalizedUp(up), forward));
    if (IsZero(right))
        return FromToRotation(kForward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    if (cosine < -0.999999f)
        return AngleAxis(180.0f, Cross(from, Perpendicular(from)));
    return Normalized(Quaternion(1.0f + cosine, Cross(from, to)));
}

Quaternion Inverse(Quaternion rotation)
{
    return glm::conjugate(rotation);
}

Quaternion Normalized(Quaternion rotation)
{
    return glm::normalize(rotation);
}

bool Approximately(Quaternion a, Quaternion b)
{
    return std::abs(glm::dot(a, b)) > 0.999999f;
}

float Angle(Quaternion a, Quaternion b)
{
    return Approximately(a, b) ? 0.0f : 2.0f * std::acos(std::abs(glm::dot(a, b))) * kRadToDeg;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t)
{
    t = Clamp01(t);
    return Normalized(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t)
{
    return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle)
{
    const float angle = Angle(from, to);
    return angle == 0.0f || angle <= maxAngle ? to : SlerpUnclamped(from, to, maxAngle / angle);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t)
{
    if (IsZero(from) || IsZero(to))
        return Lerp(from, to, t);
    return Slerp(kIdentity, FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Matrix4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point)
{
    return Vector3(matrix * Vector4(point, 1.0f));
}

Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector)
{
    return Vector3(matrix * Vector4(vector, 0.0f));
}

} // namespace engine
