#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"
#include "foundation/sheets/Entity_Fish.h"

namespace mb {

// The fish inventory and the aquarium. Fish are held by id (below 100), one entry each, sorted so
// that a fish's position in the list is its position among the fish; the fishing extras (pudding,
// macaron, jams) share the list under ids 100 to 105.
class Fish : public MethodGroup<Fish> {
public:
    // The id added or mailed; -1 when nothing was caught or the inventory is full without mail.
    int AddNewFish(bool useMail, int fishId);
    void AddOtherFishItem(int rewardType, int count, bool mail);
    bool RemoveFish(int position);
    BigNumber GetFishPrice(const Entity_Fish::Param& row);
    bool SellFish(int position, const Entity_Fish::Param* row);
    bool MoveToAqua(int position, const Entity_Fish::Param* row);

    // The extra item id of a reward type; -1 for a type that is no extra.
    static int ExtraItemId(int rewardType);
    int FishCount() const;
};

} // namespace mb
