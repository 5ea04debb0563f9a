/*
 * Pairs each grade with a cost and a reward, both given as a type and an amount, in plain rows
 * without logic of their own.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

namespace mb {

// Play-point levels.
struct Entity_PlayPoint {
    struct Param {
        int index = 0;
        int grade = 0;
        int costType = 0;
        int cost = 0;
        int rewardType = 0;
        int rewardValue = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(grade), MB_FIELD(costType), MB_FIELD(cost),
                  MB_FIELD(rewardType), MB_FIELD(rewardValue))
    };

    SheetList<Param> list{"PlayPoint"};
};

} // namespace mb
