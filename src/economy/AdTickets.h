#pragma once
#include "engine/core/MethodGroup.h"
#include "state/records/WorkData.h"

#include <memory>

namespace mb {

// The tickets that take the place of advertisements: the ad keeper's counter, refilled to a
// maximum that grows with the ad-experience level and the keeper's three upgrades, and the ticket
// items held as special items. Above 900 they count as unlimited.
class AdTickets : public MethodGroup<AdTickets> {
public:
    struct ExpLevel {
        int level = 0;
        int gained = 0;
        int needed = 0;
    };
    ExpLevel GetAdsExpLevel() const;
    int GetMaxAdsTicketCount(std::shared_ptr<WorkData> keeper) const;
    bool IsAdsTicketInfinity() const;
    int GetCurrentAdsTicketCount_Sloth(std::shared_ptr<WorkData> keeper) const;
    int GetCurrentAdsTicketCount_Total() const;
    int GetNextAdsTicketCount_Exp(std::shared_ptr<WorkData> keeper) const;
    int GetNextAdsTicketCount_Special(std::shared_ptr<WorkData> keeper) const;
    // Refills the keeper and stores the works, so the refill survives a restart.
    void FullAdsTicketCount(std::shared_ptr<WorkData> keeper);
    void AddAdsExp(int value);
    bool ViewOfferWall() const { return false; }

private:
    std::shared_ptr<WorkData> Keeper(std::shared_ptr<WorkData> keeper) const;
    int BaseCount() const;
};

} // namespace mb
