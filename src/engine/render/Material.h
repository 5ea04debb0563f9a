#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>

namespace mb {

class Texture;

// How a renderer draws: a shader name and named properties ("_Color", "_Glow", "_SliceAmount").
// Renderers share a material until one asks for its own, which is then a copy whose name contains
// its source's. Changing the shader keeps every value. All of the look's shader names are served by
// one program that reads the properties it knows.
class Material {
public:
    // Draw order groups: lower first.
    static constexpr int OpaqueQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    Material(std::string name, std::string shader);
    static std::shared_ptr<Material> Create(std::string name, std::string shader = "Look/Toon");
    // A copy named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    bool HasProperty(const std::string& name) const;
    // Unset properties read as the given fallback.
    float GetFloat(const std::string& name, float fallback = 0) const;
    void SetFloat(const std::string& name, float value);
    Vec4 GetVector(const std::string& name, Vec4 fallback = Vec4(0)) const;
    void SetVector(const std::string& name, Vec4 value);
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    void SetColor(const std::string& name, Color value);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);

    // The main texture's placement: offset and scale of its coordinates.
    Vec2 textureOffset() const { return offset_; }
    Vec2 textureScale() const { return scale_; }
    void SetTextureOffset(Vec2 offset) { offset_ = offset; }
    void SetTextureScale(Vec2 scale) { scale_ = scale; }

private:
    std::string name_, shader_;
    int renderQueue_ = OpaqueQueue;
    std::map<std::string, float> floats_;
    std::map<std::string, Vec4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    Vec2 offset_{0}, scale_{1};
};

} // namespace mb
