/*
 * Shows a quest to own a run of works, with one row per work, a progress bar and a reward button
 * that opens a web page. OnStartUI prepares the list once through Initialize, then ShowUI sets the
 * bar, the starting row and the button on each opening. GetReward stores a follow-up in _action
 * before leaving for the page, and regaining focus runs it through OnFocus and ExcuteAction. That
 * follow-up asks EmoticonReward to check the reward and redraws the button when the answer comes.
 */
#include "ui/passes/UI_EmoticonReward.h"

#include "economy/Production.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/Links.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "net/EmoticonReward.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EmoticonReward> registration("UI_EmoticonReward",
                                                        {{"OnStartUI", &UI_EmoticonReward::OnStartUI},
                                                         {"OnCloseUI", &UI_EmoticonReward::OnCloseUI},
                                                         {"RefreshUI", &UI_EmoticonReward::RefreshUI},
                                                         {"GetReward", &UI_EmoticonReward::GetReward},
                                                         {"ExcuteAction", &UI_EmoticonReward::ExcuteAction},
                                                         {"OnClickClose", &UI_EmoticonReward::OnClickClose}});

using Status = EmoticonReward::Tessu_Status;
using ScreenParts::PartOf;

// A quest row's parts, in their order.
enum RowPart { Icon = 0, Done = 1, Count = 2, Quest = 3 };
// The reward button's parts.
enum ButtonPart { Caption = 0, Face = 1 };
constexpr const char* TitleRun = "[c][cc9933]{0}[-][/c]";
constexpr const char* OneToBuild = "{0} / {1}";

// Pads a single digit, so 5 becomes "05" and 12 stays "12"; MinuteText uses it for all but the
// year.
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string MinuteText(const DateTime& at) {
    return std::to_string(at.Year()) + "-" + TwoDigits(at.Month()) + "-" + TwoDigits(at.Day()) + " " +
           TwoDigits(at.Hour()) + ":" + TwoDigits(at.Minute());
}

// Work numbers start at 1, and a work without data in Production counts as not owned.
bool Owned(int work) {
    return Production::Instance().GetWorkData(work) != nullptr;
}

} // namespace

void UI_Control::UIOn_EmoticonRewardPopup() {
    Open(eGUISetID::Emoticon_Reward);
}

void UI_EmoticonReward::Awake() {
    if (GameObject* model = item.TryGet())
        if (UIWrapContent* list = wrapContent.TryGet())
            for (int i = 0; i < RowCopies; ++i)
                GameObject::Instantiate(*model, &list->gameObject());
    // This must be set before Initialize and ShowUI run, as it gives the list its length and the
    // bar its divisor.
    maxWorkCount = WorkCount;
    _time_txt = MinuteText(EmoticonReward::Instance().Tessu_StartTime);
    // OnDestroy removes this same object and method pair; without that the focus event would go on
    // calling a destroyed popup.
    Application::FocusChanged().Add(this, &UI_EmoticonReward::OnFocus);
}

void UI_EmoticonReward::OnDestroy() {
    Application::FocusChanged().Remove(this, &UI_EmoticonReward::OnFocus);
}

void UI_EmoticonReward::OnStartUI() {
    Initialize();
    ShowUI();
}

void UI_EmoticonReward::Initialize() {
    if (isCreateDone) return;
    UIWrapContent* list = wrapContent.TryGet();
    if (!list) return;
    // Set only once the list has been found, so an opening without a list tries again next time.
    // After that the flag keeps the fill handler from being attached twice.
    isCreateDone = true;
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_EmoticonReward::SetMissionData);
    list->SetMaxIndex(maxWorkCount);
}

// Counts from work 1 and stops at the first gap: with works 1, 2 and 4 owned the result is 2. Row
// 4 is still marked done, because SetMissionData asks about each work separately.
int UI_EmoticonReward::OwnedInARow() {
    int count = 0;
    while (count < WorkCount && Owned(count + 1))
        ++count;
    return count;
}

int UI_EmoticonReward::StartRow(int owned) {
    // The count is also the row index of the first work not owned: with 3 owned, row 3 is work 4.
    // The cap stops the list from starting too near its end, and a finished quest starts from the
    // top.
    return owned >= WorkCount ? 0 : std::min(owned, LastStartRow);
}

