#pragma once

#include "engine/scene/Transform.h"

// Each of these leaves the rotation alone when there is no direction to face. Callers scale the speed by the frame
// time.

namespace game {

/// Turns towards a point on the horizontal plane, by at most `rotationSpeed` degrees.
void LookAtTarget(Ref<Transform> transform, Vector3 target, float rotationSpeed);
/// The same, by the fraction `rotationSpeed` of the way.
void LookAtTargetSmooth(Ref<Transform> transform, Vector3 target, float rotationSpeed);

void LookInDirection(Ref<Transform> transform, Vector3 direction, float rotationSpeed);
void LookInDirection(Ref<Transform> transform, Vector3 direction, Vector3 up, float rotationSpeed);
void LookInDirectionSmooth(Ref<Transform> transform, Vector3 direction, float rotationSpeed);
void LookInDirectionSmooth(Ref<Transform> transform, Vector3 direction, Vector3 up, float rotationSpeed);

/// "Root/Mid/Leaf".
std::string GetHierarchyPath(Ref<Transform> transform);

} // namespace game
