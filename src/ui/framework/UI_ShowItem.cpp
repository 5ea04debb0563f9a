/*
 * Plays the reveals of the two item popups as coroutines begun each time their object is enabled.
 * The large one moves from flash to texts to a wait for input, then closes its popup through
 * CommonPopupManager; the small one closes itself after a fixed time. messageShown records that
 * the HUD line was put up, so that disabling the popup early can take it down as well.
 */
#include "ui/framework/UI_ShowItem.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/Localization.h"
#include "foundation/Process.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/hud/UI_MainRoot.h"

namespace mb {
namespace {

const RegisterComponent<UI_ShowItem> showItem("UI_ShowItem");
const RegisterComponent<UI_ShowItemMini> showItemMini("UI_ShowItemMini");

// The values are child positions. Info, Title and Description must stay consecutive, because
// ShowTexts switches a whole range of them.
enum Child { Icon = 0, Info = 1, Title = 2, Description = 3, Sparkles = 4, Glow = 5 };
enum MiniChild { MiniSparkles = 2 };
// The "tap anywhere" line stands low on the HUD, without its own sparkle.
constexpr int AnyTouchY = -500;
constexpr float FlashSeconds = 1.0f, BeatSeconds = 0.3f, MiniSeconds = 1.0f;

// Sparkles play from the start each time: a shown object restarts its clips.
void Replay(GameObject* object) {
    // SetActive(true) on an object that is already active would change nothing, so it is switched
    // off first.
    if (!object) return;
    object->SetActive(false);
    object->SetActive(true);
}

void RestartClip(GameObject* object) {
    if (ClipPlayer* clips = object ? object->GetComponent<ClipPlayer>() : nullptr) {
        clips->Stop();
        clips->Play();
    }
}

} // namespace

void UI_ShowItem::Awake() {
    if (GameObject* icon = gameObject().TryGetChild(Icon)) spr_icon = icon->GetComponent<Sprite>();
}

void UI_ShowItem::OnEnable() {
    // Stops the earlier run first, so that two reveals never drive the same children at once.
    StopCoroutine(reveal);
    reveal = StartCoroutine(Reveal(this), "UI_ShowItem");
}

void UI_ShowItem::ShowChild(int index, bool on) {
    if (GameObject* child = gameObject().TryGetChild(index)) child->SetActive(on);
}

void UI_ShowItem::ShowTexts(int first, int last, bool on) {
    for (int i = first; i <= last; ++i)
        ShowChild(i, on);
}

Routine UI_ShowItem::Reveal(Ref<UI_ShowItem> self) {
    if (Sprite* icon = self->spr_icon.TryGet()) icon->Bright(true);
    self->ShowTexts(Info, Description, false);
    self->ShowChild(Glow, false);
    Replay(self->gameObject().TryGetChild(Sparkles));
    SoundManager::Instance().AudioPlay("shootingStar", 0);
    co_await Process::WaitSeconds(FlashSeconds);
    RestartClip(self->gameObject().TryGetChild(Icon));
    self->ShowChild(Glow, true);
    if (Sprite* icon = self->spr_icon.TryGet()) icon->Bright(false);
    co_await Process::WaitSeconds(BeatSeconds);
    self->ShowTexts(Info, Title, true);
    co_await Process::WaitSeconds(BeatSeconds);
    self->ShowChild(Description, true);
    co_await Process::WaitSeconds(BeatSeconds);
    if (UI_MainRoot* hud = UI_MainRoot::Instance()) {
        hud->ShowMsg(Localization::Get("msg_anyTouch"), false, AnyTouchY);
        // Set only when a HUD took the line, so OnDisable leaves the HUD alone if the popup goes
        // before this point.
        self->messageShown = true;
    }
    while (!Input::anyKeyDown())
        co_await WaitFrame{};
    CommonPopupManager::Instance().ClosePopup();
    HideMessage();
}

void UI_ShowItem::OnDisable() {
    if (messageShown) HideMessage();
    messageShown = false;
}

void UI_ShowItem::HideMessage() {
    if (UI_MainRoot* hud = UI_MainRoot::Instance()) hud->ShowMsgOff();
}

void UI_ShowItemMini::OnEnable() {
    StopCoroutine(reveal);
    reveal = StartCoroutine(Reveal(this), "UI_ShowItemMini");
}

Routine UI_ShowItemMini::Reveal(Ref<UI_ShowItemMini> self) {
    RestartClip(self->gameObject().TryGetChild(Icon));
    Replay(self->gameObject().TryGetChild(MiniSparkles));
    SoundManager::Instance().GetMoney(0);
    // Input is not read here, so a touch does not shorten this popup.
    co_await Process::WaitSeconds(MiniSeconds);
    CommonPopupManager::Instance().ClosePopup();
}

} // namespace mb
