#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Geometry.h"
#include "engine/render/Vertex.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Rgba color = kWhiteRgba;
    /// How far the vertex is tinted (r), unlit (g) and glossy (b). The alpha is its layer of paint, or in a hull its
    /// height above the ground.
    Rgba finish;
};

/// Triangles, wound clockwise as seen from the front.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<Index> indices;

    /// Normals take on the matrix's scale, as they do in shaders.
    void Append(const Geometry& other, const Matrix4& matrix);
    Bounds GetBounds() const;
};

/// A mesh at one level of detail.
struct MeshLevel {
    Geometry surface;
    /// A seamless copy of what is outlined, whose normals say where the outline pushes each vertex.
    Geometry hull;
};

/// A rigid shape that is cut into triangles on demand, only as finely as its size on the screen needs.
class Mesh : public virtual Asset {
public:
    const MeshLevel& Level(float pixelsPerUnit) const;
    const Bounds& GetBounds() const;

private:
    static constexpr int kLevelCount = 12;

    /// Flat triangles may stray from a curved surface by `tolerance`, in the mesh's units.
    virtual MeshLevel Bake(float tolerance) const = 0;

    mutable std::array<std::unique_ptr<MeshLevel>, kLevelCount> _levels;
    mutable std::optional<Bounds> _bounds;
};

} // namespace engine
