#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/ShopKinds.h"

#include <string>

namespace mb {

// The daily reward draw; the draw sorts this list by probability, highest first.
struct Entity_DailyReward {
    struct Param {
        int index = 0;
        std::string resName;
        int probability = 0;
        int rewardType = 0;
        int rewardValue = 0;

        DailyRewardKind K_index() const { return DailyRewardKind(index); }
        void K_index(DailyRewardKind value) { index = int(value); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(probability), MB_FIELD(rewardType),
                  MB_FIELD(rewardValue))
    };

    SheetList<Param> list{"DailyReward"};
};

} // namespace mb
