/*
 * Eases, steps, wraps and rounds single numbers. Nothing is remembered between calls: the caller
 * of SmoothDamp keeps the velocity and hands it back each time. The angle functions rest on
 * DeltaAngle, and the conversions to int all end in TruncateToInt.
 */
#include "engine/math/Math.h"

#include <algorithm>

namespace engine {

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float current, float target, float maxDelta)
{
    const float gap = target - current;
    return std::abs(gap) <= maxDelta ? target : current + Sign(gap) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float reach = maxSpeed * smoothTime;
    // Speed is capped by limiting how far ahead the spring looks; with an infinite maxSpeed the
    // offset is left alone.
    const float offset = Clamp(current - target, -reach, reach);
    const float frequency = 2.0f / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;

    // The product is negative only when next lies beyond the target as seen from current; velocity
    // is then dropped so the next call starts at rest.
    const bool overshot = (target - current) * (target - next) < 0.0f;
    velocity = overshot ? 0.0f : (velocity - frequency * drift) * decay;
    return overshot ? target : next;
}

float Repeat(float value, float length)
{
    // Repeat(-30, 360) floors to -1 turn and gives 330. The clamp catches rounding that lands just
    // outside the range.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length)
{
    // PingPong(7, 5) wraps to 7 within 10, lies 2 from the middle, and gives 3.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxDelta ? target : current + Sign(turn) * maxDelta;
}

bool Approximately(float a, float b)
{
    // The comparison is strict, so the tiny fixed term is what lets two zeros count as equal.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * kEpsilon);
}

float Round(float value)
{
    return std::nearbyint(value);
}

int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast because casting an out-of-range value is undefined.
    // Not-a-number would pass through Clamp, so it is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value)
{
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

} // namespace engine
