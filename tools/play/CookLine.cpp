// The driver's `cook` line: the first cooking work with a cat on the stage finishes one cycle, as
// its cat would at the end of its work, so that a script can follow the dish to the HUD.
#include "PlayDriver.h"
#include "economy/FoodMarket.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "foundation/UnbiasedTime.h"

namespace mb {
namespace {

bool Cook(PlayDriver& driver, const PlayLine& line, std::string& error) {
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works()) {
        const int foodType = FoodMarket::WorkToFood(work->Index());
        if (foodType < 0 || !work->_unit) continue;
        FoodMarket& market = FoodMarket::Instance();
        market.AddNewFood(work->_unit.get(), foodType, market.GetMaterialAmountAll(work->Index()),
                          UnbiasedTime::Instance().Now().ticks, true);
        driver.Advance(PlayDriver::Step);
        return true;
    }
    error = "no cooking work with a cat stands on the stage";
    return false;
}

struct Registration {
    Registration() { PlayDriver::Register("cook", Cook); }
} registration;

} // namespace
} // namespace mb
