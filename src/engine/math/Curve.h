#pragma once

#include <vector>

namespace engine {

/// A point of a curve. Tangents are slopes; an infinite one holds the earlier value until the next key.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const CurveKey&) const = default;
};

/// A value that changes smoothly through a row of keys, and stays level before the first and after the last.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Joins the keys with straight lines, whatever their tangents were.
    static Curve Polyline(std::vector<CurveKey> keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

    bool operator==(const Curve&) const = default;

private:
    std::vector<CurveKey> _keys;
};

} // namespace engine
