#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>
#include <unordered_map>

namespace mb {

// The rewards and actions of each season.
struct Entity_SeasonEvent {
    struct Param {
        int index = 0;
        int season = 0;
        std::string name;
        std::string actionType;
        int enableCount = 0;
        int requireValue = 0;
        int rewardType = 0;
        int rewardValue = 0;
        std::string subIndex;
        int costType = 0;
        int costValue = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(season), MB_FIELD(name), MB_FIELD(actionType),
                  MB_FIELD(enableCount), MB_FIELD(requireValue), MB_FIELD(rewardType), MB_FIELD(rewardValue),
                  MB_FIELD(subIndex), MB_FIELD(costType), MB_FIELD(costValue))
    };

    SheetList<Param> list{"SeasonEvent"};

    // Whether a season has a cat-gift row; found once per season.
    bool IsCatGiftEvent(int season);

private:
    std::unordered_map<int, bool> _dicIsCatGiftEvents;
};

} // namespace mb
