#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

Tween TweenPosition(Ref<Transform> target, Vector3 to, float duration);
Tween TweenLocalPosition(Ref<Transform> target, Vector3 to, float duration);
/// Moves along one axis (0 for x) and leaves the others to whoever else moves them.
Tween TweenPositionAxis(Ref<Transform> target, int axis, float to, float duration);
Tween TweenLocalPositionAxis(Ref<Transform> target, int axis, float to, float duration);

/// These turn the shortest way.
Tween TweenRotation(Ref<Transform> target, Quaternion to, float duration);
Tween TweenLocalRotation(Ref<Transform> target, Quaternion to, float duration);
/// Turns by Euler degrees about the object's own axes, whole turns included.
Tween TweenSpin(Ref<Transform> target, Vector3 degrees, float duration);

Tween TweenScale(Ref<Transform> target, Vector3 to, float duration);
Tween TweenScale(Ref<Transform> target, float to, float duration);

/// Hops to a point in arcs of the given height.
Tween TweenJump(Ref<Transform> target, Vector3 to, float height, int jumps, float duration);
Tween TweenLocalJump(Ref<Transform> target, Vector3 to, float height, int jumps, float duration);

/// Kicks a value by an offset and lets it swing back to where it was. `vibrato` is swings a second;
/// `elasticity` is how far, from 0 to 1, it swings past its rest.
Tween TweenPunchScale(Ref<Transform> target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchPosition(Ref<Transform> target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(Ref<Transform> target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

} // namespace engine
