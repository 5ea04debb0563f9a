#pragma once
#include "engine/core/DateTime.h"
#include "state/records/WorkData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mb {

// The notifications left behind when the player goes: the offline earnings are full, the fishing pond
// or the claw crane is full, a daily gift is waiting, a kitten comes home from its trip. Returning
// cancels them all.
class PushAlarms {
public:
    static constexpr const char* OfflineChannel = "offline";
    static constexpr const char* FishingChannel = "fishing";
    static constexpr const char* CraneChannel = "crane";
    static constexpr const char* DailyChannel = "dailyEvent";
    static constexpr const char* TripChannel = "kittyTrip";

    static void SetPushAlarm();
    static void PushTravelInfo(DateTime targetTime);
    static void SendLocalNotification(DateTime fireTime, const std::string& title, const std::string& body,
                                      const std::string& notificationId);

    // When a push gift of this local start hour is announced: today at that hour moved to UTC, or
    // tomorrow once the hour has come.
    static DateTime DailyPushTime(DateTime now, int startHour, int zoneOffsetHours);
    // The earliest return of a kitten away on its trip; a cancelled trip (no kitten out) does not count.
    static std::optional<DateTime> EarliestTripReturn(const std::vector<std::shared_ptr<WorkData>>& works);

private:
    static void OfflineFull(DateTime now);
    static void WorkFull(int workIndex, const char* title, const char* body, const char* channel);
    static void DailyPushes(DateTime now);
};

} // namespace mb
