/*
 * Sets the material's "_Offset" once, at Start, on objects that have a SpriteRenderer as well as a
 * mesh with a material. It writes through material(), the renderer's own copy, so other sprites
 * keep their phase.
 */
#include "stage/effects/SpriteAddParameter.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace mb {
namespace {
const RegisterComponent<SpriteAddParameter> registration("SpriteAddParameter");
} // namespace

void SpriteAddParameter::Start() {
    if (!GetComponent<SpriteRenderer>()) return;
    if (MeshRenderer* quad = GetComponent<MeshRenderer>(); quad && quad->sharedMaterial())
        quad->material().SetFloat("_Offset", Random::Range(0.0f, 1.0f));
}

} // namespace mb
