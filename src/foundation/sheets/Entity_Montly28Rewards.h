#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

namespace mb {

// Attendance rewards; month 0 is the default month.
struct Entity_Montly28Rewards {
    struct Param {
        int index = 0;
        int month = 0;
        int season = 0;
        int costType = 0;
        int costValue = 0;
        int rewardType = 0;
        int rewardValue = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(month), MB_FIELD(season), MB_FIELD(costType),
                  MB_FIELD(costValue), MB_FIELD(rewardType), MB_FIELD(rewardValue))
    };

    SheetList<Param> list{"Montly28Rewards"};

    // The default month's rows with that month's own rows in their place, sorted by index.
    std::vector<const Param*> GetMonthList(int month) const;
};

} // namespace mb
