#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_TravelItem.h"
#include "state/records/TravelPhotoData.h"
#include "state/records/WorkData.h"

#include <memory>
#include <vector>

namespace mb {

// A kitten's trips from its house: the travel items packed (one snack, one essential, one ticket at
// most), the trip's code and return time kept in the house record, and the photo the kitten brings
// back. A trip is at home, travelling, or back (its return time cleared by the house's cycle).
class KittenTrips : public MethodGroup<KittenTrips> {
public:
    void AddTravelItem(int rewardId, int count);
    int GetTravelItem(int rewardId) const;
    bool IsKittyHouse(const WorkData& house) const;
    // Uses the items and sets the return time; refuses, using nothing, an unknown item or a second
    // item of one kind.
    bool GotoKittyTravel(WorkData& house, const std::vector<int>& rewardIds);
    // The photo of a trip that is back, or null when no trip could be closed.
    std::shared_ptr<TravelPhotoData> ReturnKittyFromTravel(WorkData& house);
    // With check, whether a running trip could be cancelled; else cancels it, refunding its items.
    bool CancelTravel(WorkData& house, bool check);

    // The item types already packed while a trip is being started.
    static inline std::vector<int> ItemCounts;

private:
    int DrawPet(const Entity_TravelItem::Param* snack) const;
    int DrawDestination(const Entity_TravelItem::Param* essential) const;
};

} // namespace mb
