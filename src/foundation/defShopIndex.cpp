/*
 * Looks up which shop row comes before or after a given one in a chain of step packages. Both
 * public methods call Neighbour with a step of 1 or -1, and it searches the constant chains table,
 * so the order within a chain is the order of the steps.
 */
#include "foundation/defShopIndex.h"

#include <array>
#include <initializer_list>

namespace mb {
namespace {

using Chain = std::initializer_list<int>;
// Position decides the order here, not the row number: AdsTicketPackage1 is 138 and is followed by
// 135, so adding 1 to an index would not work. Keep each row in one chain, because the search
// stops at the first match.
const std::array<Chain, 5> chains{{
    {defShopIndex::Sloth1, defShopIndex::Sloth2, defShopIndex::Sloth3},
    {defShopIndex::WelcomePackage1, defShopIndex::WelcomePackage2},
    {defShopIndex::SlothLogicPackage1, defShopIndex::SlothLogicPackage2, defShopIndex::SlothLogicPackage3,
     defShopIndex::SlothLogicPackage4, defShopIndex::SlothLogicPackage5, defShopIndex::SlothLogicPackage6},
    {defShopIndex::ObservatoryPackage1, defShopIndex::ObservatoryPackage2, defShopIndex::ObservatoryPackage3},
    {defShopIndex::AdsTicketPackage1, defShopIndex::AdsTicketPackage2, defShopIndex::AdsTicketPackage3,
     defShopIndex::AdsTicketPackage4},
}};

// The row `step` places along its chain; -1 beyond either end or outside every chain.
int Neighbour(int shopIndex, int step) {
    // Row 0 is a real shop row, so "no neighbour" has to be a negative number.
    constexpr int None = -1;
    for (const Chain& chain : chains) {
        const int* at = chain.begin();
        for (; at != chain.end(); ++at)
            if (*at == shopIndex) break;
        if (at == chain.end()) continue;
        // From Sloth3 (109) a step of 1 lands on the end of its chain, which gives None and not
        // the first row of the next chain.
        const int* neighbour = at + step;
        return neighbour >= chain.begin() && neighbour < chain.end() ? *neighbour : None;
    }
    return None;
}

} // namespace

int defShopIndex::NextStepIndex(int shopIndex) {
    return Neighbour(shopIndex, 1);
}
int defShopIndex::PrevStepIndex(int shopIndex) {
    return Neighbour(shopIndex, -1);
}

} // namespace mb
