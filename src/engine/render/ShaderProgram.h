#pragma once
#include "engine/core/Math.h"

#include <string>
#include <unordered_map>

namespace mb {

// A compiled GL program with its uniforms looked up by name once. A program that fails to build
// reports the compiler's words to the fault log and draws nothing.
class ShaderProgram {
public:
    ShaderProgram(std::string name, std::string vertex, std::string fragment);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Makes the program current; false when it could not be built.
    bool Use();
    // -1 for a uniform the program does not have.
    int Uniform(const std::string& name);
    void Set(const std::string& name, float value);
    void Set(const std::string& name, Vec2 value);
    void Set(const std::string& name, Vec3 value);
    void Set(const std::string& name, Vec4 value);
    void Set(const std::string& name, const Mat4& value);
    void Set(const std::string& name, const glm::mat3& value);
    void SetInt(const std::string& name, int value);
    void SetMatrices(const std::string& name, const Mat4* values, int count);

private:
    void Build();

    std::string name_, vertex_, fragment_;
    unsigned program_ = 0;
    unsigned generation_ = 0;
    bool failed_ = false;
    std::unordered_map<std::string, int> uniforms_;
};

} // namespace mb
