/*
 * Derives six inward planes from a camera's matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum Frustum::Of(const Matrix4& viewProjection)
{
    const Matrix4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // A point is inside while -w <= x <= w, and likewise for y and z; side 3, the top, is row
        // 3 minus row 1.
        const Vector4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        const float length = Length(Vector3(plane));
        frustum.planes[side] = {Vector3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const
{
    const Vector3 extents = bounds.Extents();
    return std::ranges::none_of(planes, [&](const Plane& plane) {
        // Tests the corner farthest inwards: a center 0.5 behind a plane with a reach of 1 gives
        // 0.5, so the box stays.
        return plane.SignedDistance(bounds.center) + Dot(glm::abs(plane.normal), extents) < 0;
    });
}

} // namespace engine
