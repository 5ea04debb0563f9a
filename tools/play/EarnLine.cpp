// The driver's `earn MINUTES PERCENT` line: plays that many minutes while adding up the prices of the
// dishes cooked, and fails unless the sum is within PERCENT of what the rules predict the kitchens
// earn a second, or when a cat has stopped working: every cat must be seen at its work in the last
// two minutes.
#include "PlayDriver.h"
#include "economy/FoodMarket.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "state/DataManager.h"

#include <cmath>
#include <map>
#include <set>

namespace mb {
namespace {

constexpr double StillWorkingSeconds = 120;
constexpr double SecondsPerMinute = 60;

bool ReadPositive(const std::string& word, double& value) {
    return PlayDriver::ReadNumber(word, value) && value > 0;
}

// Whether the cat plays its work's own motion or the reload after a cycle.
bool AtWork(const Unit& cat) {
    std::shared_ptr<Work> work = cat._work.lock();
    Animator* anim = cat._anim.TryGet();
    if (!work || !work->_asset || !anim) return false;
    return anim->currentState() == work->_asset->workAnim || anim->currentState() == work->_asset->reloadAnim;
}

bool Earn(PlayDriver& driver, const PlayLine& line, std::string& error) {
    double minutes = 0, percent = 0;
    if (line.args.size() != 2 || !ReadPositive(line.args[0], minutes) ||
        !ReadPositive(line.args[1], percent)) {
        error = "earn takes MINUTES PERCENT";
        return false;
    }
    const double seconds = minutes * SecondsPerMinute;
    const BigNumber perSecond = FoodMarket::Instance().GetAverageGoldIncome();
    if (perSecond.IsZero()) {
        error = "no kitchen earns anything";
        return false;
    }
    // Dishes are recycled once sold: one is new when it was not on the shelf the frame before.
    std::set<std::shared_ptr<FoodData>> shelf(DataManager::Instance().mGameData.ltFoodData.begin(),
                                              DataManager::Instance().mGameData.ltFoodData.end());
    size_t dishes = 0;
    BigNumber earned;
    std::map<const Unit*, double> lastAtWork;
    double clock = 0;
    driver.RunUntil(
        [&] {
            std::set<std::shared_ptr<FoodData>> now;
            for (const std::shared_ptr<FoodData>& food : DataManager::Instance().mGameData.ltFoodData) {
                now.insert(food);
                if (shelf.count(food)) continue;
                earned = earned + food->_price;
                ++dishes;
            }
            shelf = std::move(now);
            for (const std::shared_ptr<Work>& work : StagePort::Current().Works())
                if (work->_unit && work->_unit->_body && AtWork(*work->_unit))
                    lastAtWork[work->_unit.get()] = clock;
            clock += PlayDriver::Step;
            return false;
        },
        seconds);
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works()) {
        if (!work->_unit || !work->_unit->_body) continue;
        auto seen = lastAtWork.find(work->_unit.get());
        if (seen == lastAtWork.end() || clock - seen->second > StillWorkingSeconds) {
            error = Format("the cat of work {0} stopped working", work->Index());
            return false;
        }
    }
    const float share = (earned / (perSecond * float(seconds))).ToFloat();
    std::printf("{\"earned_share\":%.4f,\"dishes\":%zu}\n", double(share), dishes);
    if (std::abs(double(share) - 1) * 100 > percent) {
        error = Format("the dishes fetched {0:F3} of the predicted income", share);
        return false;
    }
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("earn", Earn); }
} registration;

} // namespace
} // namespace mb
