/*
 * Holds achievement rows as plain numbers: a maximum value, two factors, a level maximum and one
 * reward. No method here combines them, so that is left to the code reading the rows.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// Achievements.
struct Entity_Quest {
    struct Param {
        int index = 0;
        std::string name;
        int type = 0;
        int maxValue = 0;
        int addFactor = 0;
        int subFactor = 0;
        int rewardType = 0;
        int rewardValue = 0;
        int maxLv = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(type), MB_FIELD(maxValue),
                  MB_FIELD(addFactor), MB_FIELD(subFactor), MB_FIELD(rewardType), MB_FIELD(rewardValue),
                  MB_FIELD(maxLv))
    };

    SheetList<Param> list{"Quest"};
};

} // namespace mb
