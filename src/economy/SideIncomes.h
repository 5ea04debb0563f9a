#pragma once
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"

namespace mb {

class Work;

// What the living world pays outside the food trade: umbrella energy in the rain, the frog, the
// ghost at nightfall, the photo mission, the genie jar and the balloons, each a multiple of the
// average income.
class SideIncomes : public MethodGroup<SideIncomes> {
public:
    void GetUmbrellaEnergy(const Work& work, Vec3 position);
    BigNumber GetFrogEnergy();
    void FundFrogEnergy();
    BigNumber GetGhostEnergy();
    void FundGhostEnergy();
    void FundGhostEnergy(Vec3 position);
    BigNumber GetScreenShotGold();
    void FundScreeshotGold();
    void SetScreenShotMissionOn(int value) { screenShotMissionOn = value; }
    struct JiniIncome {
        BigNumber gold;
        float factor = 0;
    };
    JiniIncome CheckJiniIncome();
    void GetJiniIncome();
    BigNumber CheckBalloonIncome();
    void GetBalloonIncome();

    // 0 none, 1 a photo mission waits, 2 a cat-gift mission waits.
    int screenShotMissionOn = 0;

protected:
    void ResetSideIncomes() { screenShotMissionOn = 0; }
};

} // namespace mb
