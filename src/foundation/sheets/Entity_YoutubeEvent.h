#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetDate.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// An event table that nothing holds or reads.
struct Entity_YoutubeEvent {
    struct Param {
        int index = 0;
        int season = 0;
        std::string name;
        int enableCount = 0;
        std::string otherValue;
        SheetDate startDay;
        SheetDate endDay;

        // Dates of the window; a negative column is no date (the minimum date).
        DateTime StartDay() const { return startDay.ToDateTime(true); }
        DateTime EndDay() const { return endDay.ToDateTime(true); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(season), MB_FIELD(name), MB_FIELD(enableCount),
                  MB_FIELD(otherValue), MB_FIELD(startDay), MB_FIELD(endDay))
    };

    SheetList<Param> list{"YoutubeEvent"};
};

} // namespace mb
