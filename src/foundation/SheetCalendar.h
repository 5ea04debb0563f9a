#pragma once
#include "engine/core/DateTime.h"

#include <functional>

namespace mb {

struct SheetDate;

// The yearless windows of the loaded sheets ("12-20" to "01-10"). Each is dated as a pair to the
// window that is running on the game clock's day or comes next, when its sheet is read and again
// whenever that day changes, before anything looks at it.
class SheetCalendar {
public:
    // Month and day of both ends, as written.
    struct Window {
        const void* owner; // the sheet whose rows hold the dates
        SheetDate* start;
        SheetDate* end;
        int startMonthDay; // mmdd
        int endMonthDay;
    };

    static void Add(Window window);
    // Drops the windows of a sheet that goes away.
    static void Forget(const void* owner);
    // Dates every window for the day of today; does nothing when that day is already done.
    static void Follow(DateTime today);
    // The two yyyymmdd days of a window on a given day.
    static std::pair<int, int> Date(int startMonthDay, int endMonthDay, DateTime today);
    static void Reset();
};

} // namespace mb
