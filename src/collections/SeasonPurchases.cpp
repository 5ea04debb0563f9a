/*
 * Sells and awards the season's rewards against the one running season record that Season()
 * fetches. The buying methods first test whether the purchase is allowed, then take the price,
 * note the reward in the record, save it and hand the goods to Grant. One-off rewards share a
 * single list of taken ids, which Taken searches, while exchange offers keep a count per offer.
 * The season's own currency is the record's _unlockValue; stalls are paid through Currencies
 * instead.
 */
#include "collections/SeasonPurchases.h"

#include "collections/OwnedItems.h"
#include "collections/SeasonEvents.h"
#include "economy/Currencies.h"
#include "economy/Rewards.h"
#include "foundation/AssetManager.h"
#include "foundation/defRewardType.h"
#include "state/KeyWriters.h"

#include <algorithm>

namespace mb {
namespace {

EventData& Season() {
    return SeasonEvents::Instance().GetSeasonEvent();
}

} // namespace

// Rewards, stalls, package boards and wheel prizes all record their row index in this one list, so
// an id taken through one of them counts as taken for the others too.
bool SeasonPurchases::Taken(const EventData& season, int id) {
    const auto& done = season._rewardComplete_normal;
    return std::find(done.begin(), done.end(), id) != done.end();
}

bool SeasonPurchases::BuyReward(const Entity_SeasonEvent::Param& row) {
    EventData& season = Season();
    // All tests come before the first change, so a refusal leaves the record as it was. A balance
    // equal to the price is enough: with 50 held and a price of 50 the purchase passes and leaves
    // 0.
    if (!season._isActive || Taken(season, row.index) || season._unlockValue < row.requireValue) return false;
    season._unlockValue -= row.requireValue;
    season._rewardComplete_normal.push_back(row.index);
    KeyWriters::Instance().SaveSeasonEvent();
    Grant(row.rewardType, row.rewardValue);
    return true;
}

// Exchange does not work this out itself; it takes the answer as its `owned` argument, so the
// caller has to ask here first.
bool SeasonPurchases::IsOwnedOffer(const Entity_SeasonEvent::Param& offer) {
    switch (offer.rewardType) {
    case defRewardType::LAMP:
    case defRewardType::EVENTPLACE:
    case defRewardType::THEME:
    case defRewardType::SKIN_WORK:
    case defRewardType::SKIN_TIMER:
        return OwnedItems::Instance().IsOwnItem(offer.rewardType, offer.rewardValue, -1);
    default:
        return false;
    }
}

// An offer that was never exchanged has no entry and counts as 0; the lookup uses find so that
// asking does not add one.
int SeasonPurchases::TimesExchanged(const EventData& season, const Entity_SeasonEvent::Param& offer) {
    auto found = season._rewardComplete_goods.find(offer.index);
    return found == season._rewardComplete_goods.end() ? 0 : found->second;
}

bool SeasonPurchases::Exchange(const Entity_SeasonEvent::Param& offer, bool owned) {
    EventData& season = Season();
    // With an enableCount of 3 the offer passes at 0, 1 and 2 earlier exchanges and is refused at
    // 3.
    if (!season._isActive || owned || TimesExchanged(season, offer) >= offer.enableCount ||
        season._unlockValue < offer.requireValue)
        return false;
    season._unlockValue -= offer.requireValue;
    // The first exchange creates the entry at 0 and raises it to 1.
    season._rewardComplete_goods[offer.index] += 1;
    KeyWriters::Instance().SaveSeasonEvent();
    Grant(offer.rewardType, offer.rewardValue);
    return true;
}

bool SeasonPurchases::BuyStall(const Entity_SeasonEvent::Param& row) {
    EventData& season = Season();
    if (Taken(season, row.index)) return false;
    // The charge is passed as a negative amount, so a price of 30 becomes -30. It is the last
    // test, because once it succeeds the money is gone; a row with no price skips it.
    if (row.costValue > 0 && !Currencies::Instance().ConsumeMoney(row.costType, -row.costValue, true))
        return false;
    if (row.rewardType == defRewardType::PACKAGE || row.rewardType == defRewardType::PACKAGE2) {
        // A bundle's numbers are furniture pieces, whatever its own kind says.
        if (const auto* package = AssetManager::Instance().asset_package.list.Find(row.rewardValue))
            for (int piece : Rewards::SplitInts(package->subIndex))
                Grant(defRewardType::FURNITURE, piece);
    } else {
        Grant(row.rewardType, row.rewardValue);
    }
    season._rewardComplete_normal.push_back(row.index);
    KeyWriters::Instance().SaveSeasonEvent();
    return true;
}

// Unlike a stall's bundle, each package here is granted by its own reward kind and value. Numbers
// not found in the package sheet are passed over, and `granted` is added to without being cleared
// first.
bool SeasonPurchases::ClaimPackages(const Entity_SeasonEvent::Param& row,
                                    std::vector<const Entity_Package::Param*>& granted) {
    EventData& season = Season();
    if (!season._isActive || Taken(season, row.index) || NoPackages(row.subIndex)) return false;
    for (int number : Rewards::SplitInts(row.subIndex))
        if (const auto* package = AssetManager::Instance().asset_package.list.Find(number)) {
            Grant(package->rewardType, package->rewardValue);
            granted.push_back(package);
        }
    season._rewardComplete_normal.push_back(row.index);
    KeyWriters::Instance().SaveSeasonEvent();
    return true;
}

// Nothing is tested here: the caller settles that the prize is still to be won and whether the
// spin was free, which decides the daily counter that goes up.
void SeasonPurchases::WinPrize(const Entity_SeasonEvent::Param& row, bool free) {
    EventData& season = Season();
    season._rewardComplete_normal.push_back(row.index);
    Grant(row.rewardType, row.rewardValue);
    if (free)
        ++season._dailyFreeGift;
    else
        ++season._dailyAdsGift;
    KeyWriters::Instance().SaveSeasonEvent();
}

void SeasonPurchases::Grant(int rewardType, int rewardValue) {
    Rewards::Instance().GetReward(rewardType, rewardValue, rewardType == defRewardType::FISH, "", false,
                                  false);
}

} // namespace mb
