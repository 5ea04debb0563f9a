#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/WorkKinds.h"

namespace mb {

// The named balance values, read by row position.
struct Entity_Init {
    struct Param {
        int index = 0;
        float value = 0;

        InitKind K_index() const { return InitKind(index); }
        void K_index(InitKind value) { index = int(value); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(value))
    };

    SheetList<Param> list{"Init"};
};

} // namespace mb
