#pragma once
#include "foundation/SheetList.h"
#include "foundation/sheets/SkinRow.h"

namespace mb {

// Skins of the hot-air balloon.
struct Entity_BalloonSkin {
    struct Param : SkinRow<BalloonSkinKind> {
        MB_FIELDS_OF(Param, SkinRow<BalloonSkinKind>)
    };

    SheetList<Param> list{"BalloonSkin"};
};

} // namespace mb
