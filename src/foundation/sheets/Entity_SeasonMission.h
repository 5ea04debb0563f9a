/*
 * Ties each mission to a season number and gives it a type, a maximum value and one reward;
 * different seasons share the one list, so a reader has to filter by season.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// Missions of a season.
struct Entity_SeasonMission {
    struct Param {
        int index = 0;
        std::string name;
        int season = 0;
        int type = 0;
        int rewardType = 0;
        int rewardValue = 0;
        int maxValue = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(season), MB_FIELD(type),
                  MB_FIELD(rewardType), MB_FIELD(rewardValue), MB_FIELD(maxValue))
    };

    SheetList<Param> list{"SeasonMission"};
};

} // namespace mb
