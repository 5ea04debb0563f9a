/*
 * Runs the part of the scene HUD that other code reaches through one shared instance: counters,
 * message banner, title bar, sub menu and the cat screen's focus view. Counters are pushed, not
 * polled: the Refresh methods read the current totals and write them into labels, once at Start
 * and again when called. Banner messages run as a single coroutine whose handle also tells whether
 * one is showing. The focus view goes through the virtual FocusOnCoroutine to FocusOnBase, which
 * stores the unit before the extra camera and the room use it. Most widgets are optional
 * references, and a missing one is skipped.
 */
#include "ui/hud/UI_MainRoot.h"

#include "cats/SampleBodies.h"
#include "economy/Currencies.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextLayout.h"
#include "flow/ExtraCam.h"
#include "flow/WorldMusic.h"
#include "foundation/Localization.h"
#include "state/LocalSave.h"
#include "ui/cats/RoomView.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Option.h"

#include <algorithm>

namespace mb {
namespace {

Ref<UI_MainRoot> instance;

// Positions of the children under set_msg; reordering them there means changing these numbers too.
enum MsgChild { MsgText = 0, MsgSparkle = 1 };

void SetLabel(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.TryGet()) shown->SetText(text);
}

} // namespace

UI_MainRoot* UI_MainRoot::Instance() {
    return instance.TryGet();
}

void UI_MainRoot::Awake() {
    // The first HUD to wake keeps the instance; a second one alive at the same time does not
    // replace it.
    if (!instance) instance = this;
    // The label is not among the registered fields, so it is looked up here once and kept for
    // every later message.
    if (GameObject* banner = set_msg.TryGet())
        if (GameObject* text = banner->TryGetChild(MsgText))
            lb_msg = text->GetComponentInChildren<Label>(true);
}

void UI_MainRoot::Start() {
    RefreshUnitCountUI();
    RefreshGemUI();
    RefreshCoinUI();
    RefreshPointUI();
}

void UI_MainRoot::Update() {
    // An open screen closes a visible sub menu. Closing makes the visibility test false, so
    // SubMenuOffAction runs once per closing and not on every frame.
    if (UI_Control::Instance().GetOpenUICount() > 0 && IsShowSubMenu(false)) ShowSubMenuOff(false);
}

void UI_MainRoot::OnDestroy() {
    // Only the HUD that holds the instance clears it, so a HUD that never held it can go without
    // unsetting the live one.
    if (instance.TryGet() == this) instance.Reset();
}

Camera* UI_MainRoot::ExtraCamera() {
    // The camera is looked up on first need and again whenever the kept reference is empty, so a
    // HUD that asked too early still finds it later.
    if (!extraCam)
        if (ExtraCam* extra = ExtraCam::Instance()) extraCam = Ref<Camera>(extra->GetCamera());
    return extraCam.TryGet();
}

void UI_MainRoot::FocusOn(bool _on, std::shared_ptr<Unit> _unit) {
    // Turning the view off needs a unit as well: a null one is ignored whatever _on says.
    if (!_unit) return;
    StartCoroutine(FocusOnCoroutine(_on, std::move(_unit)), "UI_MainRoot.FocusOn");
}

Routine UI_MainRoot::FocusOnCoroutine(bool on, std::shared_ptr<Unit> unit) {
    return FocusOnBase(Ref<UI_MainRoot>(this), on, std::move(unit));
}

Routine UI_MainRoot::FocusOnBase(Ref<UI_MainRoot> hud, bool on, std::shared_ptr<Unit> unit) {
    if (!hud || !unit) co_return;
    // Set before the room is shown, since ShowRoomOn hands focusUnit to the room.
    hud->focusUnit = unit;
    hud->FocusOn_ExtraCamOn();
    if (!on) {
        hud->FocusOn_ExtraCamOff();
        hud->ShowRoomOff();
        co_return;
    }
    hud->ShowRoomOn();
    // The routine lasts until the screen cat has a body, so whoever waits on it resumes with a cat
    // to show. It also ends when the HUD or SampleBodies goes away in the meantime, which is why
    // both are tested again after each frame.
    while (hud && SampleBodies::Exists() && !SampleBodies::Instance().sampleBody_Cat._body)
        co_await WaitFrame{};
}

