#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic
};

constexpr float kDefaultOvershoot = 1.70158f;
constexpr float kDefaultElasticPeriod = 0.3f;

/// Eases progress from 0 to 1. The amplitude is also a back ease's overshoot; the period is a share of the whole.
float Evaluate(Ease ease, float progress, float amplitude = kDefaultOvershoot, float period = kDefaultElasticPeriod);

} // namespace engine
