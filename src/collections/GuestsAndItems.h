#pragma once
#include "engine/core/MethodGroup.h"

#include <vector>

namespace mb {

// Small owned lists the screens share: the special guests (kept negated while switched off), the
// event places, the limited cat-gift items received, the consumable items and the finished
// tutorial steps. Every change is stored at once.
class GuestsAndItems : public MethodGroup<GuestsAndItems> {
public:
    void AddGuest(int index);
    std::vector<int>& GetGuest();
    // Switches the guest at that position of the list; its new entry, or 0 past the end.
    int GuestOnOff(int position);
    int IsPossessGuest(int index) const;
    void RemoveGuest(int index);
    void AddEventPlace(int index);
    std::vector<int>& GetEventPlaces();
    bool OwnCatGiftReward(int dataIndex) const;
    void AddCatgiftReward(int dataIndex);
    void AddConsumableItem(int index, int count);
    int GetConsumableItem(int index) const;
    bool ConsumeConsumableItem(int index);
    bool IsTutorialFinish(int index) const;
    bool AddTutorialFinish(int index);
};

} // namespace mb
