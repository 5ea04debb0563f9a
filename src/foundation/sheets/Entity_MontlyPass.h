/*
 * Gives each pass step a cost and two rewards, both written as a type and a value; the second pair
 * has names ending in P and is independent of the first.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

namespace mb {

// Steps of the monthly pass.
struct Entity_MontlyPass {
    struct Param {
        int index = 0;
        int month = 0;
        int season = 0;
        int costType = 0;
        int costValue = 0;
        int rewardType = 0;
        int rewardValue = 0;
        int rewardTypeP = 0;
        int rewardValueP = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(month), MB_FIELD(season), MB_FIELD(costType),
                  MB_FIELD(costValue), MB_FIELD(rewardType), MB_FIELD(rewardValue), MB_FIELD(rewardTypeP),
                  MB_FIELD(rewardValueP))
    };

    SheetList<Param> list{"MontlyPass"};
};

} // namespace mb
