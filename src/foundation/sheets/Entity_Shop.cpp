/*
 * Works out two remembered answers for the shop: an article's list priority and whether a time
 * capsule is on sale today. Both use -1 as the mark for not yet worked out.
 */
#include "foundation/sheets/Entity_Shop.h"

#include "foundation/UnbiasedTime.h"

namespace mb {

namespace {
constexpr int DailyMissionPass = 45, DailyMissionPass2 = 112, EventPass = 120;
constexpr int FirstTimeCapsuleShop = 100;
} // namespace

int Entity_Shop::Param::Priority() const {
    // Priority 0 is a real result for ordinary articles, so the unset mark has to lie below it.
    if (_priority < 0)
        _priority = index == DailyMissionPass || index == DailyMissionPass2 ? 2 : index == EventPass ? 1 : 0;
    return _priority;
}

bool Entity_Shop::HaveTimeCapsule() {
    if (_haveTimeCapsule == -1) {
        DateTime today = UnbiasedTime::Instance().Now().Date();
        _haveTimeCapsule = 0;
        // A row counts with both dates set, since a missing one is the minimum date, and the end
        // day itself still counts. The 0 stored before the loop keeps a search without a match
        // from being repeated.
        for (const Param* row : list)
            if (row->StartDay() > DateTime() && row->EndDay() > DateTime() && row->StartDay() <= today &&
                today <= row->EndDay() && row->shopType >= FirstTimeCapsuleShop)
                _haveTimeCapsule = 1;
    }
    return _haveTimeCapsule == 1;
}

} // namespace mb
