/*
 * Compiles and links a GL program on first use and keeps it until the GL context changes. Use()
 * comes first: it builds when needed and makes the program current, and the setters then write to
 * whichever program is current. Build() stamps the context's generation before it compiles, so a
 * failure is remembered for that context too. Uniform() fills a name-to-location map that each
 * build empties.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Faults.h"
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace mb {
namespace {

// A name's index here is its attribute location in each program built, aPosition at 0 and aUv at
// 6, so changing the order changes the locations that vertex data must be fed to.
constexpr const char* AttributeNames[] = {"aPosition", "aNormal", "aHull", "aColor",
                                          "aInk",      "aParams", "aUv"};

GLuint Compile(GLenum kind, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string name, std::string vertex, std::string fragment)
    : name_(std::move(name)), vertex_(std::move(vertex)), fragment_(std::move(fragment)) {}

ShaderProgram::~ShaderProgram() {
    // A program name means something only in the context that made it; in a newer one the same
    // number could belong to another program.
    if (program_ && Graphics::IsCurrent(generation_)) glDeleteProgram(program_);
}

void ShaderProgram::Build() {
    generation_ = Graphics::ContextGeneration();
    uniforms_.clear();
    program_ = 0;
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex_, log);
    // The fragment stage is skipped when the vertex stage fails, so log still holds the first
    // error.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment_, log) : 0;
    if (!vs || !fs) {
        Faults::Report("shader", name_, log);
        failed_ = true;
        return;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Bindings take effect only at the next link, so they must come before glLinkProgram.
    for (GLuint i = 0; i < std::size(AttributeNames); ++i)
        glBindAttribLocation(program_, i, AttributeNames[i]);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(program_, sizeof buffer, nullptr, buffer);
        Faults::Report("shader", name_, buffer);
        glDeleteProgram(program_);
        program_ = 0;
        failed_ = true;
    }
}

bool ShaderProgram::Use() {
    if (!Graphics::HasContext()) return false;
    // A failed build is not tried again, nor reported again, until the context changes.
    if (!Graphics::IsCurrent(generation_) || (!program_ && !failed_)) {
        failed_ = false;
        Build();
    }
    if (!program_) return false;
    glUseProgram(program_);
    return true;
}

int ShaderProgram::Uniform(const std::string& name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int location = program_ ? glGetUniformLocation(program_, name.c_str()) : -1;
    // A missing name is kept as -1 too, which glUniform calls silently ignore.
    uniforms_[name] = location;
    return location;
}

void ShaderProgram::Set(const std::string& name, float value) {
    glUniform1f(Uniform(name), value);
}
void ShaderProgram::Set(const std::string& name, Vec2 value) {
    glUniform2fv(Uniform(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const std::string& name, Vec3 value) {
    glUniform3fv(Uniform(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const std::string& name, Vec4 value) {
    glUniform4fv(Uniform(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const std::string& name, const Mat4& value) {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const std::string& name, const glm::mat3& value) {
    glUniformMatrix3fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::SetInt(const std::string& name, int value) {
    glUniform1i(Uniform(name), value);
}
void ShaderProgram::SetMatrices(const std::string& name, const Mat4* values, int count) {
    // The matrices must lie one after another in memory, at least count of them, as GL reads on
    // from the first.
    glUniformMatrix4fv(Uniform(name), count, GL_FALSE, glm::value_ptr(values[0]));
}

} // namespace mb
