#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetDate.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// One-off instance events shown from a HUD icon.
struct Entity_InstantEvent {
    struct Param {
        int index = 0;
        int shopIndex = 0;
        std::string name;
        std::string resName;
        int uiIndex = 0;
        std::string otherValue;
        SheetDate startDay;
        SheetDate endDay;
        int isActive = 0;

        // Dates of the window; a negative column is no date (the minimum date).
        DateTime StartDay() const { return startDay.ToDateTime(true); }
        DateTime EndDay() const { return endDay.ToDateTime(true); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(shopIndex), MB_FIELD(name), MB_FIELD(resName),
                  MB_FIELD(uiIndex), MB_FIELD(otherValue), MB_FIELD(startDay), MB_FIELD(endDay),
                  MB_FIELD(isActive))
    };

    SheetList<Param> list{"InstantEvent"};
};

} // namespace mb
