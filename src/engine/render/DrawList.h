#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Vertex.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Material;
class Mesh;
class Texture;

/// What triangles are drawn with. Everything pointed at must outlive the frame's draw.
struct Brush {
    const Material* material = nullptr;
    /// Takes the place of the material's "_MainTex".
    const Texture* texture = nullptr;
    /// Takes the place of any of the material's values.
    const PropertyBlock* overrides = nullptr;
    /// In the target's pixels.
    std::optional<Rect> scissor;

    const PropertyBlock::Property* Find(PropertyId id) const;
};

/// Collects what one pass draws. In the world it is sorted by queue and sorting order and gathered into as few draw
/// calls as its brushes allow; in the interface it is drawn as given, neighbours with equal brushes in one call.
class DrawList {
public:
    struct Triangles {
        Brush brush;
        int sortingOrder = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    struct PlacedMesh {
        Brush brush;
        int sortingOrder = 0;
        const Mesh* mesh = nullptr;
        Matrix4 toWorld;
    };

    /// `indices` count from the first of `vertices`.
    void AddTriangles(const Brush& brush, std::span<const Vertex> vertices, std::span<const Index> indices);
    /// Every four vertices are a quad: bottom left, top left, top right, bottom right.
    void AddQuads(const Brush& brush, std::span<const Vertex> corners);
    /// A quad reaching `right` and `up` to either side of `center`.
    void AddQuad(const Brush& brush, const Vector3& center, const Vector3& right, const Vector3& up, const Color& color,
                 const Rect& uv = {0, 0, 1, 1});
    void AddMesh(const Brush& brush, const Mesh& mesh, const Matrix4& toWorld);

    /// Applies to what is added from now on.
    void SetSortingOrder(int order) { _sortingOrder = order; }
    void Clear();

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Index>& Indices() const { return _indices; }
    const std::vector<Triangles>& TriangleRuns() const { return _triangles; }
    const std::vector<PlacedMesh>& Meshes() const { return _meshes; }

private:
    /// Returns the index of the first vertex.
    Index BeginRun(const Brush& brush, std::span<const Vertex> vertices, std::size_t indexCount);

    std::vector<Vertex> _vertices;
    std::vector<Index> _indices;
    std::vector<Triangles> _triangles;
    std::vector<PlacedMesh> _meshes;
    int _sortingOrder = 0;
};

} // namespace engine
