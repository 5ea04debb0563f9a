/*
 * Holds one row per level of an event work, as plain data. The work is named by workIndex, not by
 * index, and nothing here prevents two rows with the same workIndex, season and level.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// Levels of event works.
struct Entity_EventWork {
    struct Param {
        int index = 0;
        std::string resName;
        int workIndex = 0;
        int season = 0;
        int level = 0;
        int requireValue = 0;
        int costType = 0;
        int costValue = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(workIndex), MB_FIELD(season),
                  MB_FIELD(level), MB_FIELD(requireValue), MB_FIELD(costType), MB_FIELD(costValue))
    };

    SheetList<Param> list{"EventWork"};
};

} // namespace mb