void UI_MainRoot::FocusOn_ExtraCamOn() {
    if (ExtraCam* extra = ExtraCam::Instance())
        extra->ExtraCamOn(FocusCamPos, Quat(1, 0, 0, 0), FocusCamSize, 0, FocusViewY, FocusViewWidth,
                          FocusViewHeight, false);
}

void UI_MainRoot::FocusOn_ExtraCamOff() {
    if (ExtraCam* extra = ExtraCam::Instance()) extra->ExtraCamOff();
}

void UI_MainRoot::ShowRoomOn() {
    RoomView* room = RoomView::Current();
    if (!room) return;
    room->SetFocusUnit(focusUnit);
    room->ShowCatView(ExtraCamera());
    room->ShowRoomOn();
}

void UI_MainRoot::ShowRoomOff() {
    if (RoomView* room = RoomView::Current()) {
        room->ShowCatView(nullptr);
        room->ShowRoomOff();
    }
}

void UI_MainRoot::MainUIOff(bool off, bool topBarOff) {
    mainUIOff = off;
    GameObject& main = *set_mainUI.Get();
    const auto& groups = main.Children();
    // Starts at 1 because child 0, the top bar, follows topBarOff alone: MainUIOff(true, false)
    // hides the groups and leaves the bar.
    for (size_t i = 1; i < groups.size(); ++i)
        groups[i]->SetActive(!off);
    if (GameObject* topBar = main.TryGetChild(0)) topBar->SetActive(!topBarOff);
    float effects = LocalSave::GetFloat("vol_sfx", 1);
    if (WorldMusic::Exists()) WorldMusic::Instance().ApplyBgmVolume(off);
    if (off && SampleBodies::Exists()) SampleBodies::Instance().Park();
    // The factor is applied to the stored volume, not to the current one, so repeated calls do not
    // add up: a stored 0.8 gives 0.24 while covered and 0.8 again afterwards.
    if (off) effects *= CoveredEffects;
    AudioListener::SetVolume(effects);
    if (GameObject* speech = set_speech.TryGet()) speech->SetActive(!off);
}

void UI_MainRoot::ShowMsg(const std::string& txt, bool ef, int posY) {
    StartMsg(txt, ef, posY, MsgSeconds);
}

void UI_MainRoot::ShowLongMsg(const std::string& txt, bool ef, int posY) {
    StartMsg(txt, ef, posY, LongMsgSeconds);
}

void UI_MainRoot::StartMsg(const std::string& txt, bool ef, int posY, float seconds) {
    // The running message is stopped first; otherwise its timer would hide the banner in the
    // middle of the new message.
    StopCoroutine(coShowMsg);
    coShowMsg = StartCoroutine(ShowMsgRoutine(this, txt, ef, posY, seconds), "UI_MainRoot.ShowMsg");
}

// The text is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the wait.
Routine UI_MainRoot::ShowMsgRoutine(Ref<UI_MainRoot> hud, std::string txt, bool ef, int posY, float seconds) {
    GameObject& banner = *hud->set_msg.Get();
    banner.SetLocalPosition({0, float(posY), 0});
    SetLabel(hud->lb_msg, txt);
    banner.SetActive(true);
    if (ef)
        if (GameObject* sparkle = banner.TryGetChild(MsgSparkle))
            if (auto* particles = sparkle->GetComponent<ParticleSystem>()) particles->Play();
    co_await WaitSeconds{seconds};
    hud->set_msg->SetActive(false);
    // Clearing the handle is what makes IsShowingMsg false once the message has run out.
    hud->coShowMsg = {};
}

void UI_MainRoot::ShowMsgOff() {
    StopCoroutine(coShowMsg);
    coShowMsg = {};
    if (GameObject* banner = set_msg.TryGet()) banner->SetActive(false);
}

Label* UI_MainRoot::TitleLine(int line) const {
    GameObject* title = set_title.TryGet();
    GameObject* child = title ? title->TryGetChild(line) : nullptr;
    return child ? child->GetComponentInChildren<Label>(true) : nullptr;
}

