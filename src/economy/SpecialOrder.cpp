/*
 * Keeps one standing dish order in the player's saved data and works out its gold bonus.
 * CheckSpecialOrder draws an order when the saved one is blank, AddSpecialOrders counts sales
 * towards it, and RewardSpecialOrder pays. Payment leaves the order in place, so
 * RefreshSpecialOrder has to follow before another can be earned.
 */
#include "economy/SpecialOrder.h"

#include "economy/Abilities.h"
#include "economy/StagePort.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/RandomHelpers.h"
#include "foundation/Singleton.h"
#include "state/DataManager.h"

namespace mb {
namespace {

// Positions in the saved vector, so reordering them would misread existing saves.
constexpr size_t Food = 0, Target = 1, Progress = 2;

} // namespace

std::vector<int>& SpecialOrder::GetSpecialOrders() {
    return DataManager::Instance().mGameData.specialOrder;
}

bool SpecialOrder::AddSpecialOrders(int foodIndex) {
    std::vector<int>& order = GetSpecialOrders();
    if (order[Food] != foodIndex) return false;
    // Counting doesn't stop at the target; comparing progress with it is left to the caller.
    order[Progress] += 1;
    DataManager::Instance().SaveSpecialOrder();
    return true;
}

void SpecialOrder::CheckSpecialOrder() {
    // A filled order is left for the HUD, which pays it before it draws the next one.
    const std::vector<int>& order = GetSpecialOrders();
    if (order[Food] == 0 || order[Target] == 0) RefreshSpecialOrder();
}

void SpecialOrder::RefreshSpecialOrder() {
    DataManager& dm = DataManager::Instance();
    int cookWorks = StagePort::Current().GetCookWorkCount();
    std::vector<int> candidates;
    for (const Entity_Food::Param* row : AssetManager::Instance().asset_food.list) {
        // A food's type is matched against the number of cooking works: with two standing, types 0
        // and 1 pass and 2 is skipped.
        if (row->type < 0 || row->type >= cookWorks) continue;
        auto recipe = dm.GetRecipe(row->index);
        if (recipe && recipe->_level > 0) candidates.push_back(row->index);
    }
    // With no learned dish for the standing kitchens there is nothing to order.
    if (candidates.empty()) return;
    std::vector<int>& order = GetSpecialOrders();
    order[Food] = candidates[size_t(RandomHelpers::GetRandom(int(candidates.size())))];
    // The + 1 makes the upper limit reachable: GetRandom(4) gives 0 to 3, so the target is 3 to 6.
    order[Target] = MinTarget + RandomHelpers::GetRandom(MaxTarget - MinTarget + 1);
    order[Progress] = 0;
    dm.SaveSpecialOrder();
}

BigNumber SpecialOrder::CalculateSpecialOrderReward() {
    DataManager& dm = DataManager::Instance();
    return dm.GetAverageGoldIncome() * float(Singleton<BALANCE>::Instance().Income_SpecialOrder) *
           dm.AbilityFactor(Abilities::SpecialOrderReward);
}

void SpecialOrder::RewardSpecialOrder() {
    DataManager::Instance().AddGold(CalculateSpecialOrderReward(), true);
    DataManager::Instance().AddAchieveValue(defAchieveIndex::SpecialOrder, 1);
}

} // namespace mb
