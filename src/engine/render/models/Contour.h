#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <vector>

namespace engine {

struct ContourPoint {
    Vector2 position;
    Vector2 normal;
    /// How the point moves when the whole line is pushed outwards by 1.
    Vector2 outwards;
};

/// A flat line that runs anticlockwise around a solid, to be turned or extruded. A sharp corner is in it twice, once
/// with the normal of each side.
using Contour = std::vector<ContourPoint>;

/// How finely curves are cut up.
struct Detail {
    float tolerance = 0.01f;
    /// When set, the number of steps in a full circle, whatever its size.
    int sides = 0;

    int StepsOfArc(float radius, float degrees) const;
};

/// Degrees count anticlockwise from +x.
void AppendArc(Contour& contour, Vector2 center, float radius, float fromDegrees, float toDegrees,
               const Detail& detail);
/// The line through `corners`, in either direction, each rounded by as much of `radius` as its sides leave room for.
Contour OpenContour(std::vector<Vector2> corners, float radius, const Detail& detail);
/// The same for a polygon; its first point is repeated at the end.
Contour ClosedContour(std::vector<Vector2> corners, float radius, const Detail& detail);

/// Anticlockwise triangles that fill an anticlockwise polygon, as indices into it.
std::vector<std::uint32_t> Triangulate(std::span<const Vector2> polygon);

} // namespace engine
