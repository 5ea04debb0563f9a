/*
 * Registers the component and builds its shared material on demand.
 */
#include "stage/skins/SkinMaterialColor.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace mb {
namespace {
const RegisterComponent<SkinMaterialColor> registration("SkinMaterialColor");
} // namespace

const std::shared_ptr<Material>& SkinMaterialColor::SharedMaterial() {
    // Later calls return here, so a part added to the list after the first call is not given the
    // material. Parts that are gone or have no renderer are passed over.
    if (material_) return material_;
    material_ = Material::Create(material, Shader);
    for (const Ref<GameObject>& part : renderers)
        if (GameObject* object = part.TryGet())
            if (auto* renderer = object->GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(material_);
    return material_;
}

} // namespace mb
