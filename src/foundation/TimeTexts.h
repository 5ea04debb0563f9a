#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/MethodGroup.h"

#include <string>

namespace mb {

// The game manager's texts of durations and of time gone by. Units come from the text table with
// the number as their parameter ("minute" might read "{0}m"); clock faces are two-digit numbers
// with " : " between them.
class TimeTexts : public MethodGroup<TimeTexts> {
public:
    // Under an hour, minutes; else hours and minutes.
    std::string GetTimeStringMinute(int totalMinute) const;
    std::string GetTimeStringHour(int totalSecond) const;
    // Seconds; minutes and seconds; or hours, minutes and seconds.
    std::string GetTimeString(int totalSecond) const;
    // Days and hours from a day on; else hours and minutes, or minutes alone under an hour.
    std::string GetTimeStringMinute2(int totalMinute) const;
    std::string GetTimeStringMinute3(int totalSecond) const;
    // "mm : ss" under an hour, else "hh : mm : ss".
    std::string GetTimeString2(int totalSecond) const;
    // Days from a day on, else hours.
    std::string GetTimeString3(int totalSecond) const;
    // "hh : mm" from an hour on, else "mm : ss".
    std::string GetTimeString4(int totalSecond) const;
    // Always "hh : mm : ss".
    std::string GetTimeString5(int totalSecond) const;
    // "3 days ago" and the like, from the game clock's now.
    std::string GetTimeStringBefore(DateTime time) const;
};

} // namespace mb
