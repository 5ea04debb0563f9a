#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mb {

class BoxCollider;
class Sprite;

// Stretches a UI sprite (and its touch box) across the whole width of a screen of any shape.
class SpriteWidth : public Component {
public:
    static constexpr float DesignWidth = 1080;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<Sprite> sprite_;
    Ref<BoxCollider> collider_;
};

} // namespace mb
