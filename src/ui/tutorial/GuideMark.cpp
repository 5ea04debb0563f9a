#include "ui/tutorial/GuideMark.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/WidgetTree.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<GuideMark> registration("GuideMark");

constexpr int Icon = 0, Sparkle = 1;
// How fast the icon's height eases toward its goal, per second.
constexpr float Ease = 12;

} // namespace

void GuideMark::OnEnable() {
    Wait();
}

void GuideMark::Wait() {
    waited = 0;
    phase = 0;
    waiting = true;
    if (GameObject* icon = gameObject().TryGetChild(Icon)) {
        icon->SetActive(false);
        icon->SetLocalScale({1, 1, 1});
    }
    ShowSparkle(false);
}

bool GuideMark::UnderPopup() const {
    GameObject* popup = CommonPopupManager::Instance().OpenPopup();
    if (!popup || gameObject().IsChildOf(*popup)) return false;
    UI_Stage* hud = UI_Stage::Instance();
    GameObject* target = hud ? hud->GuideTarget() : nullptr;
    if (!target) return false;
    // A button is pressed at its centre; a world object, or a row of buttons, where the mark stands.
    const Vec3 at = gameObject().position();
    Vec2 point{at.x, at.y};
    if (!hud->IsGuideFollowing()) WidgetTree::CenterOf(*target, point);
    GameObject* top = WidgetTree::TopmostAt(point);
    return top && (top == popup || top->IsChildOf(*popup));
}

void GuideMark::ShowSparkle(bool on) {
    if (GameObject* sparkle = gameObject().TryGetChild(Sparkle)) sparkle->SetActive(on);
}

void GuideMark::Update() {
    GameObject* icon = gameObject().TryGetChild(Icon);
    if (!icon) return;
    if (UnderPopup()) {
        if (!waiting || icon->activeSelf()) Wait();
        return;
    }
    const float dt = Time::deltaTime();
    if (waiting) {
        waited += dt;
        // A mark without a delay still waits its one frame, so it appears where it was put.
        if (waited < delay || (delay <= 0 && waited <= 0)) return;
        waiting = false;
        icon->SetActive(true);
    }
    phase += dt;
    const float cycle = GrowSeconds + ShrinkSeconds;
    if (phase >= cycle) phase -= cycle;
    const bool growing = phase < GrowSeconds;
    ShowSparkle(!growing);
    const float goal = growing ? TallScale : ShortScale;
    const Vec3 now = icon->localScale();
    const float y = now.y + (goal - now.y) * std::min(1.0f, Ease * dt);
    icon->SetLocalScale({1, y, 1});
}

} // namespace mb
