/*
 * Writes the outline width once, at Start, into the shared material, so other meshes using that
 * material get it too. Without a renderer or material it does nothing.
 */
#include "stage/effects/SetOutLine.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "flow/ScreenRatio.h"

namespace mb {
namespace {
const RegisterComponent<SetOutLine> registration("SetOutLine");
} // namespace

void SetOutLine::Start() {
    MeshRenderer* mesh = renderer.TryGet();
    if (mesh && mesh->sharedMaterial())
        mesh->sharedMaterial()->SetFloat("_OutlineWidth", ScreenRatio::Instance().GetOutLineSize());
}

} // namespace mb
