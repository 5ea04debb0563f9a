/*
 * Plays the letter animation as one coroutine and ends it in a white fade that runs the caller's
 * action. UIOn_MailAni opens the screen and hands the action to SetAction, which starts ShowUI on
 * the parts Awake picked out by child position. ShowUI holds a Ref to the component and looks it
 * up again after its waits, because the screen can go away while it is suspended.
 */
#include "ui/events/MailAnim.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<MailAnim> registration("MailAnim", {{"OnStartUI", &MailAnim::OnStartUI},
                                                            {"OnCloseUI", &MailAnim::OnCloseUI}});

// Rates are per second: a fold at 12 takes about 1/12 s, the rise of 90 units at 300 takes about
// 0.3 s, and the glow at 2 takes about half a second.
constexpr float FoldRate = 12, ShrinkRate = 5, GlowRate = 2, LetterRise = 90, RiseRate = 300;
const WaitSeconds Beat{1}, Pause{0.2f}, WhiteWait{0.5f};
const Vec3 Open{1, 1, 1}, Folded{1, 0, 1};

void Scale(const Ref<GameObject>& part, Vec3 scale) {
    if (GameObject* shown = part.TryGet()) shown->SetLocalScale(scale);
}

// One fold of a cover, from one scale to the other at a fixed rate.
Routine Fold(Ref<GameObject> part, Vec3 from, Vec3 to) {
    // The clamp makes the last step land exactly on the target scale. At 60 frames a second t
    // grows by 0.2 a frame, so a fold takes about five frames.
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + FoldRate * Time::deltaTime());
        Scale(part, glm::mix(from, to, t));
        co_await WaitFrame{};
    }
}

} // namespace

void UI_Control::UIOn_MailAni(Action _action) {
    Open(eGUISetID::MailAni, [_action](GameObject& screen) {
        if (auto* anim = screen.GetComponent<MailAnim>()) anim->SetAction(_action);
    });
}

void MailAnim::Awake() {
    // Children are found by position, so reordering the prefab breaks this. A part that is not
    // found leaves its Ref empty, and ShowUI then skips it.
    GameObject* parts = gameObject().TryGetChild(0);
    if (!parts) return;
    cover_out = parts->TryGetChild(0);
    contents = parts->TryGetChild(1);
    mainObj = parts->TryGetChild(2);
    if (GameObject* envelope = mainObj.TryGet()) cover_in = envelope->TryGetChild(0);
    if (GameObject* letter = contents.TryGet())
        if (GameObject* glow = letter->TryGetChild(0)) contents_glow = glow->GetComponent<Sprite>();
}

void MailAnim::SetAction(std::function<void()> _action) {
    // An earlier run is stopped first, or two runs would move the same parts at once.
    StopCoroutine(playing);
    playing = StartCoroutine(ShowUI(this, std::move(_action)), "MailAnim.ShowUI");
}

Routine MailAnim::ShowUI(Ref<MailAnim> self, std::function<void()> action) {
    MailAnim* anim = self.TryGet();
    if (!anim) co_return;
    if (Sprite* glow = anim->contents_glow.TryGet()) glow->SetColor(Color(1, 1, 1, 0));
    if (GameObject* letter = anim->contents.TryGet()) {
        letter->SetActive(true);
        letter->SetLocalPosition({0, 0, 0});
    }
    // Reset to the starting pose, so a second SetAction on the same screen plays from the
    // beginning.
    Scale(anim->cover_out, Open);
    Scale(anim->cover_in, Folded);
    Scale(anim->mainObj, Open);
    co_await Beat;
    if (!(anim = self.TryGet())) co_return;
    co_await Fold(anim->cover_out, Open, Folded);
    if (!(anim = self.TryGet())) co_return;
    co_await Fold(anim->cover_in, Folded, Open);
    // The letter slides up out of the envelope.
    for (float y = 0; y < LetterRise && (anim = self.TryGet());) {
        y = std::min(LetterRise, y + RiseRate * Time::deltaTime());
        if (GameObject* letter = anim->contents.TryGet()) letter->SetLocalPosition({0, y, 0});
        co_await WaitFrame{};
    }
    co_await Beat;
    // Ends once the envelope's width reaches zero, or at once when the envelope is gone.
    while ((anim = self.TryGet())) {
        GameObject* envelope = anim->mainObj.TryGet();
        if (!envelope || envelope->localScale().x <= 0) break;
        envelope->SetLocalScale(
            math::MoveTowards(envelope->localScale(), Vec3(0), ShrinkRate * Time::deltaTime()));
        co_await WaitFrame{};
    }
    co_await Pause;
    if (!self.TryGet()) co_return;
    // The call is not awaited, so the glow loop below goes on by itself. The callback therefore
    // carries its own Ref and copy of the action: the letter is hidden only if the component still
    // exists, while the action runs either way. WhiteWait is passed by address and, being at
    // namespace scope, outlives this coroutine.
    GuiHelpers::Instance().ShowRigidBg(true, Color::White(), true, &WhiteWait, [self, action] {
        if (MailAnim* done = self.TryGet())
            if (GameObject* letter = done->contents.TryGet()) letter->SetActive(false);
        GuiHelpers::Instance().ShowRigidBg(false, Color::White(), true, &WhiteWait, {});
        if (action) action();
        UI_Control::Instance().ResetLastUI();
    });
    for (float alpha = 0; alpha < 1 && (anim = self.TryGet());) {
        alpha = math::MoveTowards(alpha, 1, GlowRate * Time::deltaTime());
        if (Sprite* glow = anim->contents_glow.TryGet()) glow->SetColor(Color(1, 1, 1, alpha));
        co_await WaitFrame{};
    }
}

} // namespace mb
