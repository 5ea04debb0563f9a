/*
 * Keeps a material's values in three maps keyed by property name, for floats, vectors and
 * textures; setters add or overwrite an entry, and getters look one up without adding it.
 */
#include "engine/render/Material.h"

namespace mb {

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Create(std::string name, std::string shader) {
    return std::make_shared<Material>(std::move(name), std::move(shader));
}

std::shared_ptr<Material> Material::Clone() const {
    // The maps are copied, so later sets on either material leave the other alone, but both still
    // point to the same textures.
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

// A texture set to null still counts here, though GetTexture answers null for it as for an unset
// name.
bool Material::HasProperty(const std::string& name) const {
    return floats_.contains(name) || vectors_.contains(name) || textures_.contains(name);
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
}

Vec4 Material::GetVector(const std::string& name, Vec4 fallback) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? fallback : it->second;
}

void Material::SetVector(const std::string& name, Vec4 value) {
    vectors_[name] = value;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    // Colours live among the vectors: a name set by SetVector reads back here with x, y, z, w as
    // r, g, b, a.
    Vec4 v = GetVector(name, Vec4(fallback.r, fallback.g, fallback.b, fallback.a));
    return {v.x, v.y, v.z, v.w};
}

void Material::SetColor(const std::string& name, Color value) {
    SetVector(name, Vec4(value.r, value.g, value.b, value.a));
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    textures_[name] = std::move(texture);
}

} // namespace mb
