/*
 * Works out when the next week starts and reads the last login from the saved game data.
 */
#include "collections/WeekTime.h"

#include "state/DataManager.h"

namespace mb {
namespace {

constexpr int Monday = 1;
constexpr int DaysPerWeek = 7;

} // namespace

DateTime WeekTime::GetNextWeekTime(DateTime dateTime) {
    DateTime next = dateTime.Date().AddDays(1);
    // From a Wednesday, next is Thursday, day 4, and (7 + 1 - 4) % 7 adds 4 days. A next that is
    // already Monday adds 0.
    int toMonday = (DaysPerWeek + Monday - next.DayOfWeek()) % DaysPerWeek;
    return next.AddDays(toMonday);
}

DateTime WeekTime::GetLoginTime() const {
    return DataManager::Instance().mGameData.lastloginTime;
}

} // namespace mb
