/*
 * Resets the stage's daily state and chooses and mails the timed push gifts. A day reset refills
 * and saves the works, has DataManager renew its daily records, clears per-user flags and then
 * brings back the HUD or closes open screens through a routine on the clock's host. The push side
 * has two separate steps: one only picks a row and its UTC hour, the other records and mails it,
 * so waiting for the hour is left to the caller. These functions hold no state themselves; what
 * they change lives in DataManager, the works, LocalSave and the HUD.
 */
#include "flow/DayRefresh.h"

#include "economy/Mailbox.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/device/SystemInfo.h"
#include "flow/SceneFlow.h"
#include "flow/WorldClock.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

constexpr int MinutesPerHour = 60;
constexpr int PushEventMail = 999;
constexpr const char* PushEventKey = "gift_dailyPush";

// An hour of the local day moved by the zone's offset into the UTC day: from 0 up to 24.
int ToUtcHour(int localHour, int zoneOffsetHours) {
    // With an offset of 9, local 5 gives -4 and wraps to 20; with an offset of -5, local 22 gives
    // 27 and wraps to 3. Exactly 24 is left alone, so callers must handle it as well as 0.
    int hour = localHour - zoneOffsetHours;
    if (hour < 0) hour += DayRefresh::HoursPerDay;
    if (hour > DayRefresh::HoursPerDay) hour -= DayRefresh::HoursPerDay;
    return hour;
}

} // namespace

DayRefresh::PushChoice DayRefresh::ChoosePushEvent(const std::vector<const Entity_PushEvent::Param*>& rows,
                                                   const std::vector<int>& received, int zoneOffsetHours,
                                                   int utcHour) {
    // The default hour of 25 lies past any converted start, so the first row still open wins, and
    // an untouched result means there is nothing to deliver.
    PushChoice best;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (std::find(received.begin(), received.end(), int(i)) != received.end()) continue;
        const Entity_PushEvent::Param& row = *rows[i];
        int start = ToUtcHour(row.startTime, zoneOffsetHours);
        int end = ToUtcHour(row.endTime, zoneOffsetHours);
        if (start == HoursPerDay) start = 0;
        // With an offset of 9, a local window from 8 to 12 becomes 23 to 3, and its end is cut to
        // 24.
        if (end < start) end = HoursPerDay;
        // A window that has already begun still qualifies, since only its end is compared with the
        // current hour. On equal starts the strict comparison keeps the earlier row.
        if (start < best.hour && utcHour < end) best = {int(i), start};
    }
    return best;
}

DayRefresh::PushChoice DayRefresh::GetNextPushEvent() {
    DataManager& dm = DataManager::Instance();
    // Without a map size the default choice goes back, index -1 and hour 25, and DeliverPushEvent
    // turns that index down.
    if (dm.mGameData.mapSize == 0) return {};
    const int zoneOffsetHours = SystemInfo::UtcOffsetMinutes() / MinutesPerHour;
    return ChoosePushEvent(AssetManager::Instance().asset_pushEvent.list.Rows(), dm.mGameData.ltPushEvent,
                           zoneOffsetHours, UnbiasedTime::Instance().Now().Hour());
}

bool DayRefresh::DeliverPushEvent(int index) {
    DataManager& dm = DataManager::Instance();
    const auto& rows = AssetManager::Instance().asset_pushEvent.list;
    // The range is tested before AddPushEvent, so a bad index is never recorded; a refusal from
    // AddPushEvent returns before any mail is added.
    if (index < 0 || size_t(index) >= rows.size() || !dm.AddPushEvent(index)) return false;
    const Entity_PushEvent::Param& row = *rows[size_t(index)];
    dm.AddMail(PushEventMail, row.rewardType, row.rewardValue, PushEventKey, true);
    if (dm.IsSeasonEventActive()) {
        const Entity_SeasonTime::Param* season =
            AssetManager::Instance().asset_seasonTime.list.Find(dm.GetSeasonEvent()._index);
        if (season && season->eventPush > 0)
            dm.AddMail(PushEventMail, defRewardType::EVENTITEM, season->eventPush, PushEventKey, true);
    }
    if (UI_Stage* hud = UI_Stage::Instance()) hud->CheckMail();
    return true;
}

