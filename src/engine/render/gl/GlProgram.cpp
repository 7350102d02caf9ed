/*
 * Compiles one shader source twice, as vertex and as fragment stage, links the two and lists the
 * active uniforms for the painter to fill. A failure shows in the validity flag and the log, not
 * as an exception.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

std::string StageSource(const Shader& shader, std::string_view stage, const std::set<std::string>& keywords)
{
    // The version has to come first in GLSL, so the defines follow it.
    std::string source = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n", stage);
    for (const std::string& keyword : keywords)
        source += fmt::format("#define {}\n", keyword);
    // Makes the compiler count lines from the top of the shader's own source, without the defines.
    return source + "#line 1\n" + shader.Source();
}

std::string InfoLog(GLuint name, decltype(glGetShaderInfoLog) read)
{
    // Zeroed, so an empty log reads as an empty string; longer ones are cut at 2047 characters.
    std::array<char, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

} // namespace

GlProgram::GlProgram(const Shader& shader, const std::set<std::string>& keywords)
{
    // Compile errors are only collected here, since a stage that failed makes the link fail too.
    std::string complaints = Attach(GL_VERTEX_SHADER, StageSource(shader, "VERTEX", keywords));
    complaints += Attach(GL_FRAGMENT_SHADER, StageSource(shader, "FRAGMENT", keywords));
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    _isValid = isLinked == GL_TRUE;
    if (_isValid)
        FindUniforms();
    else
        Log::Error("The shader \"{}\" does not compile: {}{}", shader.Address(), complaints,
                   InfoLog(_name, glGetProgramInfoLog));
}

std::string GlProgram::Attach(GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::string complaints = InfoLog(shader, glGetShaderInfoLog);
    glAttachShader(_name, shader);
    // Only marks the stage for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return complaints;
}

void GlProgram::FindUniforms()
{
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, index, name.size(), nullptr, &size, &type, name.data());
        _uniforms.push_back({name.data(), glGetUniformLocation(_name, name.data()), type});
    }
}

} // namespace engine
