/*
 * Shows a month's attendance gifts as a scrolling calendar and grants nothing itself. Opening the
 * screen loads the month's reward rows when the month has changed; the list then calls back for
 * each row it shows, and the row is split into day slots. Stamps follow the attendance index in
 * the shared game data, while the index last shown is remembered so that fresh stamps animate
 * once. A press on a slot opens a reward popup, and a coroutine rewrites the remaining time each
 * second.
 */
#include "ui/passes/UI_EventDaily_Monthly.h"

#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>
#include <string>

namespace mb {
namespace {

const RegisterComponent<UI_EventDaily_Monthly>
    registration("UI_EventDaily_Monthly", {{"OnStartUI", &UI_EventDaily_Monthly::OnStartUI},
                                           {"OnCloseUI", &UI_EventDaily_Monthly::OnCloseUI},
                                           {"RefreshUI", &UI_EventDaily_Monthly::RefreshUI},
                                           {"OnCloseButton", &UI_EventDaily_Monthly::OnCloseButton}});

using ScreenParts::PartOf;

// Appended to the user ID, so accounts sharing a device each keep their own seen flag.
constexpr const char* SeenKey = "_CheckAttendanceEvent";
constexpr const char* AmountFormat = "x {0}";
// A new stamp lands from a little above its size.
constexpr float StampFrom = 1.8f, StampSeconds = 0.3f;

GameData& Game() {
    return DataManager::Instance().mGameData;
}

// Shrinks the stamp in a straight line on unscaled time: at 0.15 s the scale is 1.8 - 0.8 * 0.5 =
// 1.4. The Ref is read again after every wait because the slot can be destroyed meanwhile. The
// last line sets exactly 1, which the loop itself stops short of.
Routine StampDown(Ref<GameObject> stamp) {
    for (float t = 0; t < StampSeconds; t += Time::unscaledDeltaTime()) {
        GameObject* at = stamp.TryGet();
        if (!at) co_return;
        const float s = StampFrom + (1 - StampFrom) * (t / StampSeconds);
        at->SetLocalScale({s, s, 1});
        co_await WaitFrame{};
    }
    if (GameObject* at = stamp.TryGet()) at->SetLocalScale({1, 1, 1});
}

} // namespace

void UI_Control::UIOn_AttendanceReward() {
    Open(eGUISetID::Event_AttendanceReward);
}

// Without the model or the list no rows are built or filled. The helper on each slot carries the
// day that SetItemSlotData writes and UIOn_MiniPopUP reads, so one handler serves all slots even
// when a row is reused for another week.
void UI_EventDaily_Monthly::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* copy : ListRows::CopyModel(*model, *list, slotCount)) {
        for (int k = 0; k < itemCount; ++k) {
            GameObject* slot = copy->TryGetChild(k);
            if (!slot) continue;
            if (!slot->GetComponent<ButtonHelper>()) slot->AddComponent<ButtonHelper>();
            ListRows::OnClick(slot, *this, &UI_EventDaily_Monthly::UIOn_MiniPopUP);
        }
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_EventDaily_Monthly::SetItemData);
}

void UI_EventDaily_Monthly::OnStartUI() {
    const int month = Game().attendanceMonth;
    bool reset = false;
    // Rows, title and row count are rebuilt only when the month differs from the one loaded;
    // eventIndex starts at -1, which no calendar month equals.
    if (month != eventIndex) {
        ltDailyEventAsset = AssetManager::Instance().asset_montly28Rewards.GetMonthList(month);
        eventIndex = month;
        eventCount = int(ltDailyEventAsset.size());
        // Rounds up to whole rows: 28 days give 34 / 7 = 4 rows, 30 days give 36 / 7 = 5, and an
        // empty month gives 0.
        if (UIWrapContent* list = wrapContent.TryGet())
            list->SetMaxIndex((eventCount + itemCount - 1) / itemCount);
        if (Label* title = lb_title.TryGet())
            title->SetText(Localization::Format("montlyRewards_title", GameExtensions::MonthText(month)));
        if (Label* sub = lb_subTitle.TryGet()) sub->gameObject().SetActive(false);
        reset = true;
    }
    ShowUI(reset);
    if (Label* remain = lb_remainTime.TryGet()) remain->gameObject().SetActive(false);
    // The old countdown is stopped first, or reopening would leave two loops writing the same
    // label. The label stays hidden until the new loop has text for it.
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_EventDaily_Monthly.TimeFlow");
}

void UI_EventDaily_Monthly::ShowUI(bool reset) {
    if (UIWrapContent* list = wrapContent.TryGet()) {
        list->StartScroll(false, 0, false);
        if (reset) list->UpdateItemAll();
    }
    // Recorded after the list has been refreshed, because SetItemSlotData compares it with the
    // current index to decide whether stamps animate. Set earlier, it would already match and no
    // stamp would land.
    _lastIndex = Game().attendanceIndex;
    LocalSave::SetInt(PlayerState::Instance().GetUserID() + SeenKey, 1);
}

