/*
 * Decides for the HUD's event icons whether they show and whether they carry a dot, using progress
 * kept by the event, mission and player state classes. CheckTrackIcons runs the regular checks in
 * one go, and single ones can be called again when their event changes. After icons are switched
 * on or off, the HUD's ArrayEventIcon arranges them anew. Instance events have no fixed buttons:
 * theirs are copied from a model when needed, kept for reuse and recognised by their ButtonHelper
 * id. InitTrackIcons must run first; an icon it does not find is skipped by ShowIcon and SetDot.
 */
#include "ui/tutorial/StageTrackIcons.h"

#include "collections/Achievements.h"
#include "collections/CatGifts.h"
#include "collections/DailyCounters.h"
#include "collections/InstanceEvents.h"
#include "collections/MainEvents.h"
#include "collections/Missions.h"
#include "collections/MonthlyEvents.h"
#include "economy/AdTickets.h"
#include "economy/Purchases.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// Endings of LocalSave keys. SeenToday puts the user id in front, so players who share a device
// keep separate marks.
constexpr const char* MonthlySeenToday = "_CheckMonthlyPass";
constexpr const char* AttendanceSeenToday = "_CheckAttendanceEvent";
constexpr const char* CatGiftSeenToday = "_CheckCatGiftInfo";
// Used without the user id, so the monthly guide opens once per local save and not once per
// player.
constexpr const char* MonthlyGuideFlag = "monthlyEventGuide";
constexpr int Progress = 1;
// An instance event's caption is the short text of its name key.
constexpr const char* InstanceCaptionPrefix = "hud_";

GameData& Data() {
    return PlayerState::Instance().mGameData;
}

} // namespace

void StageTrackIcons::InitTrackIcons() {
    GameObject* main = HudOf(*this).set_mainUI.TryGet();
    if (!main) return;
    if (GameObject* bundle = main->Find("events/set_eventBox/set_eventBundle")) {
        bt_eventMain = bundle->Find("bt_eventMain");
        bt_playPoint = bundle->Find("bt_playPoint");
        bt_attendance = bundle->Find("bt_attendance");
        bt_catGiftInfo = bundle->Find("bt_catGiftInfo");
        bt_montly = bundle->Find("bt_montly");
    }
    // Only a model to copy from: SetInstanceEventIcon clones it into the bundle and never shows
    // the model itself.
    bt_instanceEvent_og = main->Find("events/bt_instanceEvent_og");
}

void StageTrackIcons::ShowIcon(const Ref<GameObject>& icon, bool on) {
    if (GameObject* shown = icon.TryGet()) shown->SetActive(on);
}

void StageTrackIcons::SetDot(const Ref<GameObject>& icon, bool on) {
    if (GameObject* shown = icon.TryGet()) HudOf(*this).SetDotMark(*shown, on, 0, 0);
}

// A key that was never written reads as 0, so it counts as not seen.
bool StageTrackIcons::SeenToday(const char* suffix) const {
    return LocalSave::GetInt(PlayerState::Instance().GetUserID() + suffix, 0) != 0;
}

void StageTrackIcons::CheckTrackIcons() {
    UI_Stage& hud = HudOf(*this);
    CheckMainEvent();
    CheckPlayPointEvent();
    // With force false the first argument is ignored and the attendance month decides.
    CheckAttendanceEvent(false, false);
    CheckCatGiftInfo();
    CheckMonthlyEventDotMark();
    CheckOfferWall();
    hud.CheckSeasonEvent();
    hud.CheckEventCrane();
    hud.CheckEventDaily_Season();
    hud.CheckEventPassDotMark();
    hud.CheckEventBundleIcon();
}

// The dot is worked out before the icon appears. Hiding the icon leaves its dot as it was.
void StageTrackIcons::ShowMonthlyPassOn(bool on) {
    if (on) CheckMonthlyEventDotMark();
    ShowIcon(bt_montly, on);
    HudOf(*this).ArrayEventIcon();
}

