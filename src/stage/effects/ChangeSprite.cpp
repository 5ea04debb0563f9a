/*
 * Turns an index into a picture path, loads that picture through the resource manager and puts it
 * on the sprite renderer, which is kept in sprRenderer once found.
 */
#include "stage/effects/ChangeSprite.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ResourceManager.h"

namespace mb {
namespace {
const RegisterComponent<ChangeSprite> registration("ChangeSprite");
} // namespace

SpriteRenderer* ChangeSprite::Renderer() {
    if (!sprRenderer) sprRenderer = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
    return sprRenderer.TryGet();
}

void ChangeSprite::SetSprite(int index) {
    if (spriteType.empty()) return;
    // With three entries, 3 and -1 both become 0; the empty check above makes sure that entry 0
    // exists.
    if (index < 0 || index >= int(spriteType.size())) index = 0;
    SpriteRenderer* renderer = Renderer();
    if (!renderer) return;
    const std::string& picture = spriteType[size_t(index)];
    renderer->SetTexture(picture.empty() ? nullptr
                                         : ResourceManager::Instance().LoadTexture(picture, PicturePixels));
}

void ChangeSprite::SetAll(GameObject& root, int index) {
    for (ChangeSprite* sprite : root.GetComponentsInChildren<ChangeSprite>(true))
        sprite->SetSprite(index);
}

} // namespace mb
