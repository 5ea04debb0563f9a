#pragma once
#include "engine/core/Fields.h"

#include <map>
#include <vector>

namespace mb {

// Saved: the progress of one event. Field names are stored (hashed) in the slot; never rename them.
struct EventData {
    int _type = 0;
    int _index = 0;
    int _unlockValue = 0;
    std::vector<int> _rewardComplete_normal;
    std::vector<int> _rewardComplete_pass;
    std::map<int, int> _rewardComplete_goods;
    bool _isActive = false;
    bool _isAlreadyCatGift = false;
    int _dailyFreeGift = 0;
    int _dailyAdsGift = 0;

    MB_FIELDS(EventData, MB_FIELD(_type), MB_FIELD(_index), MB_FIELD(_unlockValue),
              MB_FIELD(_rewardComplete_normal), MB_FIELD(_rewardComplete_pass),
              MB_FIELD(_rewardComplete_goods), MB_FIELD(_isActive), MB_FIELD(_isAlreadyCatGift),
              MB_FIELD(_dailyFreeGift), MB_FIELD(_dailyAdsGift))
};

} // namespace mb
