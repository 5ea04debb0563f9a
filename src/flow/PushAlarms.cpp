/*
 * Works out when each local notification is due and schedules it. SetPushAlarm is the entry: it
 * gathers the offline, work, daily and trip alarms from the saved data and the asset tables. They
 * all end in SendLocalNotification, which drops an alarm without permission or with a past time,
 * so the steps before it need not check either.
 */
#include "flow/PushAlarms.h"

#include "engine/core/Clock.h"
#include "engine/device/Notifications.h"
#include "engine/device/SystemInfo.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "state/DataManager.h"

namespace mb {
namespace {

constexpr int FishingWork = 10, CraneWork = 14;
constexpr int KittyHouseType = 13;
constexpr int HoursPerDay = 24, MinutesPerHour = 60;
constexpr double SecondsPerMinute = 60;

} // namespace

void PushAlarms::SetPushAlarm() {
    const DateTime now = UnbiasedTime::Instance().Now();
    if (SceneFlow::IsStageScene()) OfflineFull(now);
    WorkFull(FishingWork, "push_fishingFull", "push_fishingFull_sub", FishingChannel);
    WorkFull(CraneWork, "push_craneFull", "push_craneFull_sub", CraneChannel);
    DailyPushes(now);
    if (std::optional<DateTime> back = EarliestTripReturn(DataManager::Instance().mGameData.ltWorkData))
        PushTravelInfo(*back);
}

void PushAlarms::OfflineFull(DateTime now) {
    DataManager& dm = DataManager::Instance();
    // Once the limit is reached there is no later moment to announce.
    if (dm.IsFullOfflineTime()) return;
    const int minutes = dm.LimitOfflineRewardTime - dm.GetOfflineTime();
    // The amount foretold is the gold held at the limit: with a limit of 120 minutes and 30 gone,
    // 90 minutes or 5400 seconds of income are added. The sale factor scales that added income
    // only, not the gold already stored.
    const BigNumber gold = dm.mGameData.offlineGold + dm.GetAverageGoldIncome() *
                                                          (minutes * SecondsPerMinute) *
                                                          Singleton<BALANCE>::Instance().SaleFactor;
    const std::string amount = NumberTexts::Instance().GetStringNumber(gold, defMoneyType::GOLD);
    SendLocalNotification(now.AddSeconds(minutes * SecondsPerMinute),
                          Localization::Format("push_offlineFull", amount),
                          Localization::Get("push_offlineFull_sub"), OfflineChannel);
}

void PushAlarms::WorkFull(int workIndex, const char* title, const char* body, const char* channel) {
    std::shared_ptr<WorkData> record = DataManager::Instance().GetWorkData(workIndex);
    const Entity_Work::Param* row = AssetManager::Instance().asset_work.list.Find(workIndex);
    // A missing record, a missing table row or a work already full sends nothing.
    if (!record || !row || record->_currentValue >= row->maxValue) return;
    // Counts from the last target time, not from now, so a cycle under way is included: 7 of 10 at
    // 60 seconds each is full 180 seconds after that time.
    const DateTime full =
        record->_lastTargetTime.AddSeconds(double(row->maxValue - record->_currentValue) * row->completeTime);
    SendLocalNotification(full, Localization::Get(title), Localization::Get(body), channel);
}

void PushAlarms::DailyPushes(DateTime now) {
    if (DataManager::Instance().mGameData.mapSize <= 0) return;
    const int zoneOffsetHours = SystemInfo::UtcOffsetMinutes() / MinutesPerHour;
    // The season with a gift text of its own names it; the line under it is the everyday one.
    const std::string title = Localization::Get(DataManager::Instance().GetDailyPushMsgKey());
    const std::string body = Localization::Get("gift_dailyPush_sub");
    for (const Entity_PushEvent::Param* row : AssetManager::Instance().asset_pushEvent.list.Rows())
        SendLocalNotification(DailyPushTime(now, row->startTime, zoneOffsetHours), title, body, DailyChannel);
}

// Moves the local hour to UTC and wraps it into the day: hour 8 in a zone 9 hours ahead gives -1,
// hence 23. At 10:15:20 the result is 23:00:20 the same day.
DateTime PushAlarms::DailyPushTime(DateTime now, int startHour, int zoneOffsetHours) {
    int hour = startHour - zoneOffsetHours;
    if (hour < 0) hour += HoursPerDay;
    // Exactly 24 is left alone: added to today's midnight it is already tomorrow's, and the test
    // below cannot add a second day.
    if (hour > HoursPerDay) hour -= HoursPerDay;
    // The hour and minutes go; the seconds stay.
    DateTime fire = now - TimeSpan::FromHours(now.Hour()) - TimeSpan::FromMinutes(now.Minute());
    fire = fire + TimeSpan::FromHours(hour);
    // An equal hour counts as past, because the minutes were cleared and the time would lie at or
    // behind now.
    if (now.Hour() >= hour) fire = fire.AddDays(1);
    return fire;
}

// Gives no value when no trip qualifies, and the caller then schedules nothing. Of several trips
// only the soonest is announced.
std::optional<DateTime> PushAlarms::EarliestTripReturn(const std::vector<std::shared_ptr<WorkData>>& works) {
    std::optional<DateTime> earliest;
    for (const std::shared_ptr<WorkData>& record : works) {
        const Entity_Work::Param* row = AssetManager::Instance().asset_work.list.Find(record->_assetIndex);
        if (!row || row->type != KittyHouseType || record->_currentValue == 0) continue;
        // A default DateTime marks a time that was not set; without this skip it would win as the
        // earliest.
        if (record->_lastTargetTime == DateTime{}) continue;
        if (!earliest || record->_lastTargetTime < *earliest) earliest = record->_lastTargetTime;
    }
    return earliest;
}

void PushAlarms::PushTravelInfo(DateTime targetTime) {
    if (targetTime == DateTime{}) return;
    SendLocalNotification(targetTime, Localization::Get("Travel_endPush"),
                          Localization::Get("Travel_endPush_sub"), TripChannel);
}

void PushAlarms::SendLocalNotification(DateTime fireTime, const std::string& title, const std::string& body,
                                       const std::string& notificationId) {
    if (!Notifications::HasPermission()) return;
    // A time equal to the clock's still goes through; only earlier ones are dropped.
    if (fireTime < Clock::Current().UtcNow()) return;
    Notifications::Schedule(notificationId, title, body, fireTime);
}

} // namespace mb
