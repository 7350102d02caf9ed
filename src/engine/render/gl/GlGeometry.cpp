/*
 * Puts vertices, indices and instance records into GL buffers and draws ranges of them. The
 * geometry of a mesh is filled once, when it is made, while the streams are refilled by Upload
 * before the draws of a pass. Vertex arrays remember the layouts, so triangles and merged meshes
 * only bind theirs; instanced draws point their instance attributes anew.
 */
#include "engine/render/gl/GlGeometry.h"

namespace engine {

namespace {

namespace attribute {
enum Location : GLuint { Position, Color, Uv, Extra0, Extra1 };
// Starts at 2 because meshes share Position and Color with plain vertices. ToWorld is 7 and takes
// up 7 to 9, one location for each row, so nothing may be added right after it.
enum MeshLocation : GLuint { Normal = 2, Finish, Base, Glow, PivotPoint, ToWorld };
} // namespace attribute

const void* Offset(std::size_t bytes)
{
    // GL takes an offset into the bound buffer in place of a pointer.
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Points attributes at the fields of the records in a buffer.
struct Layout {
    Layout(GLuint buffer, GLsizei stride, GLuint divisor = 0, std::size_t start = 0)
        : stride(stride), divisor(divisor), start(start)
    {
        // An attribute keeps the buffer that is bound here when it is pointed, and the vertex
        // array bound at that time records it. Both have to be in place before Floats or Bytes is
        // called.
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
    }

    void Floats(GLuint location, GLint count, std::size_t offset) const { Point(location, count, GL_FLOAT, offset); }
    void Bytes(GLuint location, std::size_t offset) const { Point(location, 4, GL_UNSIGNED_BYTE, offset); }

    void Point(GLuint location, GLint count, GLenum type, std::size_t offset) const
    {
        glEnableVertexAttribArray(location);
        // Types other than float are normalized, so a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, Offset(start + offset));
        // A divisor of 0 moves on with each vertex, 1 with each instance.
        glVertexAttribDivisor(location, divisor);
    }

    GLsizei stride;
    GLuint divisor;
    std::size_t start;
};

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& records, GLenum usage = GL_STREAM_DRAW)
{
    glBindBuffer(target, buffer);
    // Replaces the whole store, so the driver need not wait for draws that still read the old one.
    glBufferData(target, static_cast<GLsizeiptr>(records.size() * sizeof(T)), records.data(), usage);
}

template <class T>
void Fill(const GlGeometry& geometry, const std::vector<T>& vertices, const std::vector<Index>& indices,
          GLenum usage = GL_STREAM_DRAW)
{
    // The index buffer's binding belongs to the vertex array. With another array bound, the fill
    // below would swap that one's indices.
    glBindVertexArray(geometry.array);
    Fill(GL_ARRAY_BUFFER, geometry.vertices, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, indices, usage);
}

void DrawRange(const GlGeometry& geometry, const DrawCall& call)
{
    glBindVertexArray(geometry.array);
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.count), GL_UNSIGNED_INT, Offset(call.first * sizeof(Index)));
}

} // namespace

GlGeometry::GlGeometry(const Geometry& geometry)
{
    // Leaves this geometry's array bound, so that the layout below is recorded in it.
    Fill(*this, geometry.vertices, geometry.indices, GL_STATIC_DRAW);
    const Layout layout(vertices, sizeof(MeshVertex));
    layout.Floats(attribute::Position, 3, offsetof(MeshVertex, position));
    layout.Floats(attribute::Normal, 3, offsetof(MeshVertex, normal));
    layout.Bytes(attribute::Color, offsetof(MeshVertex, color));
    layout.Bytes(attribute::Finish, offsetof(MeshVertex, finish));
}

// An empty geometry gives the merged stream the mesh layout, to which only the tints are added.
// Refilling a buffer keeps its name, so the layouts set here hold for later uploads.
GlStreams::GlStreams() : _merged(Geometry())
{
    glBindVertexArray(_merged.array);
    const Layout tints(_mergedTints, sizeof(Tint));
    tints.Bytes(attribute::Base, offsetof(Tint, base));
    tints.Bytes(attribute::Glow, offsetof(Tint, glow));

    glBindVertexArray(_triangles.array);
    const Layout layout(_triangles.vertices, sizeof(Vertex));
    layout.Floats(attribute::Position, 3, offsetof(Vertex, position));
    layout.Floats(attribute::Color, 4, offsetof(Vertex, color));
    layout.Floats(attribute::Uv, 2, offsetof(Vertex, uv));
    layout.Floats(attribute::Extra0, 4, offsetof(Vertex, extra0));
    layout.Floats(attribute::Extra1, 4, offsetof(Vertex, extra1));
}

void GlStreams::Upload(const DrawList& list, const Batcher& batcher)
{
    Fill(_triangles, list.Vertices(), batcher.TriangleIndices());
    if (list.Meshes().empty())
        return;
    Fill(_merged, batcher.Merged().vertices, batcher.Merged().indices);
    Fill(GL_ARRAY_BUFFER, _mergedTints, batcher.MergedTints());
    Fill(GL_ARRAY_BUFFER, _instances, batcher.Instances());
}

void GlStreams::DrawTriangles(const DrawCall& call)
{
    DrawRange(_triangles, call);
}

void GlStreams::DrawMerged(const DrawCall& call)
{
    // No array feeds ToWorld here, so the shader reads these constant values for each vertex. They
    // are the rows of a default instance, as merged vertices need no further transform.
    const Instance inWorldSpace;
    for (int row = 0; row < 3; ++row)
        glVertexAttrib4fv(attribute::ToWorld + row, &inWorldSpace.toWorldRows[row].x);
    DrawRange(_merged, call);
}

void GlStreams::DrawInstanced(const DrawCall& call, const GlGeometry& geometry)
{
    glBindVertexArray(geometry.array);
    // OpenGL ES 3.0 cannot start a draw at a given instance, so the start goes into the pointers:
    // a first of 5 skips 5 records. They are stored in the mesh's own array and differ by call,
    // hence the new setup each time.
    const Layout layout(_instances, sizeof(Instance), 1, call.first * sizeof(Instance));
    for (int row = 0; row < 3; ++row)
        layout.Floats(attribute::ToWorld + row, 4, offsetof(Instance, toWorldRows) + row * sizeof(Vector4));
    layout.Floats(attribute::PivotPoint, 4, offsetof(Instance, pivot));
    layout.Bytes(attribute::Base, offsetof(Instance, tint.base));
    layout.Bytes(attribute::Glow, offsetof(Instance, tint.glow));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(call.geometry->indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(call.count));
}

} // namespace engine
