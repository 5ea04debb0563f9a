/*
 * Sets the sprite's width, and the box collider's if there is one, from the screen ratio factor at
 * each enabling; the height stays as it was.
 */
#include "stage/effects/SpriteWidth.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Sprite.h"
#include "flow/ScreenRatio.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<SpriteWidth> registration("SpriteWidth");
constexpr float NarrowestFactor = 0.1f;
} // namespace

void SpriteWidth::Awake() {
    sprite_ = Ref<Sprite>(GetComponent<Sprite>());
    collider_ = Ref<BoxCollider>(GetComponent<BoxCollider>());
}

void SpriteWidth::OnEnable() {
    Sprite* sprite = sprite_.TryGet();
    if (!sprite) return;
    float factor = std::clamp(ScreenRatio::Instance().GetScreenRatioFactorReal(), NarrowestFactor, 1.0f);
    // A factor of 0.75 gives 1440. The clamp keeps the width from falling below 1080 and the
    // divisor away from zero.
    int width = int(DesignWidth / factor);
    sprite->SetSize(float(width), sprite->height);
    if (BoxCollider* box = collider_.TryGet()) box->size.x = float(width);
}

} // namespace mb
