#pragma once

#include "engine/math/Geometry.h"

#include <array>

namespace engine {

/// The space a camera sees: left, right, bottom, top, near and far planes, all facing inwards.
struct Frustum {
    std::array<Plane, 6> planes;

    static Frustum Of(const Matrix4& viewProjection);

    /// False only for a box wholly behind one of the planes.
    bool Intersects(const Bounds& bounds) const;
};

} // namespace engine
