#include "ui/tutorial/StageGuides.h"

#include "economy/Currencies.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "stage/Spawn.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/hud/UIFollowTarget.h"
#include "ui/hud/UI_Stage.h"
#include "ui/tutorial/GuideMark.h"

namespace mb {
namespace {

constexpr int GoldUnit = 0, PlainNumber = 0;
// A HUD target's child of this name is where the mark stands on it.
constexpr const char* GuideSpotName = "guideSpot";
// Following a place in the world, the mark draws over every panel of the HUD.
constexpr int OverTheHud = 640;

// The hide that the mark puts at the front of a guided button's click list; one object for all,
// so the list can find it again to take it out.
struct GuideOffHook {
    void Run() {
        if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOff();
    }
} guideOffHook;

template <class T>
T* PartAt(GameObject& parent, int child) {
    GameObject* at = parent.TryGetChild(child);
    return at ? at->GetComponentInChildren<T>(true) : nullptr;
}

void SetText(GameObject& parent, int child, const std::string& text) {
    if (Label* label = PartAt<Label>(parent, child)) label->SetText(text);
}

// Where on a HUD target the mark stands: the spot its template names for it, placed and turned so
// that the paw covers nothing the player reads there; otherwise its first child, or the target
// itself. The mark itself is never its own holder, though a button it sat on before holds it.
GameObject& MarkHolder(GameObject& target, const GameObject& mark) {
    if (GameObject* spot = target.Find(GuideSpotName)) return *spot;
    GameObject* holder = target.TryGetChild(0);
    return holder && holder != &mark ? *holder : target;
}

// On a button the mark draws just over the panel that holds the button, so a window or a popup
// opened over that one covers the paw as it covers the button.
int DepthOver(GameObject& holder) {
    for (GameObject* at = &holder; at; at = at->parent())
        if (auto* panel = at->GetComponent<Panel>()) return panel->depth + 1;
    return OverTheHud;
}

} // namespace

void StageGuides::InitGuides() {
    UI_Stage& hud = HudOf(*this);
    if (!set_guide) set_guide = GuiHelpers::Instance().ResourcesLoadGUI(hud.gameObject(), GuideTemplate);
    if (GameObject* main = hud.set_mainUI.TryGet()) {
        set_newbieButton = main->Find("guides/set_newbieButton");
        set_guideLongPress = main->Find("recommend/upgrades/set_guideLongPress");
    }
    if (GameObject* button = set_newbieButton.TryGet())
        if (auto* press = button->GetComponentInChildren<Button>(true))
            press->onClick.Add([] {
                if (UI_Stage* stage = UI_Stage::Instance()) stage->NewbieGuideOn();
            });
}

void StageGuides::ShowGuideOn(GameObject* target, float delay, bool followWorld) {
    if (!target) return;
    HudOf(*this).StartCoroutine(PlaceGuide(target, delay, followWorld));
}

Routine StageGuides::PlaceGuide(Ref<GameObject> target, float delay, bool followWorld) {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOff();
    co_await WaitFrame{};
    UI_Stage* hud = UI_Stage::Instance();
    GameObject* at = target.TryGet();
    if (hud && at) hud->PutGuide(*at, delay, followWorld);
}

void StageGuides::ShowGuideOnAfterPopups(GameObject* target) {
    if (target) HudOf(*this).StartCoroutine(PlaceGuideAfterPopups(target), "UI_Stage.ShowGuideOnAfterPopups");
}

Routine StageGuides::PlaceGuideAfterPopups(Ref<GameObject> target) {
    co_await WaitFrame{};
    while (CommonPopupManager::Instance().IsOpenPopup())
        co_await WaitFrame{};
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOn(target.TryGet(), 0, false);
}

void StageGuides::PutGuide(GameObject& target, float delay, bool followWorld) {
    GameObject* mark = set_guide.TryGet();
    if (!mark) return;
    if (auto* guide = mark->GetComponent<GuideMark>()) guide->delay = delay;
    auto* follow = mark->GetComponent<UIFollowTarget>();
    if (follow) follow->SetEnabled(followWorld);
    if (followWorld) {
        mark->SetParent(&HudOf(*this).gameObject());
        if (follow) follow->SetTarget(&target);
    } else {
        mark->SetParent(&MarkHolder(target, *mark));
        mark->SetLocalPosition({0, 0, 0});
    }
    if (auto* panel = mark->GetComponent<Panel>())
        panel->depth = followWorld ? OverTheHud : DepthOver(*mark->parent());
    // It stands upright and at its own size in its new holder, however it stood in the last.
    mark->SetLocalScale({1, 1, 1});
    mark->SetLocalEulerAngles({0, 0, 0});
    if (auto* button = target.GetComponent<Button>(); button && button->onClick.Count() == 1)
        button->onClick.Prepend(&guideOffHook, &GuideOffHook::Run);
    guideTarget = &target;
    guideFollowWorld = followWorld;
    auto* guide = mark->GetComponent<GuideMark>();
    if (guide && mark->activeSelf() && guide->isActiveAndEnabled())
        guide->Restart();
    else
        mark->SetActive(true);
}

void StageGuides::ShowGuideOff() {
    if (Button* pressed = Button::current()) pressed->onClick.Remove(&guideOffHook, &GuideOffHook::Run);
    if (GameObject* mark = set_guide.TryGet()) mark->SetActive(false);
    guideTarget.Reset();
}

bool StageGuides::IsGuideShown() const {
    GameObject* mark = set_guide.TryGet();
    return mark && mark->activeSelf();
}

GameObject* StageGuides::GuideTarget() const {
    return IsGuideShown() ? guideTarget.TryGet() : nullptr;
}

GameObject* StageGuides::NewbiePanel() {
    if (GameObject* panel = set_newbieGuide.TryGet()) return panel;
    GameObject* button = set_newbieButton.TryGet();
    GameObject* parent = button ? button->parent() : nullptr;
    if (!parent) return nullptr;
    GameObject* panel = GuiHelpers::Instance().ResourcesLoadGUI(*parent, NewbieTemplate);
    if (!panel) return nullptr;
    set_newbieGuide = panel;
    if (auto* close = PartAt<Button>(*panel, Close))
        close->onClick.Add([] {
            if (UI_Stage* hud = UI_Stage::Instance()) hud->NewbieGuideOff();
        });
    return panel;
}

void StageGuides::NewbieGuideOn() {
    newbieGuideOn = true;
    HudOf(*this).RefreshGoldUI();
    if (GameObject* button = set_newbieButton.TryGet()) button->SetActive(false);
}

void StageGuides::NewbieGuideOff() {
    newbieGuideOn = false;
    if (GameObject* panel = set_newbieGuide.TryGet()) panel->SetActive(false);
    if (GameObject* button = set_newbieButton.TryGet()) button->SetActive(true);
}

void StageGuides::NewbieGuideDone() {
    NewbieGuideOff();
    if (GameObject* button = set_newbieButton.TryGet()) button->SetActive(false);
}

void StageGuides::ShowNewbieGuide(BigNumber nextCost, const Entity_Work::Param* nextAsset) {
    if (!newbieGuideOn) return;
    GameObject* panel = NewbiePanel();
    if (!panel) return;
    panel->SetActive(true);
    GameObject* progress = panel->TryGetChild(Progress);
    Sprite* icon = PartAt<Sprite>(*panel, Icon);
    const NumberTexts& numbers = NumberTexts::Instance();
    const BigNumber gold = Currencies::Instance().GetGold();
    if (gold < nextCost) {
        const std::string cost = numbers.GetStringNumber(nextCost, PlainNumber);
        SetText(*panel, Advice, Localization::Format("guide_saveGold", cost));
        if (progress) {
            progress->SetActive(true);
            if (auto* bar = progress->GetComponent<ProgressBar>())
                bar->SetValue(gold.ToFloat() / nextCost.ToFloat());
            SetText(*progress, ProgressText,
                    Format("{0} / {1}", numbers.GetStringNumber(gold, PlainNumber), cost));
            if (GameObject* hint = progress->TryGetChild(UnitHint)) {
                // A cost may come unnormalised (12 at 10^3): its letter follows the normalised exponent.
                const int e = BigNumber::Normalize(nextCost, false)._e;
                const bool shown = e >= UnitHintFrom && e <= UnitHintTo;
                hint->SetActive(shown);
                if (Label* label = hint->GetComponent<Label>(); shown && label)
                    label->SetText(Format("1000{0} = 1{1}", "", numbers.GetCurrencyUnit(GoldUnit)));
            }
        }
        if (icon) icon->SetSprite("icon_gold_s");
        return;
    }
    if (progress) progress->SetActive(false);
    if (icon) icon->SetSprite("icon_build");
    if (nextAsset) {
        SetText(*panel, Advice,
                Localization::Format("guide_buildNow",
                                     Localization::Get("title_build" + std::to_string(nextAsset->index))));
        return;
    }
    SetText(*panel, Advice, Localization::Get(nextCost.IsZero() ? "msg_readyUpdate" : "guide_expandNow"));
}

void StageGuides::ShowUpgradeGuide(eGuideType type) {
    GameObject* bubble = set_guideLongPress.TryGet();
    if (!bubble || bubble->activeSelf()) return;
    guideType = type;
    bubble->SetActive(true);
    if (Label* label = PartAt<Label>(*bubble, 0))
        label->SetText(Localization::Get(type == eGuideType::Upgrade ? "guide_levelUp" : "guide_longPress"));
}

void StageGuides::ShowGuideLongPressOff(eGuideType type) {
    if (type != guideType) return;
    if (Spawn* stage = Spawn::Instance()) stage->ResetUpgradeGuideTime();
    if (GameObject* bubble = set_guideLongPress.TryGet()) bubble->SetActive(false);
}

} // namespace mb
