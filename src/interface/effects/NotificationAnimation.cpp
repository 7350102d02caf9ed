/*
 * Alternates two animations in one routine that runs from enabling to disabling. Both go through
 * `Trace`, which samples a curve over time and hands each value to a lambda that writes the
 * transform. Each animation builds on the pose it finds at its start and puts that pose back at
 * its end.
 */
#include "interface/effects/NotificationAnimation.h"

namespace game {

REGISTER_TYPES(NotificationAnimation);

void NotificationAnimation::Describe(TypeBuilder<NotificationAnimation>& type)
{
    type.Field("_scaleCurve", &NotificationAnimation::_scaleCurve)
        .Field("_rotationCurve", &NotificationAnimation::_rotationCurve)
        .Field("_interval", &NotificationAnimation::_interval)
        .Field("_scaleDuration", &NotificationAnimation::_scaleDuration)
        .Field("_rotationDuration", &NotificationAnimation::_rotationDuration)
        .Field("_rotationAngle", &NotificationAnimation::_rotationAngle);
}

void NotificationAnimation::Awake()
{
    // Read before the first swell can change the scale, so that `OnDisable` has a resting size to
    // return to.
    _defaultScale = GetTransform()->LocalScale();
}

void NotificationAnimation::OnEnable()
{
    StartRoutine(Animate());
}

void NotificationAnimation::OnDisable()
{
    StopAllRoutines();
    // The routine may have been stopped halfway through an animation, before it could restore the
    // pose itself.
    GetTransform()->SetLocalRotation(kIdentity);
    GetTransform()->SetLocalScale(_defaultScale);
}

Async<> NotificationAnimation::Animate()
{
    co_await Delay(Random::Range(0.0f, _interval));
    while (true) {
        co_await Swell();
        co_await Delay(_interval);
        co_await Wobble();
        co_await Delay(_interval);
    }
}

Async<> NotificationAnimation::Swell()
{
    const Ref<Transform> badge = GetTransform();
    const Vector3 start = badge->LocalScale();
    co_await Trace(&_scaleCurve, _scaleDuration, [=](float factor) { badge->SetLocalScale(start * factor); });
    badge->SetLocalScale(start);
}

Async<> NotificationAnimation::Wobble()
{
    const Ref<Transform> badge = GetTransform();
    const Quaternion start = badge->LocalRotation();
    co_await Trace(&_rotationCurve, _rotationDuration, [=, this](float share) {
        badge->SetLocalRotation(start * Euler(0.0f, 0.0f, share * _rotationAngle));
    });
    badge->SetLocalRotation(start);
}

Async<> NotificationAnimation::Trace(const Curve* curve, float duration, std::function<void(float)> apply)
{
    // With a duration of 0.5 and frames of 0.2, the curve is sampled at 0, 0.4 and 0.8 but not at
    // 1, which is why the callers restore the pose afterwards. A duration of zero applies nothing.
    for (float left = duration; left > 0.0f;) {
        apply(curve->Evaluate(Clamp01(1.0f - left / duration)));
        left -= Time::DeltaTime();
        co_await NextFrame();
    }
}

} // namespace game
