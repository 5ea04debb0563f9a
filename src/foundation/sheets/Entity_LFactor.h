#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

namespace mb {

// Level factors of abilities, one row per level from level 1.
struct Entity_LFactor {
    struct Param {
        int index = 0;
        int value = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(value))
    };

    SheetList<Param> list{"LFactor"};
};

} // namespace mb
