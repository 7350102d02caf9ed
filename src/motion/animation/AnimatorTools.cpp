/*
 * Turns movement into values that an animator can blend by, and slides a parameter to a target one
 * step per frame.
 */
#include "motion/animation/AnimatorTools.h"

#include "engine/animation/Animator.h"

namespace game::AnimatorTools {
namespace {

float RoundToThousandths(float value)
{
    return Round(value * 1000.0f) / 1000.0f;
}

} // namespace

Async<> SettingFloat(Ref<Animator> animator, AnimatorParameter parameter, float target, float time,
                     CancellationToken token)
{
    // A time of 0.5 gives a rate of 2, so a frame of 0.1 s moves the value by 0.2. A time of 0
    // would divide by zero, hence the huge rate instead.
    const float rate = time == 0.0f ? kMaxFloat : 1.0f / time;
    float value = animator->GetFloat(parameter);
    while (value != target && animator && !token.IsCancelled()) {
        value = MoveTowards(value, target, rate * Time::DeltaTime());
        animator->SetFloat(parameter, value);
        co_await NextFrame();
    }
}

Vector3 GetAnimatorMovementDirection(const Transform& transform, Vector3 direction)
{
    const Vector3 forward = transform.Forward();
    // Angle carries no sign, so forward.x supplies the side. Facing +x gives 90 degrees, and a
    // move along +x then becomes z = 1, straight ahead.
    const float heading = Angle(forward, kForward) * kDegToRad * Sign(forward.x);
    const float sine = std::sin(heading);
    const float cosine = std::cos(heading);
    const Vector3 local =
        Normalized(Vector3(direction.x * cosine - direction.z * sine, 0.0f, direction.x * sine + direction.z * cosine));
    return {RoundToThousandths(local.x), 0.0f, RoundToThousandths(local.z)};
}

float GetAnimatorMovementParam(float walkingSpeed, float runningSpeed, float speed)
{
    // Returning early at rest also avoids 0 / 0 when the walking speed is 0.
    if (speed == 0.0f)
        return 0.0f;
    if (speed <= walkingSpeed)
        return 0.5f * speed / walkingSpeed;
    return speed <= runningSpeed ? 0.5f * speed / runningSpeed + 0.5f : 1.0f;
}

} // namespace game::AnimatorTools
