/*
 * Describes a ready-made cat through separate numbers for catType, head, body, acce, bg and anim,
 * which start at zero, next to its name and nation.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// Ready-made sample cats for showcase pictures.
struct Entity_Sample {
    struct Param {
        int index = 0;
        std::string name;
        std::string nation;
        int catType = 0;
        int head = 0;
        int body = 0;
        int acce = 0;
        int bg = 0;
        int anim = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(nation), MB_FIELD(catType), MB_FIELD(head),
                  MB_FIELD(body), MB_FIELD(acce), MB_FIELD(bg), MB_FIELD(anim))
    };

    SheetList<Param> list{"Sample"};
};

} // namespace mb
