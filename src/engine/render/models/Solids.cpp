/*
 * Builds triangle meshes from contours and derives new meshes from existing ones. Revolve and
 * Extrude both lay out vertices in rows of equal length, let Stitch join neighbouring rows, and
 * close open ends with the flat face that Fill triangulates. The other functions take finished
 * geometry and return a new one or a hit, leaving their input untouched. They rely on triangles
 * being wound so that the cross product of their edges points out of the solid.
 */
#include "engine/render/models/Solids.h"

namespace engine {

namespace {

constexpr float kLongestHullPush = 1.5f;

MeshVertex VertexAt(Vector3 position, Vector3 normal)
{
    return {.position = position, .normal = normal, .finish = {}};
}

// Left unnormalised on purpose: its length is twice the triangle's area, which lets AddUnlessEmpty
// detect triangles without one.
Vector3 AreaNormal(const Geometry& geometry, Index a, Index b, Index c)
{
    const Vector3 origin = geometry.vertices[a].position;
    return Cross(geometry.vertices[b].position - origin, geometry.vertices[c].position - origin);
}

// Where a row shrinks to a point, as on the axis of a revolved solid, one triangle of each quad
// has no area and is dropped here.
void AddUnlessEmpty(Geometry& geometry, Index a, Index b, Index c)
{
    if (SqrLength(AreaNormal(geometry, a, b, c)) > 1e-13f)
        geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

/// Joins vertices that were added as rows of `columns`.
void Stitch(Geometry& grid, std::size_t columns)
{
    for (std::size_t corner = 0; corner + columns < grid.vertices.size(); ++corner) {
        // The last vertex of a row has no right-hand neighbour; joining it to the next index would
        // run a triangle across to the start of the following row. Rows therefore never wrap
        // round, and a closed surface must repeat its first column.
        if ((corner + 1) % columns == 0)
            continue;
        const auto near = static_cast<Index>(corner);
        const auto far = static_cast<Index>(corner + columns);
        AddUnlessEmpty(grid, near, near + 1, far + 1);
        AddUnlessEmpty(grid, near, far + 1, far);
    }
}

template <class Visit>
void ForEachTriangle(const Geometry& geometry, Visit visit)
{
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3)
        visit(geometry.indices[i], geometry.indices[i + 1], geometry.indices[i + 2]);
}

/// The shortest push that moves every one of the planes out by about 1.
Vector3 PushOf(const std::vector<Vector3>& normals)
{
    const Vector3 direction = Normalized(std::accumulate(normals.begin(), normals.end(), kZero));
    float reach = 1;
    for (const Vector3& normal : normals)
        reach = std::min(reach, Dot(direction, normal));
    // Dividing by the smallest dot product brings the worst-placed plane out by 1. Two planes at a
    // right angle give 1 / 0.707 = 1.41; the three of a cube's corner would need 1.73 and are held
    // at 1.5, so sharp corners do not grow spikes.
    return direction / std::max(reach, 1 / kLongestHullPush);
}

} // namespace

Geometry Revolve(const Contour& profile, float degrees, const Detail& detail)
{
    float widest = 0;
    for (const ContourPoint& point : profile)
        widest = std::max(widest, point.position.x);
    // The widest radius decides the step count for every row, since Stitch needs rows of equal
    // length.
    const int steps = detail.StepsOfArc(widest, degrees);

    Geometry solid;
    for (const auto& [position, normal, outwards] : profile) {
        for (int step = 0; step <= steps; ++step) {
            // Runs from minus half the angle to plus half: 90 degrees in 4 steps gives -45, -22.5,
            // 0, 22.5 and 45. Both ends are added even for a full turn, which closes the seam with
            // a repeated column.
            const float angle = (static_cast<float>(step) / static_cast<float>(steps) - 0.5f) * degrees * kDegToRad;
            const Vector3 out(std::sin(angle), 0, std::cos(angle));
            solid.vertices.push_back(VertexAt(out * position.x + kUp * position.y, out * normal.x + kUp * normal.y));
        }
    }
    Stitch(solid, steps + 1);

    // A partial turn leaves both ends open. The same profile face covers each, and the -1 scale in
    // z mirrors the second so that the two face away from each other.
    if (degrees < 360) {
        const Geometry cut = Fill(profile);
        solid.Append(cut, PoseMatrix(kZero, Euler(0, -90 - degrees / 2, 0)));
        solid.Append(cut, PoseMatrix(kZero, Euler(0, -90 + degrees / 2, 0), {1, 1, -1}));
    }
    return solid;
}

Geometry Extrude(const Contour& outline, float depth, float bevel, const Detail& detail)
{
    // The side's cross-section, as (how far out, z).
    const float half = depth / 2;
    Contour side = OpenContour({{0, -half}, {half, -half}, {half, half}, {0, half}}, bevel, detail);
    // The two end points lie on the centre line and only served to shape the corners; the flat
    // caps below take the place of those parts.
    side = {side.begin() + 1, side.end() - 1};
    // Makes x an offset from the outline: with a half depth of 1, a point at x = 1 becomes 0 and
    // one at 0.75 becomes -0.25, inside it. The outline thus remains the widest part of the solid.
    for (ContourPoint& ring : side)
        ring.position.x -= half;

    Geometry solid;
    for (const ContourPoint& ring : side) {
        for (const auto& [position, normal, outwards] : outline) {
            solid.vertices.push_back(VertexAt({position + outwards * ring.position.x, ring.position.y},
                                              {normal * ring.normal.x, ring.normal.y}));
        }
    }
    Stitch(solid, outline.size());

    Contour face = outline;
    // The caps have to meet the last ring, which the bevel has drawn inwards, so the face shrinks
    // by that ring's offset.
    for (ContourPoint& point : face)
        point.position += point.outwards * side.back().position.x;
    const Geometry cap = Fill(face);
    solid.Append(cap, PoseMatrix(kForward * half, kIdentity));
    solid.Append(cap, PoseMatrix(kBack * half, kIdentity, {1, 1, -1}));
    return solid;
}

Geometry Fill(const Contour& outline)
{
    Geometry face;
    std::vector<Vector2> polygon;
    for (const ContourPoint& point : outline) {
        // A corner listed twice in a row, once for each normal, becomes one vertex. Polygon and
        // vertices grow together, so the indices from Triangulate fit both.
        if (!polygon.empty() && Approximately(point.position, polygon.back()))
            continue;
        polygon.push_back(point.position);
        face.vertices.push_back(VertexAt({point.position, 0}, kForward));
    }
    face.indices = Triangulate(polygon);
    return face;
}

Geometry Transformed(const Geometry& geometry, const Matrix4& matrix)
{
    Geometry moved;
    moved.Append(geometry, matrix);
    // The inverse transpose keeps normals perpendicular under uneven scale: doubling x turns the
    // direction (1, 1, 0) into (0.5, 1, 0) before it is normalised. The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (std::size_t i = 0; i < moved.vertices.size(); ++i)
        moved.vertices[i].normal = Normalized(normalMatrix * geometry.vertices[i].normal);
    return moved;
}

Geometry Faceted(const Geometry& geometry)
{
    Geometry faceted;
    ForEachTriangle(geometry, [&](Index a, Index b, Index c) {
        const Vector3 normal = glm::normalize(AreaNormal(geometry, a, b, c));
        // Corners are copied for each triangle, because a shared vertex could hold only one
        // normal.
        for (const Index corner : {a, b, c}) {
            faceted.indices.push_back(static_cast<Index>(faceted.vertices.size()));
            faceted.vertices.push_back(VertexAt(geometry.vertices[corner].position, normal));
        }
    });
    return faceted;
}

Geometry Subdivided(const Geometry& geometry)
{
    Geometry finer{geometry.vertices, {}};
    std::map<std::pair<Index, Index>, Index> middles;
    const auto middle = [&](Index a, Index b) {
        // The ordered pair makes edge a-b and edge b-a the same key, so triangles sharing an edge
        // also share its middle and no crack opens. Two triangles with a common edge go from 4
        // vertices to 9.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), static_cast<Index>(finer.vertices.size()));
        const MeshVertex& from = geometry.vertices[a];
        if (isNew)
            finer.vertices.push_back(VertexAt((from.position + geometry.vertices[b].position) / 2.0f, from.normal));
        return entry->second;
    };
    ForEachTriangle(geometry, [&](Index a, Index b, Index c) {
        const Index ab = middle(a, b);
        const Index bc = middle(b, c);
        const Index ca = middle(c, a);
        // Three corner triangles and the central one, each wound like the original.
        finer.indices.insert(finer.indices.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    });
    return finer;
}

Geometry HullOf(const Geometry& surface)
{
    constexpr float kPlacesPerUnit = 3001;
    Geometry hull;
    std::map<std::tuple<int, int, int>, Index> places;
    std::vector<std::vector<Vector3>> normals;
    std::vector<Index> joined;
    for (const MeshVertex& vertex : surface.vertices) {
        // Rounding to a grid of 1/3001 unit lets positions that differ only by float error count
        // as one place.
        const Vector3Int place(glm::round(vertex.position * kPlacesPerUnit));
        const auto [entry, isNew] = places.try_emplace({place.x, place.y, place.z}, static_cast<Index>(places.size()));
        if (isNew) {
            hull.vertices.push_back(vertex);
            normals.emplace_back();
        }
        std::vector<Vector3>& known = normals[entry->second];
        // Normals within about 2.6 degrees count as one plane. Without this, a flat side cut into
        // many triangles would outweigh the others in the sum that PushOf takes.
        if (std::ranges::none_of(known, [&](Vector3 normal) { return Dot(normal, vertex.normal) > 0.999f; }))
            known.push_back(vertex.normal);
        joined.push_back(entry->second);
    }

    // These normals are pushes, not unit vectors: they can be up to 1.5 long.
    for (std::size_t i = 0; i < normals.size(); ++i)
        hull.vertices[i].normal = PushOf(normals[i]);
    for (const Index index : surface.indices)
        hull.indices.push_back(joined[index]);
    return hull;
}

std::optional<MeshVertex> OutermostHit(const Geometry& surface, const Ray& line)
{
    constexpr float kSlack = -1e-4f;
    std::optional<MeshVertex> hit;
    float farthest = -kInfinity;
    ForEachTriangle(surface, [&](Index first, Index second, Index third) {
        const MeshVertex& a = surface.vertices[first];
        const MeshVertex& b = surface.vertices[second];
        const MeshVertex& c = surface.vertices[third];
        const Vector3 toA = a.position - line.origin;
        const Vector3 toB = b.position - line.origin;
        const Vector3 toC = c.position - line.origin;
        // Each component is twice the signed area, seen along the line, of the part opposite one
        // corner. All are positive when the line passes through the triangle and leaves by its
        // front.
        const Vector3 areas = line.direction * glm::mat3(Cross(toB, toC), Cross(toC, toA), Cross(toA, toB));
        const float total = areas.x + areas.y + areas.z;
        // Drops triangles that the line enters or only grazes, and those it misses. The small
        // slack keeps a line that runs exactly through a shared edge from slipping between both
        // neighbours.
        if (total < 1e-9f || std::min({areas.x, areas.y, areas.z}) < kSlack * total)
            return;
        const Vector3 weights = areas / total;
        // The direction must have unit length for this to be a distance. It may be negative, as
        // hits behind the origin count too.
        const float distance = Dot(glm::mat3(toA, toB, toC) * weights, line.direction);
        if (distance > farthest) {
            farthest = distance;
            hit = VertexAt(line.PointAt(distance), Normalized(glm::mat3(a.normal, b.normal, c.normal) * weights));
        }
    });
    return hit;
}

} // namespace engine
