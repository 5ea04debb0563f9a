#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"

#include <cstdint>

namespace mb {

class Work;

// The time away: one catch-up pass brings every work up to now, filling the shelf and turning the
// cycles beyond it into pending offline gold and energy; the pending amounts are settled into the
// saved offline earnings once the server's time is known, less what a device clock ahead of the
// server would have added, and the player collects them on the offline-gold screen.
class OfflineEarnings : public MethodGroup<OfflineEarnings> {
public:
    bool UpdateWorkTimeAll(Work& work, int foodCount, DateTime limitTime, DateTime curTime, bool alreadyFull);
    // The whole pass over the stage's works, as the world clock runs it at start and on return.
    void CatchUpAll();
    void AddOfflineTime(int minutes) { tempOfflineTime += minutes; }
    int GetOfflineTime() const;
    bool IsFullOfflineTime() const;
    void ResetOfflineTime();
    void ServerTimeOn(int64_t timeOffset);
    bool CanReceiveOfflineGold() const;
    BigNumber GetOfflineGold() const;
    BigNumber GetOfflineEnergy() const;
    void FundOfflineGold(bool afterAd);
    void FundOfflineEnergy(bool afterAd);

    BigNumber tempOfflineGold;
    BigNumber tempOfflineEnergy;
    int tempOfflineTime = 0;
    int LimitOfflineRewardTime = 0;

protected:
    void ResetOffline() {
        tempOfflineGold.Init();
        tempOfflineEnergy.Init();
        tempOfflineTime = 0;
    }
};

} // namespace mb
