#pragma once
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_PushEvent.h"

#include <string>
#include <vector>

namespace mb {

// What the stage grants and counts per day starts again once a day: the works' daily uses, the
// sloth's mail, the daily rewards, missions, shops and events; open screens close with a notice.
// Beside it, the day's push gifts arrive by mail at the hours of their sheet.
class DayRefresh {
public:
    static constexpr int NoPushIndex = -1;
    static constexpr int NoPushHour = 25;
    static constexpr int HoursPerDay = 24;
    static constexpr const char* RefreshedKey = "msg_refreshData";

    // The next push gift: its row position and its start in game-clock (UTC) hours.
    struct PushChoice {
        int index = NoPushIndex;
        int hour = NoPushHour;
    };
    // Chooses among the rows not received today the earliest whose window, moved from local to UTC
    // hours, is still open at this hour. A start of 24 is midnight, and a window that then ends before
    // its start closes at UTC midnight, when the received list is cleared.
    static PushChoice ChoosePushEvent(const std::vector<const Entity_PushEvent::Param*>& rows,
                                      const std::vector<int>& received, int zoneOffsetHours, int utcHour);
    static PushChoice GetNextPushEvent();
    // The chosen gift once its hour has come: recorded, mailed (with the running season's extra gift)
    // and the mail badge checked. False when it had already come today.
    static bool DeliverPushEvent(int index);

    static void RefreshDayWorkCount();
    static void RefreshWeekWorkCount();
    // The server's gift of day refreshes: the login time is stamped, the day refreshes count times
    // and the clock starts again.
    static void ForceRefreshDay(int count);

private:
    static void RefreshWorks();
    static void RefreshDailyRules();
    static void ClearDailyPreferences(const std::vector<std::string>& suffixes);
    static Routine CloseAllUIDelay();
};

} // namespace mb
