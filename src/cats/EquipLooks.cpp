#include "cats/EquipLooks.h"

#include "cats/CatBones.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace mb {
namespace {

// Corners this close to the middle (squared) are pushed by the factor itself.
constexpr float NearMiddle = 0.001f;
constexpr float WideningScale = 0.001f;

} // namespace

void EquipLooks::SetCloneMatAlpha(MeshRenderer& renderer, float alpha, float shaderOffset) {
    const std::shared_ptr<Material>& current = renderer.sharedMaterial();
    if (!current) return;
    if (current->name() != PlainPieceMaterial && current->shader() != CatBones::Shader_Equip_Normal()) return;
    std::shared_ptr<Material> faded = current->Clone();
    faded->SetShader(CatBones::Shader_Equip_Alpha());
    faded->SetFloat("_Alpha", alpha);
    faded->SetFloat("_Offset", shaderOffset);
    // Blended onto what stands behind it, only its nearest surface shown, as the see-through coat.
    faded->SetRenderQueue(Material::TransparentQueue);
    faded->SetFloat("_ZWrite", 1);
    renderer.SetSharedMaterial(std::move(faded));
}

void EquipLooks::MeshExtend_Head(Mesh& _mesh, float _fatFactor) {
    std::vector<Vertex> corners = _mesh.Vertices();
    for (Vertex& corner : corners) {
        Vec3& v = corner.position;
        const float s = glm::dot(v, v);
        float k = s > NearMiddle ? _fatFactor * WideningScale / (s * s) : _fatFactor;
        k = std::min(k, MostWidening);
        v = Vec3(v.x + k * v.x, v.y, v.z + k * v.z);
    }
    _mesh.Vertices() = std::move(corners);
    _mesh.Changed();
}

} // namespace mb
