#include "ui/tutorial/GuideMark.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTree.h"
#include "foundation/Process.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/hud/UIFollowTarget.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<GuideMark> registration("GuideMark");

constexpr int Icon = 0, Sparkle = 1;

} // namespace

void GuideMark::Awake() {
    iconTrans = gameObject().TryGetChild(Icon);
}

void GuideMark::OnEnable() {
    Restart();
}

void GuideMark::Restart() {
    StopCoroutine(pulse);
    pulse = StartCoroutine(Show(Ref<GuideMark>(this)), "GuideMark.Show");
}

bool GuideMark::Following() const {
    const auto* follow = GetComponent<UIFollowTarget>();
    return follow && follow->enabled();
}

bool GuideMark::IconShownByFollower() const {
    const auto* follow = GetComponent<UIFollowTarget>();
    return follow && follow->enabled() && !follow->IsVisible();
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

// The sparkle's picture comes and goes; its object is the follower's to show with the icon.
void GuideMark::ShowSparkle(bool on) {
    GameObject* sparkle = gameObject().TryGetChild(Sparkle);
    if (!sparkle) return;
    for (Widget* picture : sparkle->GetComponentsInChildren<Widget>(true))
        picture->SetEnabled(on);
    if (on && !Following()) sparkle->SetActive(true);
}

void GuideMark::Update() {
    if (UnderPopup()) {
        if (!waitingForPopup) {
            StopCoroutine(pulse);
            if (GameObject* icon = iconTrans.TryGet()) icon->SetActive(false);
            ShowSparkle(false);
        }
        waitingForPopup = true;
        return;
    }
    if (!waitingForPopup) return;
    waitingForPopup = false;
    Restart();
}

Routine GuideMark::Show(Ref<GuideMark> self) {
    if (!self) co_return;
    if (GameObject* icon = self->iconTrans.TryGet()) {
        icon->SetActive(false);
        icon->SetLocalScale(Vec3(1));
    }
    self->ShowSparkle(false);
    // A mark without a delay still waits its one frame, so it appears where it was put.
    if (self->delay > 0)
        co_await Process::WaitSeconds(self->delay);
    else
        co_await WaitFrame{};
    if (!self) co_return;
    // A follower whose point is off the screen shows the icon once the point comes on.
    if (GameObject* icon = self->iconTrans.TryGet(); icon && !self->IconShownByFollower())
        icon->SetActive(true);
    while (self && self->iconTrans) {
        // Taller, easing in, until the first step that finds the phase's time gone.
        for (float t = 0; self && self->iconTrans;) {
            if (t >= GrowSeconds) break;
            t += Time::deltaTime();
            GameObject& icon = *self->iconTrans;
            const Vec3 s = icon.localScale();
            icon.SetLocalScale(s + (TallScale - s) * std::clamp(GrowEase * Time::deltaTime(), 0.0f, 1.0f));
            co_await WaitFrame{};
        }
        if (!self || !self->iconTrans) co_return;
        // The sparkle, and shorter at a steady rate.
        self->ShowSparkle(true);
        for (float t = 0; t < ShrinkSeconds && self && self->iconTrans;) {
            t += Time::deltaTime();
            GameObject& icon = *self->iconTrans;
            icon.SetLocalScale(
                math::MoveTowards(icon.localScale(), ShortScale, ShrinkRate * Time::deltaTime()));
            co_await WaitFrame{};
        }
        if (self) self->ShowSparkle(false);
    }
}

} // namespace mb
