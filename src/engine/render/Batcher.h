#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/View.h"

namespace engine {

/// The values of a mesh's material that may differ within one draw call.
struct Tint {
    Rgba base;
    /// "_Whiteness" is in the alpha.
    Rgba glow;
};

/// One placement of a mesh that is drawn many times over.
struct Instance {
    glm::mat3x4 toWorldRows{1};
    Vector4 pivot;
    Tint tint;
};

struct DrawCall {
    enum class Kind {
        /// A range of `Batcher::TriangleIndices` into the list's vertices.
        Triangles,
        /// A range of the indices of `Batcher::Merged`.
        Merged,
        /// `geometry`, once for each of a range of `Batcher::Instances`.
        Instanced,
    };

    Kind kind = Kind::Triangles;
    const Brush* brush = nullptr;
    std::size_t first = 0;
    std::size_t count = 0;
    const Mesh* mesh = nullptr;
    const Geometry* geometry = nullptr;
    bool isMirrored = false;
};

/// Turns a draw list into few draw calls. Of the meshes that look alike, one that is drawn often is instanced, and the
/// rest are moved into world space and drawn as one.
class Batcher {
public:
    /// Sorts by queue, then sorting order; what blends goes from back to front among its like.
    void BatchSorted(const DrawList& list, const View& view, int targetHeight);
    /// Keeps the order of the list's triangles, and takes no meshes.
    void BatchInOrder(const DrawList& list);

    const std::vector<DrawCall>& Calls() const { return _calls; }
    const std::vector<Index>& TriangleIndices() const { return _triangleIndices; }
    const Geometry& Merged() const { return _merged; }
    /// One for each vertex of `Merged`.
    const std::vector<Tint>& MergedTints() const { return _mergedTints; }
    const std::vector<Instance>& Instances() const { return _instances; }

private:
    struct Item {
        /// Items of equal batch can share a call.
        std::tuple<int, int, std::uint64_t> batch;
        const Geometry* geometry = nullptr;
        bool isMirrored = false;
        float nearness = 0;
        /// Into the list's meshes when there is a geometry, else into its runs of triangles.
        std::size_t index = 0;
    };

    void Clear();
    void CollectTriangles(const DrawList& list, const View& view);
    void CollectMeshes(const DrawList& list, const View& view, int targetHeight);
    void EmitTriangles(const DrawList& list, std::span<const Item> batch);
    void EmitMeshes(const DrawList& list, std::span<const Item> batch);
    void EmitInstanced(const DrawList& list, std::span<const Item> placements);
    void Emit(const DrawList& list);

    std::vector<Item> _items;
    std::vector<DrawCall> _calls;
    std::vector<Index> _triangleIndices;
    Geometry _merged;
    std::vector<Tint> _mergedTints;
    std::vector<Instance> _instances;
};

} // namespace engine
