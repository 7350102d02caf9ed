/*
 * Builds tweens of a transform from pairs of getters and setters. Plain changes hand their pair to
 * `TweenProperty`, while axis moves, jumps and punches give `TweenAlong` a path that computes each
 * value from the start value and the progress. Nothing is accumulated from frame to frame, so
 * skipped or repeated frames do not shift where a path ends.
 */
#include "engine/tween/TransformTweens.h"

#include <numbers>

namespace engine {
namespace {

struct VectorProperty {
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};

constexpr VectorProperty kPosition{&Transform::Position, &Transform::SetPosition};
constexpr VectorProperty kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr VectorProperty kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr VectorProperty kScale{&Transform::LocalScale, &Transform::SetLocalScale};

/// Tweens along a path that is a function of the start value and the progress.
template <class Path>
Tween TweenAlong(Ref<Transform> target, VectorProperty property, float duration, Path path)
{
    // The outer function reads the start value when it is called to begin the tween, not when the
    // tween is built; the function it returns keeps that value for every later step.
    return Tween(target, duration, [=]() -> Tween::Apply {
        return [=, from = (*target.*property.get)()](float progress) { (*target.*property.set)(path(from, progress)); };
    });
}

Tween TweenAxis(Ref<Transform> target, VectorProperty property, int axis, float to, float duration)
{
    return TweenAlong(target, property, duration, [=](Vector3 from, float progress) {
        // Read afresh at each step, so changes made meanwhile to the other two axes survive.
        // `from` serves the tweened axis alone.
        Vector3 value = (*target.*property.get)();
        value[axis] = std::lerp(from[axis], to, progress);
        return value;
    });
}

Tween Jump(Ref<Transform> target, VectorProperty property, Vector3 to, float height, int jumps, float duration)
{
    const auto path = [=](Vector3 from, float progress) {
        // With 2 jumps, progress 0.25 gives a hop of 0.5, and 4 * 0.5 * 0.5 = 1 puts the top of
        // the arc at the whole height. At progress 1 the hop is 0, so it lands on `to`. Fewer than
        // one jump counts as one.
        const float hop = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
        return glm::mix(from, to, progress) + kUp * (4 * height * hop * (1 - hop));
    };
    // The path has its own curve; another ease over it would make the arcs last unequal times.
    return TweenAlong(target, property, duration, path).SetEase(Ease::Linear);
}

Tween Punch(Ref<Transform> target, VectorProperty property, Vector3 punch, float duration, int vibrato,
            float elasticity)
{
    // A vibrato of 10 over 0.5 s gives 5 - 1 = 4 swings; very short punches still get one.
    const float swings = std::max(1.0f, std::floor(static_cast<float>(vibrato) * duration) - 1);
    const auto path = [=](Vector3 from, float progress) {
        // Scaled so that the first swing reaches the whole punch.
        const float fade = std::min(1.0f, (1 - progress) / (1 - 0.5f / swings));
        // With 4 swings the first peak is at progress 0.125, where the fade is 0.875 / 0.875 = 1.
        // At progress 1 the fade is 0, which brings the value back to its start.
        const float swing = std::sin(progress * swings * std::numbers::pi_v<float>) * fade;
        // Only the swings against the punch are scaled: with an elasticity of 0.5, -0.6 becomes
        // -0.3, and with 0 the value stops at its rest.
        return from + punch * (swing < 0 ? swing * elasticity : swing);
    };
    return TweenAlong(target, property, duration, path).SetEase(Ease::Linear);
}

} // namespace

Tween TweenPosition(Ref<Transform> target, Vector3 to, float duration)
{
    return TweenProperty(target, kPosition.get, kPosition.set, to, duration);
}

Tween TweenLocalPosition(Ref<Transform> target, Vector3 to, float duration)
{
    return TweenProperty(target, kLocalPosition.get, kLocalPosition.set, to, duration);
}

Tween TweenPositionAxis(Ref<Transform> target, int axis, float to, float duration)
{
    return TweenAxis(target, kPosition, axis, to, duration);
}

Tween TweenLocalPositionAxis(Ref<Transform> target, int axis, float to, float duration)
{
    return TweenAxis(target, kLocalPosition, axis, to, duration);
}

Tween TweenRotation(Ref<Transform> target, Quaternion to, float duration)
{
    return TweenProperty(target, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

Tween TweenLocalRotation(Ref<Transform> target, Quaternion to, float duration)
{
    return TweenProperty(target, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

Tween TweenSpin(Ref<Transform> target, Vector3 degrees, float duration)
{
    return Tween(target, duration, [=]() -> Tween::Apply {
        // The degrees are scaled before they become a rotation, so 720 is at 360 halfway. Blending
        // between two quaternions would lose whole turns, as both ends would be the same
        // orientation.
        return [=, from = target->LocalRotation()](float progress) {
            target->SetLocalRotation(from * Euler(degrees * progress));
        };
    });
}

Tween TweenScale(Ref<Transform> target, Vector3 to, float duration)
{
    return TweenProperty(target, kScale.get, kScale.set, to, duration);
}

Tween TweenScale(Ref<Transform> target, float to, float duration)
{
    return TweenScale(target, Vector3(to), duration);
}

Tween TweenJump(Ref<Transform> target, Vector3 to, float height, int jumps, float duration)
{
    return Jump(target, kPosition, to, height, jumps, duration);
}

Tween TweenLocalJump(Ref<Transform> target, Vector3 to, float height, int jumps, float duration)
{
    return Jump(target, kLocalPosition, to, height, jumps, duration);
}

Tween TweenPunchScale(Ref<Transform> target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(target, kScale, punch, duration, vibrato, elasticity);
}

Tween TweenPunchPosition(Ref<Transform> target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    // Works on the local position, so the object still follows a parent that moves during the
    // punch.
    return Punch(target, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween TweenPunchRotation(Ref<Transform> target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    // The punch is added to the Euler angles one by one, not combined as a rotation.
    return Punch(target, kLocalAngles, punch, duration, vibrato, elasticity);
}

} // namespace engine
