/*
 * Describes the prizes of the step box by season and level. Two type columns stand side by side,
 * type as a GachaRewardType and rewardType as a plain int, and they are not interchangeable.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/ShopKinds.h"

#include <string>

namespace mb {

// The step prize box.
struct Entity_StepGacha {
    struct Param {
        int index = 0;
        std::string name;
        int season = 0;
        GachaRewardType type{};
        int level = 0;
        int rewardType = 0;
        int rewardValue = 0;
        int enableCount = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(season), MB_FIELD(type), MB_FIELD(level),
                  MB_FIELD(rewardType), MB_FIELD(rewardValue), MB_FIELD(enableCount))
    };

    SheetList<Param> list{"StepGacha"};
};

} // namespace mb
