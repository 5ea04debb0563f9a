#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

namespace mb {

// Experience levels of watched advertisements.
struct Entity_AdsFactor {
    struct Param {
        int index = 0;
        int value = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(value))
    };

    SheetList<Param> list{"AdsFactor"};
};

} // namespace mb
