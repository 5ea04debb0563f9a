#include "engine/widgets/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<ProgressBar> registration("ProgressBar");
} // namespace

void ProgressBar::Awake() {
    Show();
}

void ProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    bool changed = v != value;
    value = v;
    Show();
    if (changed) onChange.Invoke(value);
}

void ProgressBar::Show() {
    Sprite* fg = foreground.TryGet();
    if (!fg) return;
    if (fullWidth_ < 0) fullWidth_ = fg->width;
    PlaceKnob(*fg);
    if (fg->type != SpriteType::Sliced) {
        fg->fillAmount = value;
        return;
    }
    // Never narrower than its two round ends; an empty gauge hides its foreground.
    const SpriteInfo* info = nullptr;
    if (SpriteAtlas* atlas = SpriteAtlas::TryGet(fg->atlas)) info = atlas->Find(fg->sprite);
    float ends = info ? info->border.x + info->border.z : 0;
    fg->SetSize(std::max(ends, fullWidth_ * value), fg->height);
    fg->SetEnabled(value > 0);
}

void ProgressBar::PlaceKnob(const Sprite& fg) {
    Sprite* k = knob.TryGet();
    if (!k) return;
    // Its centre goes from half its width inside the start to half its width inside the end, so
    // at either end it stays whole over the gauge and in between it covers the fill's end.
    float inset = std::min(k->width * 0.5f, fullWidth_ * 0.5f);
    GameObject& object = k->gameObject();
    Vec3 at = object.localPosition();
    at.x = fg.gameObject().localPosition().x + inset + (fullWidth_ - 2 * inset) * value;
    object.SetLocalPosition(at);
}

} // namespace mb