// Sets only the dot; ShowMonthlyPassOn decides whether the icon is visible. An inactive month
// clears the dot and skips the rest.
void StageTrackIcons::CheckMonthlyEventDotMark() {
    const EventData& month = MonthlyEvents::Instance().GetMonthlyEvent();
    if (!month._isActive) {
        SetDot(bt_montly, false);
        return;
    }
    const int allClear = Missions::Instance().GetMissionData(defMissionIndex::AllClear)[Progress];
    const int claimed = int(month._rewardComplete_normal.size());
    // The claimed count may equal the unlock value: at 3, three claimed rewards leave one more to
    // take, and a fourth claim ends it. That alone is not enough, as the all-clear mission must
    // have progress or the unlock value must be below the free gift count.
    const bool ready =
        (allClear > 0 || month._unlockValue < month._dailyFreeGift) && claimed <= month._unlockValue;
    // For an owner of the pass, the two reward lists should grow together. Five free rewards
    // claimed against four of the pass light the dot.
    const bool passWaits = Purchases::Instance().IsAlreadyPurchase_MonthlyPass() &&
                           month._rewardComplete_pass.size() != month._rewardComplete_normal.size();
    // One reason is enough, so the dot shows until the page is marked as seen even when nothing
    // can be claimed.
    SetDot(bt_montly, ready || passWaits || !SeenToday(MonthlySeenToday));
}

void StageTrackIcons::EventIconDotMarkOff_Monthly() {
    SetDot(bt_montly, false);
}

void StageTrackIcons::UIOn_MonthlyEvent() {
    UI_Control::Instance().UIOn_MonthlyEvent();
    if (LocalSave::GetBool(MonthlyGuideFlag, false)) return;
    // Saved before the guide opens, so later calls stop at the test above and open the event page
    // alone.
    LocalSave::SetBool(MonthlyGuideFlag, true);
    UI_Control::Instance().UIOn_Guide_MonthlyPass();
}

void StageTrackIcons::CheckMainEvent() {
    MainEvents& events = MainEvents::Instance();
    const bool on = events.IsEnableMainEvent();
    ShowIcon(bt_eventMain, on);
    if (on) {
        const EventData& track = events.GetMainEvent();
        const int claimed = int(track._rewardComplete_pass.size());
        // The number of table rows for this season is the number of days the event can pay.
        const int days = int(AssetManager::Instance()
                                 .asset_eventBeginner.list
                                 .Where([&track](const auto& row) { return row.season == track._index; })
                                 .size());
        // With 7 days and an unlock value of 2, two claimed rewards show the dot and three do not.
        // At seven claimed it stays off however high the unlock value is.
        SetDot(bt_eventMain,
               track._unlockValue >= claimed && claimed < days && !HudOf(*this).dontShowTodayEvent);
    }
    HudOf(*this).ArrayEventIcon();
}

void StageTrackIcons::UIOn_EventBeginner() {
    UI_Control::Instance().UIOn_EventBeginner();
}

void StageTrackIcons::CheckPlayPointEvent() {
    ShowIcon(bt_playPoint, true);
    const auto& rows = AssetManager::Instance().asset_dailyPlayPoint.list;
    bool dot = false;
    // The loop stops at the first reward that waits. The row's position serves as the reward's
    // number, and the comparison is strict: a playTime of 10 needs more than 10 access points.
    for (size_t i = 0; i < rows.size() && !dot; ++i)
        dot = !DailyCounters::Instance().IsAccessComplete(int(i)) && rows[i]->playTime < Data().accessPoint;
    SetDot(bt_playPoint, dot);
    HudOf(*this).ArrayEventIcon();
}

void StageTrackIcons::UIOn_ActiveReward() {
    UI_Control::Instance().UIOn_ActiveReward();
}

// The on argument counts only together with force; otherwise it is overwritten from the saved
// month, where 0 means no attendance event.
void StageTrackIcons::CheckAttendanceEvent(bool on, bool force) {
    if (!force) on = Data().attendanceMonth > 0;
    ShowIcon(bt_attendance, on);
    if (on) {
        const size_t days =
            AssetManager::Instance().asset_montly28Rewards.GetMonthList(Data().attendanceMonth).size();
        // The index is raised to at least 0 before the cast, because -1 as a size_t would be a
        // huge number and the dot would never show.
        SetDot(bt_attendance,
               size_t(std::max(Data().attendanceIndex, 0)) < days && !SeenToday(AttendanceSeenToday));
    }
    HudOf(*this).ArrayEventIcon();
}

void StageTrackIcons::UIOn_AttendanceReward() {
    UI_Control::Instance().UIOn_AttendanceReward();
}

