#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/gl/GlName.h"

namespace engine {

/// Vertices and indices on the GPU, laid out as "shaders/common" and "shaders/mesh" read them.
struct GlGeometry {
    GlGeometry() = default;
    explicit GlGeometry(const Geometry& geometry);

    VertexArrayName array;
    BufferName vertices;
    BufferName indices;
};

/// The buffers that are filled anew for each pass.
class GlStreams {
public:
    GlStreams();

    void Upload(const DrawList& list, const Batcher& batcher);
    void DrawTriangles(const DrawCall& call);
    void DrawMerged(const DrawCall& call);
    void DrawInstanced(const DrawCall& call, const GlGeometry& geometry);

private:
    GlGeometry _triangles;
    GlGeometry _merged;
    BufferName _mergedTints;
    BufferName _instances;
};

} // namespace engine
