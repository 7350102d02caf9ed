#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// How one pass sees its geometry.
struct View {
    Matrix4 view;
    Matrix4 projection;

    /// For geometry in the x-y plane, of which the part from the origin to `size` is seen.
    static View Flat(Vector2 size);
    static View Orthographic(Vector3 position, Quaternion rotation, Vector2 halfExtents, float nearClip, float farClip);
    static View Perspective(Vector3 position, Quaternion rotation, float fieldOfView, float aspect, float nearClip,
                            float farClip);

    Matrix4 ViewProjection() const { return projection * view; }
    Vector3 ToWorldDirection(Vector3 direction) const { return direction * glm::mat3(view); }
};

} // namespace engine
