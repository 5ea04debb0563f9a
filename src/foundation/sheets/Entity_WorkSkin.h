#pragma once
#include "foundation/SheetList.h"
#include "foundation/sheets/SkinRow.h"

namespace mb {

// Skins of work places.
struct Entity_WorkSkin {
    struct Param : SkinRow<WorkSkinKind> {
        int BaseTile = 0; // -1 keeps the work's own base tile

        MB_FIELDS_OF(Param, SkinRow<WorkSkinKind>, MB_FIELD(BaseTile))
    };

    SheetList<Param> list{"WorkSkin"};
};

} // namespace mb