void UI_MainRoot::ShowTitleOn(const std::string& main, const std::string& sub, int posY, bool fixedTitle) {
    GameObject& title = *set_title.Get();
    title.SetLocalPosition({0, float(posY), TitleDepth});
    title.SetActive(true);
    const bool same = main == sub;
    const std::string shownSub = same ? std::string() : sub;
    if (GameObject* first = title.TryGetChild(0)) first->SetLocalPosition({0, same ? 0 : TitleRaise, 0});
    Label* first = TitleLine(0);
    Label* second = TitleLine(1);
    if (first) first->SetText(fixedTitle ? main : shownSub);
    if (second) second->SetText(fixedTitle ? shownSub : std::string());
    FitTitlePlate();
}

void UI_MainRoot::FitTitlePlate() {
    GameObject* title = set_title.TryGet();
    GameObject* main = title ? title->TryGetChild(0) : nullptr;
    Sprite* plate = main ? main->GetComponent<Sprite>() : nullptr;
    Label* words = TitleLine(0);
    if (!plate || !words) return;
    // The words on one line, as wide as they are rather than as the label's box.
    TextRequest line;
    line.text = words->text;
    // A font whose slot number is below the main slot is measured with the main one.
    line.slot = std::max(Fonts::SlotNamed(words->font), Fonts::MainSlot);
    line.size = words->fontSize;
    line.bold = words->bold;
    line.markup = words->markup;
    const float wide = TextLayout::Build(line).size.x + TitlePadding;
    // Words 200 wide give a plate of 350; words 100 wide would give 250 and are raised to 300;
    // words 320 wide would give 470 and are cut to 440.
    plate->SetSize(std::clamp(wide, MinTitleWidth, MaxTitleWidth), plate->height);
}

void UI_MainRoot::MatchTitlePlate(Sprite& plate) const {
    const GameObject* title = set_title.TryGet();
    const GameObject* main = title ? title->TryGetChild(0) : nullptr;
    if (const Sprite* own = main ? main->GetComponent<Sprite>() : nullptr)
        plate.SetSize(own->width, own->height);
}

void UI_MainRoot::ShowTitleOn() {
    if (GameObject* title = set_title.TryGet()) title->SetActive(true);
}

void UI_MainRoot::SetSubTitle(const std::string& sub) {
    if (Label* first = TitleLine(0)) first->SetText(sub);
    FitTitlePlate();
}

void UI_MainRoot::ShowTitleOff() {
    if (GameObject* title = set_title.TryGet()) title->SetActive(false);
}

void UI_MainRoot::RefreshGemUI() {
    SetLabel(num_gem, Localization::Change_ThousandSeparator(Currencies::Instance().GetGem()));
}

void UI_MainRoot::RefreshCoinUI() {
    SetLabel(num_coin, Localization::Change_ThousandSeparator(Currencies::Instance().GetCoin()));
}

void UI_MainRoot::RefreshPointUI() {
    SetLabel(num_point, Localization::Change_ThousandSeparator(Currencies::Instance().GetPlayPoint()));
}

void UI_MainRoot::RefreshUnitCountUI() {
    SetLabel(num_unit, std::to_string(UnitCount()));
}

bool UI_MainRoot::IsShowSubMenu(bool checkForce) const {
    GameObject* menu = set_subMenu.TryGet();
    if (!menu) return false;
    return checkForce ? menu->activeSelf() : menu->activeInHierarchy();
}

void UI_MainRoot::ShowSubMenuOff(bool checkForce) {
    // A menu switched on under a hidden parent counts as not showing, so checkForce false leaves
    // it on and it returns with its parent. With checkForce true it is switched off, but
    // SubMenuOffAction is not run.
    if (!IsShowSubMenu(checkForce)) return;
    set_subMenu->SetActive(false);
    if (!checkForce) SubMenuOffAction();
}

void UI_MainRoot::UIOn_Option() {
    UI_Control::Instance().UIOn_Option(UI_Option::NoTab);
}

} // namespace mb
