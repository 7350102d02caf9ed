/*
 * Turns linear progress into eased progress by splitting an `Ease` value into a shape and a
 * direction. Only the inward curve of a shape is written out; the others are mirrored from it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// `Ease` lists, after the linear one, these shapes in these directions.
enum class Shape { Sine, Quad, Cubic, Back, Elastic };
enum class Direction { In, Out, InOut };
constexpr int kDirectionCount = 3;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

float EaseIn(Shape shape, float t, float amplitude, float period)
{
    switch (shape) {
    case Shape::Sine: return 1 - std::cos(t * kFullTurn / 4);
    case Shape::Quad: return t * t;
    case Shape::Cubic: return t * t * t;
    case Shape::Back: return t * t * ((amplitude + 1) * t - amplitude);
    case Shape::Elastic: break;
    }
    amplitude = std::max(amplitude, 1.0f);
    // Most springs overshoot by no more than the least amplitude, whose phase is the same every step.
    static const float kLeastPhase = std::asin(1.0f);
    const float phase = amplitude == 1.0f ? kLeastPhase : std::asin(1 / amplitude);
    // The phase brings the curve to exactly 1 at t = 1, where the sine is -1 / amplitude.
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * kFullTurn / period - phase);
}

} // namespace

float Evaluate(Ease ease, float progress, float amplitude, float period)
{
    if (ease == Ease::Linear || progress <= 0 || progress >= 1)
        return std::clamp(progress, 0.0f, 1.0f);

    // `InOutCubic` lies 8 places after `InSine`: 8 / 3 = 2 is `Cubic` and 8 % 3 = 2 is `InOut`, so
    // the order of all three enums matters.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float t) { return EaseIn(static_cast<Shape>(index / kDirectionCount), t, amplitude, period); };
    switch (static_cast<Direction>(index % kDirectionCount)) {
    case Direction::In: return in(progress);
    case Direction::Out: return 1 - in(1 - progress);
    case Direction::InOut: break;
    }
    // For a quad at 0.75, in(0.5) / 2 = 0.125 gives 0.875.
    return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

} // namespace engine
