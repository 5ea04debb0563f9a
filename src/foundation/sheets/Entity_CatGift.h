#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <optional>
#include <string>

namespace mb {

// Gifts a cat brings.
struct Entity_CatGift {
    struct Param {
        int index = 0;
        std::string resName;
        int probability = 0;
        int rewardType = 0;
        int rewardValue = 0;
        int isLimited = 0;
        int dataIndex = 0;
        int season = 0;

        bool IsEnabled() const { return probability > 0; }
        bool IsLimited() const { return isLimited >= 1 && IsEnabled(); }
        // A limited gift is twice as likely during its own season, when that season is running on
        // server time; the caller passes the running season, or none.
        int Effect_Probability(bool serverTime, std::optional<int> activeSeason) const {
            return isLimited != 0 && serverTime && activeSeason == season ? probability * 2 : probability;
        }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(probability), MB_FIELD(rewardType),
                  MB_FIELD(rewardValue), MB_FIELD(isLimited), MB_FIELD(dataIndex), MB_FIELD(season))
    };

    SheetList<Param> list{"CatGift"};
};

} // namespace mb
