/*
 * Shows a texture on a quad drawn by a MeshRenderer on the same object, which is added when
 * absent. SetTexture() gives that renderer its material and picture, Refresh() rebuilds the four
 * corners and passes on the sorting values, and LateUpdate() turns the object. Changed fields
 * reach the quad only through Refresh().
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace mb {
namespace {

const RegisterComponent<SpriteRenderer> registration("SpriteRenderer");

MeshRenderer& Quad(GameObject& object) {
    auto* renderer = object.GetComponent<MeshRenderer>();
    return renderer ? *renderer : *object.AddComponent<MeshRenderer>();
}

} // namespace

void SpriteRenderer::SetTexture(std::shared_ptr<Texture> texture) {
    MeshRenderer& quad = Quad(gameObject());
    // Null only hides the quad and leaves its material as it was; a later texture shows it again.
    quad.SetEnabled(texture != nullptr);
    if (!texture) return;
    if (!quad.sharedMaterial() || quad.sharedMaterial()->GetTexture("_MainTex") == nullptr) {
        auto material = Material::Create("Sprite", "Look/Sprite");
        material->SetRenderQueue(Material::TransparentQueue);
        quad.SetSharedMaterial(material);
    }
    quad.material().SetTexture("_MainTex", std::move(texture));
    Refresh();
}

void SpriteRenderer::Awake() {
    Refresh();
    MeshRenderer& quad = Quad(gameObject());
    // A texture set before Awake has already given a material, so that quad stays shown.
    if (!quad.sharedMaterial()) quad.SetEnabled(false);
}

void SpriteRenderer::Refresh() {
    MeshRenderer& quad = Quad(gameObject());
    quad.sortingLayer = sortingLayer;
    quad.sortingOrder = sortingOrder;
    // The mesh is reused when there is one, so its old corners are cleared first and Changed() is
    // called after the refill.
    auto mesh = quad.mesh() ? quad.mesh() : std::make_shared<Mesh>();
    mesh->Vertices().clear();
    // Both triangles wind counter-clockwise seen from the -z side, which agrees with the normals
    // below. With width 2 and height 3, x runs from -1 to 1 and y from 0 to 3.
    mesh->Indices() = {0, 2, 1, 0, 3, 2};
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 c : corners)
        mesh->Vertices().push_back({.position = Vec3((c.x - 0.5f) * width, c.y * height, 0),
                                    .normal = Vec3(0, 0, -1),
                                    .color = Vec4(1),
                                    // Flat: unlit, yet darkened by night and shadows.
                                    .params = Vec4(1, 0, 0, 0),
                                    .uv = c});
    mesh->Changed();
    quad.SetMesh(mesh);
}

void SpriteRenderer::LateUpdate() {
    if (!faceCamera) return;
    // Taking the camera's whole rotation, tilt included, keeps the quad parallel to the screen
    // rather than upright.
    if (Camera* camera = Camera::main()) transform().SetRotation(camera->transform().rotation());
}

} // namespace mb
