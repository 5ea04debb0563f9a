#include "stage/effects/TextureFlow.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace mb {
namespace {
const RegisterComponent<TextureFlow> registration("TextureFlow");

// Brings a growing offset back below one; a shrinking one is left as it is.
float Wrapped(float value) {
    return value > 1 ? value - 1 : value;
}
} // namespace

MeshRenderer* TextureFlow::Renderer() const {
    return GetComponent<MeshRenderer>();
}

void TextureFlow::Start() {
    if (MeshRenderer* renderer = Renderer()) renderer->material();
}

void TextureFlow::Update() {
    MeshRenderer* renderer = Renderer();
    if (!renderer) return;
    Material& own = renderer->material();
    Vec2 offset = own.textureOffset() + animRate * Time::deltaTime();
    own.SetTextureOffset(Vec2(Wrapped(offset.x), Wrapped(offset.y)));
}

} // namespace mb
