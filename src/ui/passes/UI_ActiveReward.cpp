/*
 * Shows the day's play-time grades with a countdown to the next one and hands out a grade's reward
 * when its row is tapped. Awake builds the rows, and OnStartUI loads the grades, draws everything
 * and starts TimeFlow, which refreshes the countdown and bar once a second. SetItemData stores
 * each row's grade number in its ButtonHelper, and GetReward reads it back from the pressed
 * button. _lastInfo remembers the grade being counted down to, so the rows are redrawn only when
 * that grade changes, not on every tick.
 */
#include "ui/passes/UI_ActiveReward.h"

#include "collections/DailyCounters.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/Singleton.h"
#include "foundation/TimeTexts.h"
#include "state/DataManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/passes/PassGrant.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_ActiveReward> registration("UI_ActiveReward",
                                                      {{"OnStartUI", &UI_ActiveReward::OnStartUI},
                                                       {"OnCloseUI", &UI_ActiveReward::OnCloseUI},
                                                       {"RefreshUI", &UI_ActiveReward::RefreshUI},
                                                       {"OnCloseButton", &UI_ActiveReward::OnCloseButton}});

using ScreenParts::PartOf;

constexpr const char* PointFormat = "{0} / {1}";
constexpr int SecondsPerMinute = 60;

int AccessPoints() {
    return DataManager::Instance().mGameData.accessPoint;
}

int MaxPoints() {
    return Singleton<BALANCE>::Instance().Max_AccessPoint;
}

} // namespace

void UI_Control::UIOn_ActiveReward() {
    Open(eGUISetID::Event_ActiveReward);
}

void UI_ActiveReward::Awake() {
    if (Label* title = lb_title.TryGet()) title->SetText(Localization::Get("playPointEvent_title"));
    if (Label* sub = lb_subTitle.TryGet()) sub->gameObject().SetActive(false);
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* copy : ListRows::CopyModel(*model, *list, slotCount)) {
        // The helper carries the grade number that SetItemData writes and GetReward reads, so it
        // must exist on every copy before the list is filled.
        copy->AddComponent<ButtonHelper>();
        ListRows::OnClick(copy, *this, &UI_ActiveReward::GetReward);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_ActiveReward::SetItemData);
}

void UI_ActiveReward::OnStartUI() {
    // The grades are read on the first opening and kept as pointers to the sheet's rows, which
    // this screen does not own.
    if (lt_Asset.empty()) {
        lt_Asset = AssetManager::Instance().asset_dailyPlayPoint.list.Rows();
        if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(int(lt_Asset.size()));
    }
    // Yesterday's next grade means nothing after the daily reset: look for today's afresh.
    _lastInfo = nullptr;
    ShowUI(false);
    const bool counting = AccessPoints() < MaxPoints();
    if (Label* time = lb_time.TryGet()) time->gameObject().SetActive(counting);
    // Any earlier countdown is stopped first, so reopening the screen never leaves two of them
    // running. At the day's maximum none is started.
    StopCoroutine(coTimeFlow);
    if (counting) coTimeFlow = StartCoroutine(TimeFlow(this), "UI_ActiveReward.TimeFlow");
}

void UI_ActiveReward::ShowUI(bool reset) {
    SetProgressBar();
    SetTimeText();
    UpdateScroll(reset);
}

void UI_ActiveReward::SetProgressBar() {
    // The floor of 1 keeps the bar's division valid if the maximum is zero; the label still prints
    // the real maximum.
    const int points = AccessPoints(), most = std::max(1, MaxPoints());
    if (Label* label = lb_point.TryGet()) label->SetText(Format(PointFormat, points, MaxPoints()));
    if (ProgressBar* bar = pb_point.TryGet()) bar->SetValue(float(points) / float(most));
}

