/*
 * Shows one of two server notices at a time, chosen by slotIndex, and keeps the dot marks on the
 * HUD and the second tab in step. Start marks the second tab if its notice has text, and showing
 * that tab takes the mark away. OnTab only works out the new slotIndex and leaves the drawing to
 * ShowUI, which opening the screen also uses. Closing turns the HUD's notice sign off.
 */
#include "ui/server/UI_Notice.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Localization.h"
#include "net/ServerManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

const RegisterComponent<UI_Notice> registration("UI_Notice", {{"OnStartUI", &UI_Notice::OnStartUI},
                                                              {"OnCloseUI", &UI_Notice::OnCloseUI},
                                                              {"OnTab", &UI_Notice::OnTab},
                                                              {"OnCloseButton", &UI_Notice::OnCloseButton}});

constexpr int FirstTab = 0, SecondTabIndex = 1;

} // namespace

void UI_Control::UIOn_Notice() {
    Open(eGUISetID::Notice);
}

// Null when the bar is not set or has fewer than two children; callers then skip the dot.
GameObject* UI_Notice::SecondTab() const {
    GameObject* bar = tabs ? &tabs->gameObject() : nullptr;
    return bar ? bar->TryGetChild(SecondTabIndex) : nullptr;
}

void UI_Notice::Start() {
    UI_Stage* hud = UI_Stage::Instance();
    GameObject* second = SecondTab();
    if (hud && second) hud->SetDotMark(*second, !ServerManager::Instance().GetNotice1().empty(), 0, 0);
}

void UI_Notice::OnStartUI() {
    // slotIndex is not reset here, so while this component lives, reopening shows the tab chosen
    // last.
    ShowUI();
}

void UI_Notice::ShowUI() {
    // The title's key ends in the tab's number: slotIndex 1 reads "notice_tap1".
    if (Label* title = lb_title.TryGet())
        title->SetText(Localization::Get("notice_tap" + std::to_string(slotIndex)));
    std::string text;
    GameObject* empty = msg_noContext.TryGet();
    if (slotIndex == SecondTabIndex) {
        text = ServerManager::Instance().GetNotice1();
        if (empty) empty->SetActive(text.empty());
        UI_Stage* hud = UI_Stage::Instance();
        // Showing the second tab counts as reading it, so its dot goes even when the notice is
        // empty.
        if (GameObject* second = SecondTab(); hud && second) hud->SetDotMark(*second, false, 0, 0);
    } else if (slotIndex == FirstTab) {
        text = ServerManager::Instance().GetNotice0();
        if (empty) empty->SetActive(text.empty());
    }
    // A new text starts from the top, not from where the previous tab was scrolled to.
    if (ScrollView* scroll = scrollView.TryGet()) scroll->ResetPosition();
    if (Label* body = lb_txt.TryGet()) body->SetText(text);
}

void UI_Notice::OnTab() {
    // The tab's own number, or, on a tab made without one, its place in the bar.
    Button* pressed = Button::current();
    int id = pressed ? ButtonHelper::IdOf(&pressed->gameObject()) : -1;
    if (id < 0 && tabs) id = tabs->tabIndex;
    // If neither source gives a number, the current tab stays and is simply drawn again.
    if (id >= 0) slotIndex = id;
    ShowUI();
}

void UI_Notice::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->NoticeOn(false);
}

void UI_Notice::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Notice);
}

} // namespace mb
