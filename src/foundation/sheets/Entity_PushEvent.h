/*
 * Holds rewards with a start time, an end time and a day index as plain whole numbers; the row
 * neither converts them nor compares start with end.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

namespace mb {

// Timed rewards announced by local notification.
struct Entity_PushEvent {
    struct Param {
        int index = 0;
        int rewardType = 0;
        int rewardValue = 0;
        int startTime = 0;
        int endTime = 0;
        int dayIndex = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(rewardType), MB_FIELD(rewardValue), MB_FIELD(startTime),
                  MB_FIELD(endTime), MB_FIELD(dayIndex))
    };

    SheetList<Param> list{"PushEvent"};
};

} // namespace mb
