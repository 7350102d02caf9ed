#pragma once

#include "engine/Core.h"
#include "engine/animation/AnimatorParameter.h"

namespace engine {
class Animator;
}

namespace game::AnimatorTools {

/// Slides a parameter to the target. `time` is the seconds that it takes to move by 1.
Async<> SettingFloat(Ref<Animator> animator, AnimatorParameter parameter, float target, float time,
                     CancellationToken token = {});

/// A direction on the ground as the body sees it: x to its right, z ahead. Of length 1 or 0, to three decimals.
Vector3 GetAnimatorMovementDirection(const Transform& transform, Vector3 direction);

/// 0 at rest, 0.5 at a walk, 1 at a run.
float GetAnimatorMovementParam(float walkingSpeed, float runningSpeed, float speed);

} // namespace game::AnimatorTools
