#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine {

/// Owns one OpenGL object of a kind that is made and deleted in arrays.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using BufferName = GlName<glGenBuffers, glDeleteBuffers>;
using TextureName = GlName<glGenTextures, glDeleteTextures>;
using FramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace engine
