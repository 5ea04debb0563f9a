#pragma once
#include "foundation/sheets/Entity_Package.h"
#include "foundation/sheets/Entity_SeasonEvent.h"
#include "state/records/EventData.h"
#include <vector>

namespace mb {

// What the season's currency buys: a reward of the season's list, taken once, and an offer of its
// exchange shop, taken up to its own count. Both pay from the running season's record, save it and
// grant at once; a fish goes by mail, so that a full fish box keeps it.
class SeasonPurchases {
public:
    static bool Taken(const EventData& season, int id);
    // False, changing nothing, when the season has ended, the reward is taken or the currency is short.
    static bool BuyReward(const Entity_SeasonEvent::Param& row);
    // Offers of goods one keeps (a lamp, a festival place, a theme, a work or timer skin) are sold out
    // once owned.
    static bool IsOwnedOffer(const Entity_SeasonEvent::Param& offer);
    static int TimesExchanged(const EventData& season, const Entity_SeasonEvent::Param& offer);
    // False, changing nothing, when the season has ended, the offer is sold out or already owned, or
    // the currency is short.
    static bool Exchange(const Entity_SeasonEvent::Param& offer, bool owned);
    // A holiday fair's stall, paid in its own currency: a bundle's furniture piece by piece, a lamp or
    // a festival place. False, changing nothing, when it is taken or cannot be paid.
    static bool BuyStall(const Entity_SeasonEvent::Param& row);
    // A final reward listing bundles (a children's day board full of gifts): every bundle of its list
    // is granted and the reward recorded as taken. False, changing nothing, when the season has ended,
    // the reward is taken or its list is marked as holding none; `granted` gets the bundles given.
    static bool ClaimPackages(const Entity_SeasonEvent::Param& row,
                              std::vector<const Entity_Package::Param*>& granted);
    // A reward list written with a backquote holds no bundle.
    static bool NoPackages(const std::string& subIndex) { return subIndex.find('`') != std::string::npos; }
    // The lucky wheel's prize: won once, counted as the day's free spin or an extra one.
    static void WinPrize(const Entity_SeasonEvent::Param& row, bool free);
    // Grants a season's reward; only a fish may go to the mailbox, so a full pond keeps it.
    static void Grant(int rewardType, int rewardValue);
};

} // namespace mb
