/*
 * Holds the rows of the ball sheet: plain data without typed views, in which rewardType and
 * rewardValue together describe the reward and eventType stays a raw integer.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// Claw-crane balls.
struct Entity_Ball {
    struct Param {
        int index = 0;
        std::string resName;
        int probability = 0;
        int rewardType = 0;
        int rewardValue = 0;
        int eventType = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(probability), MB_FIELD(rewardType),
                  MB_FIELD(rewardValue), MB_FIELD(eventType))
    };

    SheetList<Param> list{"Ball"};
};

} // namespace mb
