/*
 * Turns the two reward column pairs of a row into a list once and returns that same list on later
 * calls.
 */
#include "foundation/sheets/Entity_Recommend.h"

namespace mb {

const std::vector<Entity_Recommend::ItemInfo>& Entity_Recommend::Param::RewardInfos() const {
    constexpr int NoReward = -1;
    if (!items) {
        // Done before the checks, so a row with no reward at all also gets its empty list just
        // once.
        items.emplace();
        if (rewardType1 != NoReward) items->push_back({rewardType1, rewardValue1});
        if (rewardType2 != NoReward) items->push_back({rewardType2, rewardValue2});
    }
    return *items;
}

} // namespace mb
