#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

namespace mb {

// Rewards for time played in a day.
struct Entity_DailyPlayPoint {
    struct Param {
        int index = 0;
        int playTime = 0;
        int rewardType = 0;
        int rewardValue = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(playTime), MB_FIELD(rewardType), MB_FIELD(rewardValue))
    };

    SheetList<Param> list{"DailyPlayPoint"};
};

} // namespace mb
