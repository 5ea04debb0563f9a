#pragma once
#include "engine/core/Math.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/SkinRow.h"

namespace mb {

// Skins of the work timers.
struct Entity_TimerSkin {
    struct Param : SkinRow<TimerSkinKind> {
        int birdDiff_X = 0;
        int birdDiff_Y = 0;
        int birdDiff_Z = 0;

        // Offset of the bird on cooking works wearing the skin, in units (the columns are hundredths).
        Vec3 BirdDiffPos() const { return Vec3(birdDiff_X * 0.01f, birdDiff_Y * 0.01f, birdDiff_Z * 0.01f); }

        MB_FIELDS_OF(Param, SkinRow<TimerSkinKind>, MB_FIELD(birdDiff_X), MB_FIELD(birdDiff_Y),
                     MB_FIELD(birdDiff_Z))
    };

    SheetList<Param> list{"TimerSkin"};
};

} // namespace mb
