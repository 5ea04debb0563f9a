/*
 * Gathers the enabled mesh renderers under a set of roots and bakes them into one new object under
 * the parent. Meshes, shadows and lights are carried over into the merged object's own space, and
 * then the roots' children are destroyed. That destruction has to come last, because the merge
 * reads the pieces through plain pointers.
 */
#include "tower/Tower_MapCombine.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace mb {
namespace {

const RegisterComponent<Tower_MapCombine> registration("Tower_MapCombine");

// An inactive node ends the walk there, so its whole subtree is left out. A disabled renderer
// drops just itself, and its children are still visited.
void Gather(GameObject& node, std::vector<MeshRenderer*>& out) {
    if (!node.activeInHierarchy()) return;
    if (MeshRenderer* renderer = node.GetComponent<MeshRenderer>(); renderer && renderer->enabled())
        out.push_back(renderer);
    for (const auto& child : node.Children())
        Gather(*child, out);
}

} // namespace

GameObject* Tower_MapCombine::CombineTiles(GameObject& parent, const std::vector<GameObject*>& roots,
                                           const std::string& name) {
    std::vector<MeshRenderer*> kept;
    for (GameObject* root : roots)
        if (root) Gather(*root, kept);
    if (kept.empty()) return nullptr;

    GameObject* merged = GameObject::Create(name, &parent);
    const Mat4 toMerged = merged->worldToLocal();
    std::vector<Mesh::Part> parts;
    MeshRenderer* renderer = merged->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(kept.front()->sharedMaterial());
    renderer->tintShare = RoomTintShare;
    for (MeshRenderer* piece : kept) {
        // Piece space to world, then world to merged space, so that everything stays where it
        // stood whatever the parent's transform.
        const Mat4 place = toMerged * piece->transform().localToWorld();
        for (const BlobShadow& shadow : piece->shadows())
            renderer->shadows().push_back(
                {Vec3(place * Vec4(shadow.position, 1)), shadow.radius, shadow.alpha});
        for (const LampLight& light : piece->lights())
            renderer->lights().push_back(
                {Vec3(place * Vec4(light.position, 1)), light.radius, light.alpha, light.halo});
        if (piece->mesh()) parts.push_back({piece->mesh().get(), place});
    }
    renderer->SetMesh(Mesh::Combine(parts));
    merged->SetLayer(CombinedLayer);
    for (GameObject* root : roots) {
        if (!root) continue;
        // Relies on DestroyImmediate lowering childCount at once, or the loop would not end.
        while (root->childCount() > 0)
            GameObject::DestroyImmediate(root->GetChild(root->childCount() - 1));
    }
    return merged;
}

} // namespace mb
