#pragma once
#include "engine/core/DateTime.h"

namespace mb {

// A date column of a sheet: a yyyymmdd day, or a negative number for "no date". Content may write
// a row's two dates as MM-DD; such a pair is dated to the window that is running or comes next,
// so the rules only ever see plain yyyymmdd values.
struct SheetDate {
    int ymd = 0;

    operator int() const { return ymd; }
    // 00:00 UTC of the day; the minimum date when the column is negative and guarded is true.
    // A day that is not a calendar date is refused when the sheet is read, so it cannot reach here.
    DateTime ToDateTime(bool guarded) const;
};

} // namespace mb