void DayRefresh::RefreshDayWorkCount() {
    AssetManager::Instance().asset_shop.ResetHaveTimeCapsule();
    if (UI_Stage* hud = UI_Stage::Instance()) hud->InitSideButtons();
    RefreshWorks();
    DataManager& dm = DataManager::Instance();
    dm.FullAdsTicketCount(nullptr);
    // Saved after RefreshWorks, so the refilled uses are part of what is stored.
    dm.SaveWorkData();
    // Today's event may show by itself again.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->SetEventDeny(false);
    RefreshDailyRules();
    DataManager::Instance().CheckAttendanceMonth(true);
    ClearDailyPreferences({"_CheckMonthlyPass", "_CheckEventPass"});
    if (UI_Control::Instance().GetOpenUICount() == 0) {
        if (UI_Stage* hud = UI_Stage::Instance()) hud->MainUIOff(false, false);
    } else if (WorldClock::Exists() && WorldClock::Instance().HasClockHost()) {
        WorldClock::Instance().RunOnHost(CloseAllUIDelay(), "CloseAllUIDelay");
    }
    ClearDailyPreferences({"_CheckCatGiftInfo", "_CheckAttendanceEvent"});
}

// Works with daily uses have them again; the sloth sends the day's mail of the player's level.
void DayRefresh::RefreshWorks() {
    DataManager& dm = DataManager::Instance();
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works()) {
        if (!work->_asset || !work->_data) continue;
        // Works with a daily count of 0 keep their current value. The refill assigns rather than
        // adds, so unused uses do not pile up.
        if (work->_asset->dailyCount > 0) work->_data->_currentValue = work->_asset->dailyCount;
        if (work->Index() != WorkIndex::Sloth) continue;
        if (const Entity_PlayPoint::Param* level =
                AssetManager::Instance().asset_playPoint.list.Find(dm.mGameData.pointLevel))
            dm.AddMail(defMailType::SlothReward, level->rewardType, level->rewardValue, Mailbox::SlothContext,
                       true);
    }
}

void DayRefresh::RefreshDailyRules() {
    DataManager& dm = DataManager::Instance();
    dm.RefreshMonthlyEvent();
    dm.ResetDailyReward();
    dm.ResetDailyMission();
    dm.ResetSeasonMission(false);
    dm.ResetDaily_AccessPoint();
    dm.CheckMailPeriod();
    dm.RefreshDailyFurniture();
    dm.CheckDurationPurchase(true);
    dm.ResetFakeAdsCount();
    dm.CheckMainEventTime();
    dm.ResetPushEvent();
    dm.CheckSeasonEventTime();
    dm.ResetSeasonEventDaily();
    dm.CheckInstanceEvent();
    dm.ResetExtraFishingCount();
    dm.ResetExtraCapsuleCount();
    dm.SendCatalogPurchase();
    dm.ResetCatalogPurchase();
}

void DayRefresh::ClearDailyPreferences(const std::vector<std::string>& suffixes) {
    // The user id leads each key, so accounts sharing a device keep separate flags.
    const std::string& userId = DataManager::Instance().GetUserID();
    for (const std::string& suffix : suffixes)
        LocalSave::SetInt(userId + suffix, 0);
}

// Screens left open over midnight close once the player's input is free, with the notice why.
Routine DayRefresh::CloseAllUIDelay() {
    while (SceneFlow::Instance().inputLock)
        co_await WaitFrame{};
    UI_Control::Instance().CloseAllUI();
    // Started after CloseAllUI, so that call cannot take the notice down with the screens.
    CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, Localization::Get(RefreshedKey));
}

void DayRefresh::RefreshWeekWorkCount() {
    DataManager::Instance().ResetWeekValue();
}

void DayRefresh::ForceRefreshDay(int count) {
    DataManager::Instance().SetLoginTime();
    // A count of 3 sets the works to the same full value three times but asks for the sloth's mail
    // three times; a count of 0 still stamps the login and restarts the clock.
    for (int i = 0; i < count; ++i)
        RefreshDayWorkCount();
    if (WorldClock::Exists()) WorldClock::Instance().StartTimeFlow();
}

} // namespace mb
