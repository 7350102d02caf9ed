#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kMaxFloat = std::numeric_limits<float>::max();
/// The smallest positive single-precision value.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp this is defined for crossed limits: the lower one is tested first.
template <typename T>
constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// Zero counts as positive.
constexpr float Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two ends, in 0..1; 0 when the ends coincide.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Like Lerp, but slow at both ends.
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// Follows the target like a critically damped spring that arrives in about `smoothTime`, and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// Wraps into 0..length, also from below.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to the other, in -180..180 degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// Equal to about six significant digits.
bool Approximately(float a, float b);

/// Halves go to the even neighbour.
float Round(float value);

// Conversions to int saturate, and turn not-a-number into 0.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

} // namespace engine
