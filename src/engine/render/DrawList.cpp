/*
 * Gathers a pass's geometry into shared vertex and index arrays, with one run per call that says
 * which indices its brush draws. Meshes are only noted by pointer, with their matrix. Triangles
 * and quads go through BeginRun, which must come before their indices are pushed, since it records
 * where the run starts.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

namespace engine {

const PropertyBlock::Property* Brush::Find(PropertyId id) const
{
    // Overrides win value by value; an id they lack falls through to the material, which must be
    // set.
    const PropertyBlock::Property* overridden = overrides ? overrides->Find(id) : nullptr;
    return overridden ? overridden : material->Find(id);
}

void DrawList::AddTriangles(const Brush& brush, std::span<const Vertex> vertices, std::span<const Index> indices)
{
    if (!brush.material || indices.empty())
        return;
    const Index first = BeginRun(brush, vertices, indices.size());
    for (const Index index : indices)
        _indices.push_back(first + index);
}

void DrawList::AddQuads(const Brush& brush, std::span<const Vertex> corners)
{
    const std::size_t quads = corners.size() / 4;
    if (!brush.material || quads == 0)
        return;
    const Index first = BeginRun(brush, corners, quads * 6);
    for (Index quad = 0; quad < quads; ++quad) {
        // With `first` at 8, the second quad adds 12, 13, 14 and 12, 14, 15, two triangles that
        // share a diagonal.
        for (const Index corner : {0, 1, 2, 0, 2, 3})
            _indices.push_back(first + quad * 4 + corner);
    }
}

void DrawList::AddQuad(const Brush& brush, const Vector3& center, const Vector3& right, const Vector3& up,
                       const Color& color, const Rect& uv)
{
    // Maps 0 and 1 to -1 and 1, so corner (0, 1) lies at center - right + up.
    const auto corner = [&](float x, float y) {
        return Vertex{
            center + right * (x * 2 - 1) + up * (y * 2 - 1), uv.Min() + uv.Size() * Vector2(x, y), color, {}, {}};
    };
    AddQuads(brush, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void DrawList::AddMesh(const Brush& brush, const Mesh& mesh, const Matrix4& toWorld)
{
    if (brush.material)
        _meshes.push_back({brush, _sortingOrder, &mesh, toWorld});
}

void DrawList::Clear()
{
    _vertices.clear();
    _indices.clear();
    _triangles.clear();
    _meshes.clear();
    _sortingOrder = 0;
}

Index DrawList::BeginRun(const Brush& brush, std::span<const Vertex> vertices, std::size_t indexCount)
{
    const auto first = static_cast<Index>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _triangles.push_back({brush, _sortingOrder, _indices.size(), indexCount});
    return first;
}

} // namespace engine
