/*
 * Holds the pass missions as plain rows without typed views. The points in rewardPoint are
 * separate from the reward described by rewardType and rewardValue, so a row can carry both.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// Missions that earn pass points.
struct Entity_EventPassMission {
    struct Param {
        int index = 0;
        std::string name;
        int season = 0;
        int type = 0;
        int rewardPoint = 0;
        int rewardType = 0;
        int rewardValue = 0;
        int maxValue = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(season), MB_FIELD(type),
                  MB_FIELD(rewardPoint), MB_FIELD(rewardType), MB_FIELD(rewardValue), MB_FIELD(maxValue))
    };

    SheetList<Param> list{"EventPassMission"};
};

} // namespace mb
