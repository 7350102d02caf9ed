/*
 * Turns a transform towards a point or along a direction. The target versions reduce the point to
 * a level direction and pass it to the direction versions, which use kUp unless given another up
 * vector. The plain path turns by a capped angle, the smooth one by a share of the remaining turn.
 */
#include "frame/utilities/TransformExtensions.h"

#include "engine/scene/GameObject.h"

namespace game {
namespace {

Vector3 LevelDirection(Ref<Transform> transform, Vector3 target)
{
    return Normalized(Flat(target - transform->Position()));
}

} // namespace

void LookAtTarget(Ref<Transform> transform, Vector3 target, float rotationSpeed)
{
    LookInDirection(transform, LevelDirection(transform, target), rotationSpeed);
}

void LookAtTargetSmooth(Ref<Transform> transform, Vector3 target, float rotationSpeed)
{
    LookInDirectionSmooth(transform, LevelDirection(transform, target), rotationSpeed);
}

void LookInDirection(Ref<Transform> transform, Vector3 direction, float rotationSpeed)
{
    LookInDirection(transform, direction, kUp, rotationSpeed);
}

void LookInDirection(Ref<Transform> transform, Vector3 direction, Vector3 up, float rotationSpeed)
{
    // A zero direction defines no rotation, so the present one stays. Otherwise a turn of 90
    // degrees at 10 per call takes nine calls.
    if (!IsZero(direction))
        transform->SetRotation(RotateTowards(transform->Rotation(), LookRotation(direction, up), rotationSpeed));
}

void LookInDirectionSmooth(Ref<Transform> transform, Vector3 direction, float rotationSpeed)
{
    LookInDirectionSmooth(transform, direction, kUp, rotationSpeed);
}

void LookInDirectionSmooth(Ref<Transform> transform, Vector3 direction, Vector3 up, float rotationSpeed)
{
    // The share is taken of what is left, so repeated calls slow down near the goal: at 0.5, half
    // the turn remains after one call and about a quarter after two.
    if (!IsZero(direction))
        transform->SetRotation(Lerp(transform->Rotation(), LookRotation(direction, up), rotationSpeed));
}

std::string GetHierarchyPath(Ref<Transform> transform)
{
    return transform->GetGameObject()->Path();
}

} // namespace game