void UI_EventDaily_Monthly::SetItemData(GameObject& row, int, int realIndex) {
    const int rowCount = (eventCount + itemCount - 1) / itemCount;
    if (realIndex < 0 || realIndex >= rowCount) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    // Slots are the row's first seven children, so slot 3 of row 2 is day index 17, shown as 18.
    // The separator is the row's last child and is hidden on the top row.
    for (int k = 0; k < itemCount; ++k)
        if (GameObject* slot = row.TryGetChild(k)) SetItemSlotData(*slot, realIndex * itemCount + k);
    if (GameObject* separator = row.TryGetChild(row.childCount() - 1)) separator->SetActive(realIndex > 0);
}

// Days past the end of the month are hidden: with 30 days, the fifth row shows indexes 28 and 29
// and hides its other five slots.
void UI_EventDaily_Monthly::SetItemSlotData(GameObject& slot, int day) {
    if (day >= eventCount) {
        slot.SetActive(false);
        return;
    }
    slot.SetActive(true);
    const Entity_Montly28Rewards::Param& row = *ltDailyEventAsset[size_t(day)];
    const int attended = Game().attendanceIndex;
    RewardTitles::Instance().SetRewardIcon(row.rewardType, row.rewardValue, PartOf<Sprite>(slot, "icon"),
                                           nullptr, "", false);
    if (Label* amount = PartOf<Label>(slot, "amount")) amount->SetText(Format(AmountFormat, row.rewardValue));
    if (Label* number = PartOf<Label>(slot, "day")) number->SetText(std::to_string(day + 1));
    if (auto* helper = slot.GetComponent<ButtonHelper>()) helper->id = day;
    GameObject* stamp = slot.Find("stamp");
    if (stamp) {
        // With an attendance index of 5, days 0 to 3 are stamped and day 4 gets the "last" mark
        // instead.
        const bool stamped = day < attended - 1;
        stamp->SetActive(stamped);
        // Only the first showing after a new stamp lets the stamps land; later ones stand still.
        if (stamped && _lastIndex != attended) {
            StartCoroutine(StampDown(stamp));
        } else {
            // StampDown changes the scale of this same object, so a stamp that stands still is put
            // back to full size.
            stamp->SetLocalScale({1, 1, 1});
        }
    }
    if (GameObject* last = slot.Find("last")) last->SetActive(day == attended - 1);
}

void UI_EventDaily_Monthly::UIOn_MiniPopUP() {
    Button* pressed = Button::current();
    const int day = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // Guards the read from the list: an id outside the loaded month ends the press here.
    if (day < 0 || day >= eventCount) return;
    const Entity_Montly28Rewards::Param& row = *ltDailyEventAsset[size_t(day)];
    const int type = row.rewardType, value = row.rewardValue;
    RewardTitles& titles = RewardTitles::Instance();
    const RewardTitles::Icon icon = titles.GetRewardIcon(type, value, false);
    auto [title, info] = titles.GetRewardTitle(type, value, false);
    UI_Control::Instance().UIOn_MiniPopUP(
        icon.atlas, icon.sprite, GameExtensions::GetTitle(type, value, title), info, icon.AmountText("x "),
        type, GameExtensions::CheckLimited(type, value));
}

void UI_EventDaily_Monthly::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Event_AttendanceReward);
}

// Waits one frame, then shows the label and writes its text in the same step, so old text is not
// seen. It holds a Ref because the screen may be destroyed during a wait, and self must be fetched
// again after each one.
Routine UI_EventDaily_Monthly::TimeFlow(Ref<UI_EventDaily_Monthly> screen) {
    co_await WaitFrame{};
    UI_EventDaily_Monthly* self = screen.TryGet();
    if (!self) co_return;
    if (Label* label = self->lb_remainTime.TryGet()) label->gameObject().SetActive(true);
    const DateTime now = UnbiasedTime::Instance().Now();
    // The first of this month plus one month: any day in December gives 1 January. It is worked
    // out once, so after the month turns the clamp below holds the time at zero until the screen
    // is opened again.
    const DateTime target = DateTime::FromParts(now.Year(), now.Month(), 1).AddMonths(1);
    while ((self = screen.TryGet())) {
        const int minutes = std::max(0, int((target - UnbiasedTime::Instance().Now()).TotalMinutes()));
        if (Label* label = self->lb_remainTime.TryGet())
            label->SetText(
                Localization::Format("passRemain", TimeTexts::Instance().GetTimeStringMinute2(minutes)));
        co_await WaitSeconds{1};
    }
}

} // namespace mb
