#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"

#include <vector>

namespace mb {

// A standing request for one dish: selling it three to six times earns a gold bonus, after which
// the HUD pays and a new order is drawn. Saved as (food index, target, progress).
class SpecialOrder : public MethodGroup<SpecialOrder> {
public:
    std::vector<int>& GetSpecialOrders();
    bool AddSpecialOrders(int foodIndex);
    // Draws an order only when there is none; a filled one waits for the HUD to pay it.
    void CheckSpecialOrder();
    void RefreshSpecialOrder();
    BigNumber CalculateSpecialOrderReward();
    void RewardSpecialOrder();

private:
    static constexpr int MinTarget = 3;
    static constexpr int MaxTarget = 6;
};

} // namespace mb
