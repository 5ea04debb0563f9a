// The driver's `guide` target: what the guide mark points at. A button it sits on is pressed as a
// widget; a world object it follows, or a picture over the world that takes no presses, is pressed
// at its point of the screen, reaching the world under it.
#include "PlayDriver.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Touchable.h"
#include "engine/widgets/WidgetTree.h"
#include "ui/hud/UIFollowTarget.h"
#include "ui/hud/UI_Stage.h"

#include <cmath>

namespace mb {
namespace {

bool TakesPresses(GameObject& object) {
    for (GameObject* at = &object; at; at = at->parent())
        if (auto* t = at->GetComponent<Touchable>(); t && t->enabled()) return true;
    return false;
}

std::optional<Vec2> OnScreen(std::optional<Vec2> point, std::string& error) {
    const Vec2 half = Canvas::Size() * 0.5f;
    if (point && (std::abs(point->x) > half.x || std::abs(point->y) > half.y)) point.reset();
    if (!point) error = "what the guide mark points at stands outside the view";
    return point;
}

// A world object the mark follows, or the widget it sits on: a button's first child, or the first
// thing shown in a row it points at (the first dish of the dish row); on a spot of its own, with
// nothing drawn there, the target itself, or when the target only holds a button, that button.
GameObject* GuidedObject() {
    UI_Stage* hud = UI_Stage::Instance();
    GameObject* target = hud ? hud->GuideTarget() : nullptr;
    if (!target || hud->IsGuideFollowing()) return target;
    GameObject* mark = hud->set_guide.TryGet();
    GameObject* holder = mark ? mark->parent() : nullptr;
    Vec2 centre;
    if (!holder || WidgetTree::CenterOf(*holder, centre)) return holder;
    for (int i = 0; i < holder->childCount(); ++i)
        if (GameObject* child = holder->GetChild(i); child != mark && child->activeInHierarchy())
            return child;
    if (WidgetTree::CenterOf(*target, centre)) return target;
    for (int i = 0; i < target->childCount(); ++i)
        if (GameObject* child = target->GetChild(i);
            child->activeInHierarchy() && WidgetTree::CenterOf(*child, centre))
            return child;
    return target;
}

std::optional<Vec2> GuidePoint(const std::string& rest, std::string& error) {
    if (!rest.empty()) return std::nullopt;
    GameObject* target = GuidedObject();
    if (!target) {
        error = "the guide mark is not showing";
        return std::nullopt;
    }
    if (UI_Stage::Instance()->IsGuideFollowing())
        return OnScreen(UIFollowTarget::WorldToCanvas(target->position()), error);
    if (TakesPresses(*target)) return std::nullopt;
    Vec2 centre;
    if (!WidgetTree::CenterOf(*target, centre)) return OnScreen(std::nullopt, error);
    return OnScreen(centre, error);
}

// The paw of the mark, once it shows (a frame after it is put, later with a delay).
GameObject* Paw() {
    UI_Stage* hud = UI_Stage::Instance();
    GameObject* mark = hud ? hud->set_guide.TryGet() : nullptr;
    GameObject* icon = mark ? mark->TryGetChild(0) : nullptr;
    GameObject* paw = icon ? icon->TryGetChild(0) : nullptr;
    return paw && paw->activeInHierarchy() ? paw : nullptr;
}

// For `until guide` and `expect guide`: once the paw shows, the guided widget, or the paw itself
// over the world.
GameObject* GuideWidget(const std::string& rest) {
    GameObject* target = rest.empty() ? GuidedObject() : nullptr;
    GameObject* paw = Paw();
    if (!target || !paw) return nullptr;
    GameObject* shown = UI_Stage::Instance()->IsGuideFollowing() ? paw : target;
    return PlayTargets::IsVisible(*shown) ? shown : nullptr;
}

struct Registration {
    Registration() {
        PlayTargets::RegisterPoint("guide", GuidePoint);
        PlayTargets::Register("guide", GuideWidget);
    }
} registration;

} // namespace
} // namespace mb
