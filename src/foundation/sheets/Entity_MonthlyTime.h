#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetDate.h"
#include "foundation/SheetList.h"

namespace mb {

// The calendar of monthly events.
struct Entity_MonthlyTime {
    struct Param {
        int index = 0;
        int month = 0;
        int season = 0;
        SheetDate startDay;
        SheetDate endDay;

        // Dates of the window; a negative column is no date (the minimum date).
        DateTime StartDay() const { return startDay.ToDateTime(true); }
        DateTime EndDay() const { return endDay.ToDateTime(true); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(month), MB_FIELD(season), MB_FIELD(startDay),
                  MB_FIELD(endDay))
    };

    SheetList<Param> list{"MonthlyTime"};
};

} // namespace mb