// Keeps the remembered grade until the points reach it, then takes the first row in sheet order
// that needs more. That is the nearest grade only while the sheet's play times ascend: with grades
// at 10 and 30 and 12 points, it picks 30.
bool UI_ActiveReward::SetTimeText() {
    const int points = AccessPoints();
    const Entity_DailyPlayPoint::Param* next = _lastInfo;
    if (!next || points >= next->playTime) {
        next = nullptr;
        for (const auto* row : lt_Asset)
            if (row->playTime > points) {
                next = row;
                break;
            }
        if (!next) {
            // Returning true is what ends TimeFlow, so the label is hidden here as the last act of
            // the countdown.
            if (Label* time = lb_time.TryGet()) time->gameObject().SetActive(false);
            _lastInfo = nullptr;
            return true;
        }
        // Tells a grade passed while the screen is open from the first search after OnStartUI
        // cleared _lastInfo. Only the former needs the rows redrawn, since on opening ShowUI draws
        // them anyway.
        const bool hadOne = _lastInfo != nullptr;
        _lastInfo = next;
        if (hadOne) UpdateScroll(false);
    }
    const int counted = int(SceneFlow::Instance().AccessCheckTime());
    // Points are whole minutes, so the seconds already counted towards the next point come off.
    // For a grade at 30 with 12 points and 40 seconds counted, this gives 18 * 60 - 40 = 1040.
    const int seconds = (next->playTime - points) * SecondsPerMinute - counted;
    // The count is held at zero in case the counted seconds run past the minute before the point
    // is added.
    if (Label* time = lb_time.TryGet())
        time->SetText(
            Localization::Format("playTime_next", TimeTexts::Instance().GetTimeString(std::max(0, seconds))));
    return false;
}

void UI_ActiveReward::UpdateScroll(bool reset) {
    UIWrapContent* list = wrapContent.TryGet();
    if (!list) return;
    list->StartScroll(false, 0, false);
    // The rows are drawn afresh either way, so a claim or a grade reached shows at once.
    (void)reset;
    list->UpdateItemAll();
}

void UI_ActiveReward::SetItemData(GameObject& row, int, int realIndex) {
    if (realIndex < 0 || realIndex >= int(lt_Asset.size())) {
        row.SetActive(false);
        return;
    }
    const Entity_DailyPlayPoint::Param* grade = nullptr;
    // Grades are matched by their index field, not by their place in the sheet, so the indices
    // must run from 0 to size - 1 for each grade to get a row. If two share an index, the later
    // one is used.
    for (const auto* candidate : lt_Asset)
        if (candidate->index == realIndex) grade = candidate;
    if (!grade) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    // A row can be reused for another grade, so its number is written again on each draw; a stale
    // one would make a tap claim the wrong grade.
    if (auto* helper = row.GetComponent<ButtonHelper>()) helper->id = realIndex;
    RewardTitles::Instance().SetRewardIcon(grade->rewardType, grade->rewardValue, PartOf<Sprite>(row, "icon"),
                                           PartOf<Label>(row, "amount"), "x ", false);
    if (Label* need = PartOf<Label>(row, "txt_time"))
        need->SetText(TimeTexts::Instance().GetTimeString(grade->playTime * SecondsPerMinute));
    const bool reached = AccessPoints() >= grade->playTime;
    // Exactly one of the three marks shows: lock below the needed time, claim once it is reached,
    // claimed after the reward is taken.
    const bool claimed = reached && DailyCounters::Instance().IsAccessComplete(realIndex);
    if (GameObject* mark = row.Find("claimed")) mark->SetActive(claimed);
    if (GameObject* mark = row.Find("claim")) mark->SetActive(reached && !claimed);
    if (GameObject* mark = row.Find("lock")) mark->SetActive(!reached);
}

void UI_ActiveReward::GetReward() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (id < 0 || id >= int(lt_Asset.size())) return;
    const Entity_DailyPlayPoint::Param* grade = nullptr;
    for (const auto* candidate : lt_Asset)
        if (candidate->index == id) grade = candidate;
    DailyCounters& counters = DailyCounters::Instance();
    // The row may have been drawn before the state changed, so the claim is checked against the
    // current counters and points, not against the marks on the row.
    if (!grade || counters.IsAccessComplete(id) || AccessPoints() < grade->playTime) return;
    // The grade is recorded as claimed before anything is granted. If recording fails nothing is
    // handed out, and a second tap stops at the check above.
    if (!counters.AccessComplete(id)) return;
    PassGrant::Grant(grade->rewardType, grade->rewardValue);
    ShowUI(false);
}

void UI_ActiveReward::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Event_ActiveReward);
}

// Takes a Ref instead of using this, because the screen can be destroyed while the routine waits.
// The pointer is fetched again after each wait and the routine ends once it is gone.
Routine UI_ActiveReward::TimeFlow(Ref<UI_ActiveReward> screen) {
    co_await WaitFrame{};
    UI_ActiveReward* self = screen.TryGet();
    if (!self) co_return;
    if (Label* time = self->lb_time.TryGet()) time->gameObject().SetActive(true);
    while ((self = screen.TryGet())) {
        if (self->SetTimeText()) {
            // The last grade was just reached: its row and the full bar show before the count stops.
            self->UpdateScroll(false);
            self->SetProgressBar();
            co_return;
        }
        self->SetProgressBar();
        co_await WaitSeconds{1};
    }
}

} // namespace mb