void StageTrackIcons::CheckCatGiftInfo() {
    // Strictly more cats than CatGiftFromCats are needed; exactly that many keep the icon hidden.
    const bool on = int(Data().ltUnitData.size()) > CatGiftFromCats;
    ShowIcon(bt_catGiftInfo, on);
    if (on)
        SetDot(bt_catGiftInfo, CatGifts::RemainLimitedCatGiftItemCount() > 0 && !SeenToday(CatGiftSeenToday));
    HudOf(*this).ArrayEventIcon();
}

void StageTrackIcons::SetDotMarkOffCatGiftInfo() {
    SetDot(bt_catGiftInfo, false);
}

void StageTrackIcons::UIOn_CatGiftInfo() {
    UI_Control::Instance().UIOn_Guide_CatGift();
}

// New buttons join the box's bundle, so the box lays them out and counts their dots.
void StageTrackIcons::SetInstanceEventIcon() {
    // All buttons are hidden first and only those in use are shown again, so when three events
    // shrink to one, the two spare buttons stay hidden for later.
    for (const Ref<GameObject>& button : bts_instantEvent)
        ShowIcon(button, false);
    const std::vector<int>& running = InstanceEvents::Instance().GetInstanceEvent();
    UI_Stage& hud = HudOf(*this);
    GameObject* model = bt_instanceEvent_og.TryGet();
    GameObject* bundle = hud.set_eventBundle.TryGet();
    for (size_t i = 0; i < running.size(); ++i) {
        const int index = running[i];
        const Entity_InstantEvent::Param* row = AssetManager::Instance().asset_instantEvent.list.Find(index);
        if (!row) continue;
        if (i >= bts_instantEvent.size()) {
            if (!model || !bundle) return;
            bts_instantEvent.push_back(GameObject::Instantiate(*model, bundle));
        }
        GameObject* button = bts_instantEvent[i].TryGet();
        if (!button) continue;
        ButtonHelper* helper = button->GetComponent<ButtonHelper>();
        if (!helper) helper = button->AddComponent<ButtonHelper>();
        // EventIconDotMarkOff_Instance finds the button by this number.
        helper->id = index;
        button->SetActive(true);
        if (GameObject* picture = button->TryGetChild(0))
            if (auto* face = picture->GetComponent<Sprite>()) face->SetSprite("icon_" + row->resName);
        if (GameObject* caption = button->Find("caption"))
            if (auto* label = caption->GetComponent<Label>())
                label->SetText(Localization::Get(InstanceCaptionPrefix + row->name));
        if (GameObject* back = button->Find("back"))
            if (auto* press = back->GetComponent<Button>()) {
                // A reused button still has the handler of its former event; without the clearing,
                // one tap would open both.
                press->onClick.Clear();
                // The handler gets copies of these values, so it does not depend on the table row
                // when it is tapped later.
                const int uiIndex = row->uiIndex;
                const std::string resName = row->resName;
                press->onClick.Add([index, uiIndex, resName] {
                    UI_Control::Instance().UIOn_InstanceEvent(index, uiIndex, resName);
                });
            }
        if (!InstanceEvents::Instance().IsCompleteInstanceEvent(index)) hud.SetDotMark(*button, true, 0, 0);
    }
    hud.ArrayEventIcon();
}

// Stops at the first button with this number; an event without a button changes nothing.
void StageTrackIcons::EventIconDotMarkOff_Instance(int instanceEventIndex) {
    for (const Ref<GameObject>& button : bts_instantEvent)
        if (GameObject* shown = button.TryGet())
            if (auto* helper = shown->GetComponent<ButtonHelper>();
                helper && helper->id == instanceEventIndex) {
                HudOf(*this).SetDotMark(*shown, false, 0, 0);
                return;
            }
}

void StageTrackIcons::CheckBoardAll() {
    // CheckAchieveAll answers with a number, negative when nothing waits. If it finds something,
    // CheckMissionAll is not called at all.
    CheckBoard(Achievements::Instance().CheckAchieveAll() >= 0 || Missions::Instance().CheckMissionAll());
}

void StageTrackIcons::CheckBoard(bool on) {
    UI_Stage& hud = HudOf(*this);
    if (GameObject* button = hud.bt_quest.TryGet()) hud.SetDotMark(*button, on, 0, 0);
}

void StageTrackIcons::CheckOfferWall() {
    // The offer wall is not offered in this edition; the answer changes nothing.
    (void)AdTickets::Instance().ViewOfferWall();
}

} // namespace mb
