#include "CoveredText.h"

#include "PlayDriver.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetTree.h"
#include "ui/hud/UIFollowTarget.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mb {
namespace {

// A mark is judged by the ellipse its rectangle holds: the dots, locks and counts are round, and
// their corners are clear.
bool Meets(const Rect& mark, const Rect& box) {
    const Vec2 centre = mark.center();
    const Vec2 radii = Vec2(mark.width, mark.height) * 0.5f - Vec2(CoveredText::Tolerance);
    if (radii.x <= 0 || radii.y <= 0) return false;
    const Vec2 nearest{std::clamp(centre.x, box.x, box.xMax()), std::clamp(centre.y, box.y, box.yMax())};
    const Vec2 d = (nearest - centre) / radii;
    return d.x * d.x + d.y * d.y < 1;
}

// The part of a rectangle its panel lets show; empty when none does.
Rect Clipped(const Rect& r, Vec4 clip) {
    const float left = std::max(r.x, clip.x), bottom = std::max(r.y, clip.y);
    const float right = std::min(r.xMax(), clip.z), top = std::min(r.yMax(), clip.w);
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

struct Covering {
    std::string text, label, mark;
    Rect bounds;
    bool Same(const Covering& other) const {
        const Rect& a = bounds;
        const Rect& b = other.bounds;
        return label == other.label && mark == other.mark &&
               std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.width - b.width),
                         std::abs(a.height - b.height)}) <= CoveredText::StillTolerance;
    }
};

// The shown glyphs of a drawn label, in canvas units.
std::vector<Rect> ShownGlyphs(Label& label, Vec4 clip) {
    std::vector<Rect> glyphs;
    for (const Rect& glyph : label.GlyphBoxes())
        if (Rect shown = Clipped(glyph, clip); shown.width > 0 && shown.height > 0) glyphs.push_back(shown);
    return glyphs;
}

// What carries a label over a point of the world, when something does: such icons and menus pass
// under the HUD's bars on purpose, and only their own marks count over them.
const GameObject* Follower(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent())
        if (at->GetComponent<UIFollowTarget>()) return at;
    return nullptr;
}

bool Within(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* at = &object; at; at = at->parent())
        if (at == &ancestor) return true;
    return false;
}

// Each label with a glyph under a small picture drawn after it, with the first such picture.
std::vector<Covering> Coverings() {
    std::vector<Covering> found;
    const std::vector<WidgetTree::Item> items = WidgetTree::Collect();
    for (size_t i = 0; i < items.size(); ++i) {
        auto* label = dynamic_cast<Label*>(items[i].widget);
        if (!label || label->text.empty() || items[i].alpha <= 0.01f) continue;
        const std::vector<Rect> glyphs = ShownGlyphs(*label, items[i].clip);
        const GameObject* follower = Follower(label->gameObject());
        for (size_t j = i + 1; j < items.size(); ++j) {
            auto* sprite = dynamic_cast<Sprite*>(items[j].widget);
            if (!sprite || sprite->sprite.empty() || items[j].alpha <= 0.01f) continue;
            if (follower && !Within(sprite->gameObject(), *follower)) continue;
            const Rect bounds = sprite->WorldBounds();
            if (bounds.width > CoveredText::BadgeSide || bounds.height > CoveredText::BadgeSide) continue;
            if (Rect shown = Clipped(bounds, items[j].clip); shown.width <= 0 || shown.height <= 0) continue;
            if (std::none_of(glyphs.begin(), glyphs.end(), [&](const Rect& g) { return Meets(bounds, g); }))
                continue;
            found.push_back({label->text, label->gameObject().Path(), sprite->gameObject().Path(), bounds});
            break;
        }
    }
    return found;
}

} // namespace

std::string CoveredText::Find(PlayDriver& driver) {
    const std::vector<Covering> before = Coverings();
    if (before.empty()) return {};
    driver.Advance(PlayDriver::Step);
    std::string covered;
    for (const Covering& now : Coverings())
        if (std::any_of(before.begin(), before.end(), [&](const Covering& then) { return then.Same(now); }))
            covered += Format("{0}\"{1}\" in {2} under {3}", covered.empty() ? "" : "; ", now.text, now.label,
                              now.mark);
    return covered;
}

} // namespace mb
