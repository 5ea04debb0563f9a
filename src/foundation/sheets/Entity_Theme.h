/*
 * Combines a theme's price, given as cost and costType, with the numbers of its look: height and
 * grassFactor are floats, so they can hold fractions, and base and back have separate indexes.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// Forest themes: the ground look of the stage.
struct Entity_Theme {
    struct Param {
        int index = 0;
        std::string resName;
        int cost = 0;
        int costType = 0;
        int eventType = 0;
        float height = 0;
        float grassFactor = 0;
        int base_matIndex = 0;
        int back_matIndex = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(cost), MB_FIELD(costType),
                  MB_FIELD(eventType), MB_FIELD(height), MB_FIELD(grassFactor), MB_FIELD(base_matIndex),
                  MB_FIELD(back_matIndex))
    };

    SheetList<Param> list{"Theme"};
};

} // namespace mb
