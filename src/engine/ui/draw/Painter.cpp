/*
 * Turns rectangles in a graphic's local space into world-space quads for a draw list. Begin sets
 * the matrix and alpha for the calls that follow, while clips are stored as world-space planes and
 * so go on cutting later graphics until their ClipScope ends. Submit drops, passes on or cuts each
 * quad against those planes.
 */
#include "engine/ui/draw/Painter.h"

namespace engine {
namespace {

// As in shaders/interface.
constexpr float kSolid = 0;
constexpr float kPicture = 1;
constexpr float kFace = 2;
constexpr float kOutline = 3;

// Blends position, uv and colour only; the rest comes from `from`, which suits quads whose corners
// share their paint and parameters, as those of AddQuad do.
Vertex Between(Vertex from, const Vertex& to, float t)
{
    from.position = Lerp(from.position, to.position, t);
    from.uv = Lerp(from.uv, to.uv, t);
    from.color = Lerp(from.color, to.color, t);
    return from;
}

std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, const Plane& plane)
{
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDistance = plane.SignedDistance(from.position);
        const float toDistance = plane.SignedDistance(to.position);
        if (fromDistance >= 0)
            kept.push_back(from);
        // The distances have different signs here, so the divisor is not zero: 3 and -1 cut the
        // edge at 0.75.
        if ((fromDistance >= 0) != (toDistance >= 0))
            kept.push_back(Between(from, to, fromDistance / (fromDistance - toDistance)));
    }
    return kept;
}

} // namespace

Shading Shading::Solid()
{
    return {{}, {kSolid, 0, 0, 0}};
}

Shading Shading::Picture(Color paint)
{
    return {paint.ToVector(), {kPicture, 0, 0, 0}};
}

Shading Shading::Face(float edge)
{
    return {{}, {kFace, edge, 0, 0}};
}

Shading Shading::Outline(float edge, float faceEdge, float drop)
{
    return {{}, {kOutline, edge, faceEdge, drop}};
}

void Painter::Begin(const Matrix4& toWorld, float alpha)
{
    _toWorld = toWorld;
    _alpha = alpha;
}

float Painter::PixelsPerUnit() const
{
    // Takes the longer of the two transformed axes, so under uneven scaling the answer suits the
    // more enlarged one.
    return _pixelsPerWorldUnit * std::max(Length(_toWorld[0]), Length(_toWorld[1]));
}

void Painter::Clip(Vector2 point, Vector2 inward)
{
    const Vector3 along = MultiplyVector(_toWorld, {inward.y, -inward.x, 0});
    const Vector3 across = MultiplyVector(_toWorld, {inward, 0});
    // Removes from `across` its part along the edge, so the plane holds the edge even when the
    // matrix skews. The normal is not of unit length: distances to it are good for their sign and
    // ratios, not as lengths.
    const Vector3 normal = across * Dot(along, along) - along * Dot(across, along);
    _clips.push_back({normal, -Dot(normal, MultiplyPoint(_toWorld, {point, 0}))});
}

void Painter::Clip(const Rect& rect)
{
    Clip(rect.Min(), {1, 0});
    Clip(rect.Min(), {0, 1});
    Clip(rect.Max(), {-1, 0});
    Clip(rect.Max(), {0, -1});
}

void Painter::AddQuad(const Rect& rect, const Patch& patch, const Shading& shading, Color color)
{
    AddQuad(rect, patch, shading, color, color);
}

void Painter::AddQuad(const Rect& rect, const Patch& patch, const Shading& shading, Color bottomColor, Color topColor)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // A solid quad goes along with whatever texture is in use.
    if (patch.texture)
        _brush.texture = patch.texture;

    const Vector3 origin = MultiplyPoint(_toWorld, {rect.x, rect.y, 0});
    const Vector3 right = Vector3(_toWorld[0]) * rect.width;
    const Vector3 up = Vector3(_toWorld[1]) * rect.height;
    const Vector2 min = patch.uv.Min();
    const Vector2 max = patch.uv.Max();
    Submit(_brush, {{{origin, min, bottomColor, shading.paint, shading.parameters},
                     {origin + up, {min.x, max.y}, topColor, shading.paint, shading.parameters},
                     {origin + up + right, max, topColor, shading.paint, shading.parameters},
                     {origin + right, {max.x, min.y}, bottomColor, shading.paint, shading.parameters}}});
}

void Painter::AddWorldQuads(const Brush& brush, std::span<const Vertex> corners)
{
    // Corners left over after the last full four are not drawn.
    for (; corners.size() >= 4; corners = corners.subspan(4))
        Submit(brush, {corners[0], corners[1], corners[2], corners[3]});
}

void Painter::Submit(const Brush& brush, std::array<Vertex, 4> corners)
{
    bool isCut = false;
    for (const Plane& clip : _clips) {
        const auto outside = std::ranges::count_if(
            corners, [&](const Vertex& corner) { return clip.SignedDistance(corner.position) < 0; });
        // All four corners beyond one plane prove the quad hidden. One that misses the mask only
        // by several planes together goes on and is cut to nothing.
        if (outside == 4)
            return;
        isCut |= outside > 0;
    }
    // Fades before the cut, so that corners made by it blend colours that are already faded.
    for (Vertex& corner : corners)
        corner.color.a *= _alpha;
    if (isCut)
        SubmitClipped(brush, corners);
    else
        _list.AddQuads(brush, corners);
}

void Painter::SubmitClipped(const Brush& brush, std::span<const Vertex> corners)
{
    std::vector<Vertex> polygon(corners.begin(), corners.end());
    for (const Plane& clip : _clips)
        polygon = Cut(polygon, clip);
    std::vector<Index> fan;
    // Cutting a convex shape by planes leaves it convex, so a fan covers it: five corners give 0 1
    // 2, 0 2 3 and 0 3 4.
    for (Index i = 2; i < polygon.size(); ++i)
        fan.insert(fan.end(), {0, i - 1, i});
    if (!fan.empty())
        _list.AddTriangles(brush, polygon, fan);
}

} // namespace engine
