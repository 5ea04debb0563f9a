/*
 * Works out how many ad tickets the player has and may have, and raises the ad experience. The
 * maximum is the experience level plus a base set by the best keeper upgrade bought. Most methods
 * accept a null keeper and then look up the stored one; without a keeper the maximum and the
 * keeper's count are 0 and no experience is gained. Reaching a new level through AddAdsExp refills
 * the counter.
 */
#include "economy/AdTickets.h"

#include "economy/WorkTypes.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Singleton.h"
#include "foundation/defRewardType.h"
#include "foundation/defShopIndex.h"
#include "state/DataManager.h"

namespace mb {
namespace {

constexpr int UnlimitedAbove = 900;
constexpr int TopLevelNeed = 99999;

bool Bought(int shopIndex) {
    return DataManager::Instance().IsAlreadyPurchase(shopIndex) != nullptr;
}

} // namespace

std::shared_ptr<WorkData> AdTickets::Keeper(std::shared_ptr<WorkData> keeper) const {
    // Can still be null when no keeper is stored, so callers test the result.
    return keeper ? keeper : DataManager::Instance().GetWorkData(WorkIndex::Sloth);
}

AdTickets::ExpLevel AdTickets::GetAdsExpLevel() const {
    int exp = DataManager::Instance().mGameData.adsExp;
    const auto& rows = AssetManager::Instance().asset_adsFactor.list;
    for (size_t i = 0; i < rows.size(); ++i) {
        int need = rows[i]->value;
        if (exp < need) return {int(i), exp, need};
        // Each row holds the cost of its own level, not a running total. With needs of 10 and 20,
        // an experience of 25 gives level 1 with 15 of 20 gained.
        exp -= need;
    }
    return {int(rows.size()), 0, TopLevelNeed};
}

int AdTickets::BaseCount() const {
    BALANCE& balance = Singleton<BALANCE>::Instance();
    // The highest upgrade is tested first, as the upgrades replace one another's base instead of
    // adding up.
    if (Bought(defShopIndex::Sloth3)) return balance.Sloth3;
    if (Bought(defShopIndex::Sloth2)) return balance.Sloth2;
    if (Bought(defShopIndex::Sloth1)) return balance.Sloth1;
    return balance.Sloth0;
}

int AdTickets::GetMaxAdsTicketCount(std::shared_ptr<WorkData> keeper) const {
    if (!Keeper(keeper)) return 0;
    return GetAdsExpLevel().level + BaseCount();
}

bool AdTickets::IsAdsTicketInfinity() const {
    return GetMaxAdsTicketCount(nullptr) > UnlimitedAbove;
}

int AdTickets::GetCurrentAdsTicketCount_Sloth(std::shared_ptr<WorkData> keeper) const {
    auto record = Keeper(keeper);
    return record ? record->_currentValue : 0;
}

int AdTickets::GetCurrentAdsTicketCount_Total() const {
    return GetCurrentAdsTicketCount_Sloth(nullptr) +
           DataManager::Instance().GetSpecialItem(defRewardType::TICKET_ADS);
}

int AdTickets::GetNextAdsTicketCount_Exp(std::shared_ptr<WorkData> keeper) const {
    // -1 tells that no further upgrade is left to show.
    if (Bought(defShopIndex::Sloth3)) return -1;
    int level = GetAdsExpLevel().level;
    if (!Keeper(keeper)) return level + Singleton<BALANCE>::Instance().Sloth1 + 1;
    return level + BaseCount() + 1;
}

int AdTickets::GetNextAdsTicketCount_Special(std::shared_ptr<WorkData> keeper) const {
    if (Bought(defShopIndex::Sloth3)) return -1;
    BALANCE& balance = Singleton<BALANCE>::Instance();
    int level = GetAdsExpLevel().level;
    if (!Keeper(keeper)) return level + balance.Sloth1;
    if (Bought(defShopIndex::Sloth2)) return level + balance.Sloth3;
    if (Bought(defShopIndex::Sloth1)) return level + balance.Sloth2;
    return level + balance.Sloth1;
}

void AdTickets::FullAdsTicketCount(std::shared_ptr<WorkData> keeper) {
    auto record = Keeper(keeper);
    if (!record) return;
    // Sets the count to the maximum, whatever was left before.
    record->_currentValue = GetMaxAdsTicketCount(record);
    DataManager::Instance().SaveWorkData();
}

void AdTickets::AddAdsExp(int value) {
    if (!Keeper(nullptr)) return;
    int level = GetAdsExpLevel().level;
    // At the top level experience no longer grows.
    if (level == int(AssetManager::Instance().asset_adsFactor.list.size())) return;
    DataManager::Instance().mGameData.adsExp += value;
    // The level is read again after the gain, so the refill already uses the new, higher maximum.
    if (GetAdsExpLevel().level != level) FullAdsTicketCount(nullptr);
    DataManager::Instance().SaveAdsExp();
}

} // namespace mb
