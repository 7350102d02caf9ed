/*
 * Turns a seeded 64-bit counter into numbers, points and rotations. Every draw ends in NextBits,
 * so adding, removing or reordering draws changes what later callers of the same stream receive.
 */
#include "engine/math/Random.h"

namespace engine {

namespace {

// Draws from the enclosing cube until a point falls inside the ball, so the number of draws
// varies. Points nearer the centre than 1e-4 are refused too, which leaves Normalized a usable
// direction.
template <glm::length_t N>
VectorN<N> InsideUnitBall(RandomStream& stream)
{
    VectorN<N> point;
    do {
        for (glm::length_t axis = 0; axis < N; ++axis)
            point[axis] = stream.Range(-1.0f, 1.0f);
    } while (SqrLength(point) > 1.0f || SqrLength(point) < 1e-8f);
    return point;
}

} // namespace

std::uint64_t RandomStream::NextBits()
{
    // A counter stepped by the golden ratio, then scrambled: the standard distributions differ between platforms.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomStream::Value()
{
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr float kLargest24Bits = 0xFFFFFF;
    return static_cast<float>(NextBits() >> 40) / kLargest24Bits;
}

float RandomStream::Range(float min, float max)
{
    // Ends may come in either order; the clamp removes rounding past them.
    return Clamp(LerpUnclamped(min, max, Value()), std::fmin(min, max), std::fmax(min, max));
}

int RandomStream::Range(int min, int max)
{
    // Widened first, since max - min can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0)
        return min;
    // Dropping one bit keeps the signed value from being negative. Range(5, 2) has span -3 and
    // step 0..2, giving 5, 4 or 3.
    const auto step = static_cast<std::int64_t>(NextBits() >> 1) % span;
    return static_cast<int>(span > 0 ? min + step : min - step);
}

Vector2 RandomStream::InsideUnitCircle()
{
    return InsideUnitBall<2>(*this);
}

Vector3 RandomStream::InsideUnitSphere()
{
    return InsideUnitBall<3>(*this);
}

Vector3 RandomStream::OnUnitSphere()
{
    return Normalized(InsideUnitSphere());
}

Quaternion RandomStream::Rotation()
{
    const Vector4 point = Normalized(InsideUnitBall<4>(*this));
    return {point.w, point.x, point.y, point.z};
}

RandomStream& Random::Stream()
{
    static RandomStream stream;
    return stream;
}

} // namespace engine
