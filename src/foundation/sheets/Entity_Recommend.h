#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <optional>

namespace mb {

// Rewards of recommended goods per season; a reward type of -1 is no reward.
struct Entity_Recommend {
    struct ItemInfo {
        int RewardType = 0;
        int RewardValue = 0;
    };

    struct Param {
        int index = 0;
        int season = 0;
        int rewardType1 = 0;
        int rewardValue1 = 0;
        int rewardType2 = 0;
        int rewardValue2 = 0;

        // The rewards that are set, built on first use.
        const std::vector<ItemInfo>& RewardInfos() const;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(season), MB_FIELD(rewardType1), MB_FIELD(rewardValue1),
                  MB_FIELD(rewardType2), MB_FIELD(rewardValue2))

    private:
        mutable std::optional<std::vector<ItemInfo>> items;
    };

    SheetList<Param> list{"Recommend"};
};

} // namespace mb
