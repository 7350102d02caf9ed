#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

/// Makes a badge swell and wobble by turns, out of step with the other badges.
class NotificationAnimation : public Component {
public:
    static void Describe(TypeBuilder<NotificationAnimation>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Async<> Animate();
    Async<> Swell();
    Async<> Wobble();
    /// Feeds the curve's value to `apply` on every frame of the duration.
    Async<> Trace(const Curve* curve, float duration, std::function<void(float)> apply);

    Curve _scaleCurve;
    Curve _rotationCurve;
    float _interval = 0.0f;
    float _scaleDuration = 0.0f;
    float _rotationDuration = 0.0f;
    float _rotationAngle = 0.0f;
    Vector3 _defaultScale = kOne;
};

} // namespace game
