#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/gl/GlName.h"

#include <set>

namespace engine {

class Shader;

/// A shader compiled for one set of keywords. One that does not compile logs why and is not valid.
class GlProgram {
public:
    struct Uniform {
        PropertyId id;
        GLint location = 0;
        GLenum type = 0;
    };

    GlProgram(const Shader& shader, const std::set<std::string>& keywords);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    bool IsValid() const { return _isValid; }
    void Use() const { glUseProgram(_name); }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }

private:
    /// Returns the compiler's complaints.
    std::string Attach(GLenum stage, const std::string& source);
    void FindUniforms();

    GLuint _name = glCreateProgram();
    bool _isValid = false;
    std::vector<Uniform> _uniforms;
};

} // namespace engine
