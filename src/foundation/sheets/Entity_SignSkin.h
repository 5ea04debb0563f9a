#pragma once
#include "foundation/SheetList.h"
#include "foundation/sheets/SkinRow.h"

namespace mb {

// Skins of the work signs.
struct Entity_SignSkin {
    struct Param : SkinRow<SignSkinKind> {
        MB_FIELDS_OF(Param, SkinRow<SignSkinKind>)
    };

    SheetList<Param> list{"SignSkin"};
};

} // namespace mb
