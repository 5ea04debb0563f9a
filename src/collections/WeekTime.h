#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/MethodGroup.h"

namespace mb {

// The week boundary of the weekly refresh and the last login it is measured from.
class WeekTime : public MethodGroup<WeekTime> {
public:
    // Midnight of the first Monday after the date: a Sunday gives the next day, a Monday the Monday
    // a week later.
    static DateTime GetNextWeekTime(DateTime dateTime);
    DateTime GetLoginTime() const;
};

} // namespace mb
