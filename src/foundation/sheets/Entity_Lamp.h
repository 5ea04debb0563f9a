/*
 * Gives a lamp row its name, resource name and price; a column stands both as a member and in
 * MB_FIELDS, so both change together.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// Lamps that can be put on works.
struct Entity_Lamp {
    struct Param {
        int index = 0;
        std::string name;
        std::string resName;
        int cost = 0;
        int costType = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(resName), MB_FIELD(cost),
                  MB_FIELD(costType))
    };

    SheetList<Param> list{"Lamp"};
};

} // namespace mb
