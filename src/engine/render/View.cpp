/*
 * Builds the matrices of a pass for a left-handed space, with clip depth from -1 to 1.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

Matrix4 FromWorld(Vector3 position, Quaternion rotation)
{
    // Undoing a pose means moving back first and turning second, so the translation has to be
    // turned as well.
    const Quaternion back = Inverse(rotation);
    return PoseMatrix(back * -position, back);
}

} // namespace

View View::Flat(Vector2 size)
{
    constexpr float kReach = 10000;
    // Centred at half the size with half the size as extents: 800 by 600 shows x from 0 to 800.
    return Orthographic({size * 0.5f, 0}, kIdentity, size * 0.5f, -kReach, kReach);
}

View View::Orthographic(Vector3 position, Quaternion rotation, Vector2 halfExtents, float nearClip, float farClip)
{
    return {FromWorld(position, rotation),
            glm::orthoLH_NO(-halfExtents.x, halfExtents.x, -halfExtents.y, halfExtents.y, nearClip, farClip)};
}

View View::Perspective(Vector3 position, Quaternion rotation, float fieldOfView, float aspect, float nearClip,
                       float farClip)
{
    return {FromWorld(position, rotation), glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip)};
}

} // namespace engine
