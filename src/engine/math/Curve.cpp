/*
 * Evaluates a curve made of keys sorted by time. Evaluate finds the two keys around a time and
 * Interpolate runs a cubic between them; the factories prepare keys and tangents for that.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Interpolate(const CurveKey& from, const CurveKey& to, float time)
{
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;

    // Evaluate calls this only with from.time <= time < to.time, so the span is never zero.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    // With both tangents zero this alone shapes the curve: a quarter of the way from 0 to 1 it has
    // risen to 0.15625.
    const float eased = (to.value - from.value) * t * t * (3.0f - 2.0f * t);
    // The bend is zero at both keys, so tangents shape the path without moving its ends.
    const float bend = span * t * rest * (from.outTangent * rest - to.inTangent * t);
    return from.value + eased + bend;
}

} // namespace

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys))
{
    // Keys of equal time keep their given order, so the value jumps there from the first of them
    // to the last.
    std::ranges::stable_sort(_keys, {}, &CurveKey::time);
}

Curve Curve::Constant(float value)
{
    return Curve(std::vector{CurveKey{0.0f, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Polyline(std::vector<CurveKey> keys)
{
    Curve curve(std::move(keys));
    for (size_t i = 1; i < curve._keys.size(); ++i) {
        CurveKey& from = curve._keys[i - 1];
        CurveKey& to = curve._keys[i];
        const float span = to.time - from.time;
        // The same slope at both ends makes the piece straight. Two keys at one time have no slope
        // to divide out and get 0.
        from.outTangent = to.inTangent = span > 0.0f ? (to.value - from.value) / span : 0.0f;
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0.0f;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin())
        return next->value;
    if (next == _keys.end())
        return _keys.back().value;
    return Interpolate(*(next - 1), *next, time);
}

} // namespace engine
