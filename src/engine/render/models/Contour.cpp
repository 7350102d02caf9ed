/*
 * Turns lists of corners into outlines with normals, and fills polygons with triangles.
 * OpenContour and ClosedContour first put the corners in anticlockwise order, on which the outward
 * direction of the normals depends. AppendCorner then makes a corner into an arc, one smooth point
 * or two sharp ones, and Detail::StepsOfArc decides how many steps an arc gets. Triangulate needs
 * positions only and cuts off one ear at a time.
 */
#include "engine/render/models/Contour.h"

namespace engine {

namespace {

constexpr float kSharpestSmoothTurn = 40;
constexpr float kWidestStep = 60;

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

Vector2 NormalOfSide(Vector2 from, Vector2 to)
{
    // The side turned a quarter clockwise: going from (0, 0) to (1, 0) gives (0, -1), which is
    // outwards for the bottom of an anticlockwise shape.
    return Normalized(Vector2(to.y - from.y, from.x - to.x));
}

/// An open line is taken to be closed along the y axis.
void MakeAnticlockwise(std::vector<Vector2>& corners, bool isClosed)
{
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    float area = 0;
    // The sum is twice the signed area, negative when the corners run clockwise. An open line
    // skips the side from last to first.
    for (std::size_t i = isClosed ? 0 : 1; i < corners.size(); ++i) {
        const Vector2& before = corners[(i + corners.size() - 1) % corners.size()];
        area += (before.x + corners[i].x) * (corners[i].y - before.y);
    }
    if (area < 0)
        std::ranges::reverse(corners);
}

/// The rounding may use up the whole way to `before` and to `after`.
void AppendCorner(Contour& contour, Vector2 before, Vector2 corner, Vector2 after, float radius, const Detail& detail)
{
    const Vector2 in = NormalOfSide(before, corner);
    const Vector2 out = NormalOfSide(corner, after);
    const float turn = SignedAngle(in, out);
    const float halfTurn = std::abs(turn) * kDegToRad / 2;
    // Rounding uses up radius * tan(halfTurn) of each side. At a right angle with 0.5 free on both
    // sides, the radius can be 0.5 at most.
    radius = std::min(radius, std::min(Distance(before, corner), Distance(corner, after)) / std::tan(halfTurn));

    // Moves both sides out by 1: normals (1, 0) and (0, 1) give (1, 1). The lower limit of 0.2
    // keeps the point of a very sharp corner from shooting far away.
    const Vector2 outwards = (in + out) / std::max(1 + Dot(in, out), 0.2f);
    const float cutAway = radius * (1 / std::cos(halfTurn) - 1);
    // The gap between the corner and its arc. When it is too small to notice, as with a radius of
    // 0, no arc is made.
    if (cutAway > detail.tolerance * 0.7f) {
        const float start = std::atan2(in.y, in.x) * kRadToDeg;
        const float signedRadius = radius * Sign(turn);
        // At an inward corner the turn and so the radius are negative, which puts the centre
        // outside the solid while the normals still point outwards. Passing the tolerance alone
        // keeps `sides` from changing the rounding.
        AppendArc(contour, corner - (in + out) / (1 + Dot(in, out)) * signedRadius, signedRadius, start, start + turn,
                  {detail.tolerance});
    } else if (std::abs(turn) <= kSharpestSmoothTurn) {
        contour.push_back({corner, Normalized(outwards), outwards});
    } else {
        // Both points share `outwards`, so pushing the line out opens no gap between them.
        contour.push_back({corner, in, outwards});
        contour.push_back({corner, out, outwards});
    }
}

bool IsEar(std::span<const Vector2> polygon, std::span<const std::uint32_t> rest, Vector2 a, Vector2 b, Vector2 c)
{
    const auto isInside = [&](std::uint32_t index) {
        const Vector2& p = polygon[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    };
    // The ear's own corners are skipped by position, which also skips their duplicates. A corner
    // on the ear's edge counts as inside.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(rest, isInside);
}

} // namespace

int Detail::StepsOfArc(float radius, float degrees) const
{
    if (sides > 0)
        return std::max(RoundToInt(std::abs(degrees) / 360 * static_cast<float>(sides)), 1);
    // With radius 1 and tolerance 0.01 a step is 16.2 degrees. A full circle needs 22.2 of them,
    // and the 0.25 taken off makes that 22 instead of 23. A tiny circle still gets 6, because of
    // kWidestStep.
    const float step = 2 * std::acos(std::max(1 - tolerance / std::abs(radius), 0.0f)) * kRadToDeg;
    return std::max(CeilToInt(std::abs(degrees) / std::min(step, kWidestStep) - 0.25f), 1);
}

void AppendArc(Contour& contour, Vector2 center, float radius, float fromDegrees, float toDegrees, const Detail& detail)
{
    const int steps = detail.StepsOfArc(radius, toDegrees - fromDegrees);
    for (int step = 0; step <= steps; ++step) {
        const float angle =
            Lerp(fromDegrees, toDegrees, static_cast<float>(step) / static_cast<float>(steps)) * kDegToRad;
        const Vector2 normal(std::cos(angle), std::sin(angle));
        contour.push_back({center + normal * radius, normal, normal});
    }
}

Contour OpenContour(std::vector<Vector2> corners, float radius, const Detail& detail)
{
    MakeAnticlockwise(corners, false);
    // Piece::Profile relies on this empty result when a piece has no lathe points.
    if (corners.size() < 2)
        return {};
    const std::size_t last = corners.size() - 1;
    // Two neighbouring corners get half of their shared side each, while an end of the line needs
    // no rounding and leaves the whole side.
    const auto towards = [&](std::size_t from, std::size_t to) {
        return to == 0 || to == last ? corners[to] : (corners[from] + corners[to]) / 2.0f;
    };

    const Vector2 firstNormal = NormalOfSide(corners[0], corners[1]);
    const Vector2 lastNormal = NormalOfSide(corners[last - 1], corners[last]);
    Contour contour{{corners[0], firstNormal, firstNormal}};
    for (std::size_t i = 1; i < last; ++i)
        AppendCorner(contour, towards(i, i - 1), corners[i], towards(i, i + 1), radius, detail);
    contour.push_back({corners[last], lastNormal, lastNormal});
    return contour;
}

Contour ClosedContour(std::vector<Vector2> corners, float radius, const Detail& detail)
{
    MakeAnticlockwise(corners, true);
    Contour contour;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 before = (corners[i] + corners[(i + count - 1) % count]) / 2.0f;
        const Vector2 after = (corners[i] + corners[(i + 1) % count]) / 2.0f;
        AppendCorner(contour, before, corners[i], after, radius, detail);
    }
    // Needs at least one corner; Piece::Check refuses an extrude or patch with fewer than three.
    contour.push_back(contour.front());
    return contour;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vector2> polygon)
{
    std::vector<std::uint32_t> rest;
    for (std::uint32_t i = 0; i < polygon.size(); ++i) {
        // Drops one of the two points of a sharp corner, and the closing point that repeats the
        // first.
        if (!Approximately(polygon[i], polygon[(i + 1) % polygon.size()]))
            rest.push_back(i);
    }

    std::vector<std::uint32_t> triangles;
    std::size_t at = 0;
    // A full round without an ear ends the loop, so a polygon that crosses itself cannot hang it
    // and yields the triangles found so far. A square gives two.
    for (std::size_t misses = 0; rest.size() >= 3 && misses < rest.size(); at = (at + 1) % rest.size()) {
        const std::size_t tip = (at + 1) % rest.size();
        const std::array ear{rest[at], rest[tip], rest[(at + 2) % rest.size()]};
        if (IsEar(polygon, rest, polygon[ear[0]], polygon[ear[1]], polygon[ear[2]])) {
            triangles.insert(triangles.end(), ear.begin(), ear.end());
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

} // namespace engine
