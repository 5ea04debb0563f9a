#pragma once
#include "net/ServerRecords.h"

#include <memory>
#include <vector>

namespace mb {

struct UnitData;

// The orders the game server's operators address to one player: each names a support code (a
// reward type or a special code) and an amount, to grant, correct or take back a part of the player
// state. A count of 0 or more grants or sets; a negative one removes or takes back. An entry that
// cannot be carried out (a row that is missing, a scene it needs that is not shown) is skipped and
// the next one follows.
class PrivateRewards {
public:
    // Never more daily refreshes than a year's worth from one order.
    static constexpr int MaxRefreshDays = 366;

    static void Receive_Private_Reward(const std::vector<PrivateReward>& private_reward);
    // Gives every cat whose number is taken twice, or lies outside 0 to n - 1, the first free one.
    static void RenumberUnits(const std::vector<std::shared_ptr<UnitData>>& units, int nextIndex);

private:
    static void Grant(const PrivateReward& reward);
    static void TakeBack(const PrivateReward& reward);
};

} // namespace mb