void UI_EmoticonReward::ShowUI() {
    if (Label* info = infoLabel.TryGet()) info->gameObject().SetActive(false);
    const int count = OwnedInARow();
    if (ProgressBar* bar = progress.TryGet())
        bar->SetValue(count > 0 ? float(count) / float(maxWorkCount) : 0);
    const int start = StartRow(count);
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, start, start > 0);
    CheckRewardBtn();
}

void UI_EmoticonReward::RefreshScroll() {
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
}

void UI_EmoticonReward::SetMissionData(GameObject& row, int, int realIndex) {
    if (realIndex < 0 || realIndex >= maxWorkCount) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    // Rows count from 0 and works from 1, so row 0 shows work 1 and its "build1" picture.
    const int work = realIndex + 1;
    if (Sprite* icon = PartOf<Sprite>(&row, Icon)) icon->SetSprite("build" + std::to_string(work));
    const std::string title =
        RewardTitles::Instance().GetRewardTitle(defRewardType::BUILD, work, false).first;
    if (Label* quest = PartOf<Label>(&row, Quest))
        quest->SetText(Localization::Format("buildFacility", Format(TitleRun, title)));
    const bool owned = Owned(work);
    if (GameObject* done = row.TryGetChild(Done)) done->SetActive(owned);
    // The tick and the count exclude each other. Each row asks for a single work, so the count of
    // an unowned one can only read "0 / 1".
    if (Label* count = PartOf<Label>(&row, Count)) {
        count->gameObject().SetActive(!owned);
        if (!owned) count->SetText(Format(OneToBuild, 0, 1));
    }
}

// The status picks caption and look together. A closed period or spent stock gives a grey
// "eventFinish", an unfinished quest a grey "getReward", and CanReceive the same caption in blue.
// With nothing to offer, or the reward already taken, the button is hidden.
void UI_EmoticonReward::CheckRewardBtn() {
    Button* button = bt_reward.TryGet();
    if (!button) return;
    const Status status = EmoticonReward::Instance().RewardStatus_Tessu();
    std::string caption;
    switch (status) {
    case Status::Unavaliable_Period:
    case Status::NoRemain_Quantity:
        caption = Localization::Get("eventFinish");
        break;
    case Status::NotCompleteMission:
    case Status::CanReceive:
        caption = Localization::Get("getReward");
        break;
    case Status::None:
    case Status::AlreadyReceive:
        button->gameObject().SetActive(false);
        return;
    }
    // An earlier status may have hidden the button, so it is switched on again for the states that
    // show it.
    button->gameObject().SetActive(true);
    const bool ready = status == Status::CanReceive;
    if (Label* label = PartOf<Label>(&button->gameObject(), Caption)) {
        label->SetText(caption);
        label->outlineColor = ready ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    }
    if (Sprite* face = PartOf<Sprite>(&button->gameObject(), Face))
        face->SetSprite(ready ? "button_blue" : "button_gray");
}

// The page hands the gift out; what it asks for is sent when the player comes back.
void UI_EmoticonReward::GetReward() {
    const std::string url = EmoticonReward::Instance().GetRewardURL();
    if (url.empty()) return;
    // The answer may arrive after the popup is destroyed, so the callbacks hold a Ref and test it.
    // The check itself is still sent; only the redraw is skipped.
    Ref<UI_EmoticonReward> self = this;
    // Stored before the page opens, so that it is already in place when focus comes back.
    _action = [self] {
        EmoticonReward::Instance().CheckReward([self] {
            if (UI_EmoticonReward* popup = self.TryGet()) popup->CheckRewardBtn();
        });
    };
    Links::Open(url);
}

void UI_EmoticonReward::ExcuteAction() {
    if (!_action) return;
    // The action is moved out and the member cleared before the call, so one visit to the page
    // leads to one check. An action stored during the call is kept rather than wiped. The explicit
    // nullptr is needed because a moved-from std::function is not guaranteed to be empty.
    std::function<void()> action = std::move(_action);
    _action = nullptr;
    action();
}

void UI_EmoticonReward::OnFocus(bool focused) {
    // Focus also returns after interruptions unrelated to the page; with no action stored,
    // ExcuteAction then does nothing.
    if (focused) ExcuteAction();
}

// A stored action is not dropped here, so closing the popup before coming back from the page still
// lets the check run.
void UI_EmoticonReward::OnCloseUI() {
    EmoticonReward::Instance().OffFirstPopup();
}

void UI_EmoticonReward::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::Emoticon_Reward);
}

} // namespace mb
