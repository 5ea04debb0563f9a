/*
 * Lists for each heart level its exp and four Up columns for material, energy, price and critical,
 * as plain whole numbers that no method here scales or adds up.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

namespace mb {

// Cat heart levels and their bonuses.
struct Entity_UnitHeart {
    struct Param {
        int index = 0;
        int exp = 0;
        int level = 0;
        int materialUp = 0;
        int energyUp = 0;
        int priceUp = 0;
        int criticalUp = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(exp), MB_FIELD(level), MB_FIELD(materialUp),
                  MB_FIELD(energyUp), MB_FIELD(priceUp), MB_FIELD(criticalUp))
    };

    SheetList<Param> list{"UnitHeart"};
};

} // namespace mb
