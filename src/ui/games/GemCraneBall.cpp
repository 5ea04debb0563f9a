#include "ui/games/GemCraneBall.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ResourceManager.h"

namespace mb {
namespace {

const RegisterComponent<GemCraneBall> registration("GemCraneBall");

constexpr size_t ShownIcon = 1;

} // namespace

void GemCraneBall::Start() {
    SpriteRenderer* renderer = iconRenderer.TryGet();
    if (!renderer || icons.size() <= ShownIcon || !Content::Exists(icons[ShownIcon])) return;
    renderer->SetTexture(ResourceManager::Instance().LoadTexture(icons[ShownIcon], PicturePixels));
}

} // namespace mb
