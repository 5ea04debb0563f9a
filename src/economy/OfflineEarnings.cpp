/*
 * Advances the stage's works over the time away and settles the earnings in steps. CatchUpAll
 * fixes one time limit for the pass and runs UpdateWorkTimeAll on each work, which adds to the
 * pending gold and energy, while the minutes away go to a pending count. ServerTimeOn later moves
 * these pending amounts into the saved game data, corrected for the device clock, and clears them.
 * The Fund methods then pay out the saved amounts and zero them.
 */
#include "economy/OfflineEarnings.h"

#include "economy/FlowPort.h"
#include "economy/HudPort.h"
#include "economy/StagePort.h"
#include "economy/WorkTypes.h"
#include "foundation/BALANCE.h"
#include "foundation/Constants.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

constexpr int SecondsPerMinute = 60;
constexpr int MinimumOfflineMinutes = 2;

// Whole cycles from last to the time, never negative.
int64_t CyclesTo(DateTime last, DateTime to, int cycle) {
    if (to <= last) return 0;
    // The division drops a started cycle: 150 seconds at a cycle of 60 give 2. The cycle must not
    // be 0, which UpdateWorkTimeAll rules out before calling.
    return (to - last).ticks / (TimeSpan::FromSeconds(cycle).ticks);
}

bool ServerTime() {
    return UnbiasedTime::Instance().thisIsServerTime;
}

} // namespace

// A break in the switch goes on to move the work's timer to the present, while a return leaves the
// timer as the case set it. The result tells CatchUpAll whether to save works and foods.
bool OfflineEarnings::UpdateWorkTimeAll(Work& work, int foodCount, DateTime limitTime, DateTime curTime,
                                        bool alreadyFull) {
    DataManager& dm = DataManager::Instance();
    BALANCE& balance = Singleton<BALANCE>::Instance();
    WorkData& record = *work._data;
    const Entity_Work::Param& row = *work._asset;
    int cycle = row.completeTime;
    if (cycle == 0 || row.dailyCount != 0) return false;
    // A start time ahead of the clock would give no cycles until the clock caught up, so it is
    // pulled back to now. The kitty house is left out because its time is an end still to come.
    if (row.type != WorkType::KittyHouse && record._lastTargetTime > curTime)
        record._lastTargetTime = curTime;
    DateTime last = record._lastTargetTime;
    switch (row.type) {
    case WorkType::Cook: {
        if (!work._unit) return false;
        int64_t cycles = CyclesTo(last, limitTime, cycle);
        if (cycles < 1) return false;
        int foodType = FoodMarket::WorkToFood(row.index);
        BigNumber material = dm.GetMaterialAmountAll(row.index);
        // The shelf is filled one food per cycle; only the free slots can be filled.
        int64_t shelved = std::clamp<int64_t>(DEFINE::InitFoodSlot - foodCount, 0, cycles);
        // With 10 cycles and 4 free slots, foods are stamped at the ends of cycles 1 to 4 and the
        // pay below covers all 10. With 3 cycles all of them fit the shelf and nothing is paid.
        for (int64_t k = 1; k <= shelved; ++k)
            dm.AddNewFood(work._unit.get(), foodType, material, last.AddSeconds(double(cycle * k)).ticks,
                          false);
        // A negative food type has no entry in the price table, so it must stop before the lookup;
        // the timer still moves on.
        if (alreadyFull || foodType < 0) break;
        dm.RefreshAverageFoodPrice(foodType, material);
        // Every cycle is paid for, also those that became shelf foods.
        if (cycles - shelved >= 1)
            tempOfflineGold =
                tempOfflineGold + dm.averageFoodPrice[size_t(foodType)] * float(cycles) * balance.SaleFactor;
        break;
    }
    case WorkType::Rest: {
        if (alreadyFull) break;
        int64_t cycles = CyclesTo(last, limitTime, cycle);
        if (cycles < 1) return false;
        tempOfflineEnergy = tempOfflineEnergy + dm.GetEnergyAmount(row, record._level, false) *
                                                    float(cycles) * balance.SaleFactor;
        break;
    }
    case WorkType::Function: {
        if (!ServerTime()) return false;
        if (row.maxValue < 1) break;
        // Counted up to now and not to the limit, so the offline cap does not hold this value
        // back.
        int64_t cycles = CyclesTo(last, curTime, cycle);
        if (cycles < 1) return false;
        bool grown = dm.IncreaseWorkValue(work, int(std::min<int64_t>(cycles, INT32_MAX)));
        // Only whole cycles are added, so a started one carries over: after 150 seconds at a cycle
        // of 60 the timer moves by 120 and keeps 30.
        record._lastTargetTime = last + TimeSpan{TimeSpan::FromSeconds(cycle).ticks * cycles};
        return grown;
    }
    case WorkType::Premium: {
        if (!ServerTime()) return false;
        int64_t cycles = CyclesTo(last, limitTime, cycle);
        bool butterfly = cycles >= 1 && row.index == WorkIndex::Butterfly &&
                         FlowPort::Current().IsStageScene() &&
                         (StagePort::Current().IsActiveButterfly() || StagePort::Current().SpawnButterfly());
        // Without a butterfly the timer stays put, so the due cycles count again on the next pass.
        if (!butterfly) return false;
        record._lastTargetTime = last + TimeSpan{TimeSpan::FromSeconds(cycle).ticks * cycles};
        return true;
    }
    case WorkType::KittyHouse: {
        if (!ServerTime() || record._currentValue == 0) return false;
        bool ended = false;
        // An empty time means no end is pending. A passed end is cleared here, so it is reported
        // as ended only once.
        if (last != DateTime{}) {
            if (!(curTime > last)) return false;
            record._lastTargetTime = DateTime{};
            ended = true;
        }
        if (FlowPort::Current().IsStageScene()) HudPort::Current().CheckTripBtn();
        return ended;
    }
    default:
        break;
    }
    // Every timer jumps to the present; time beyond the limit is lost.
    record._lastTargetTime =
        last + TimeSpan{TimeSpan::FromSeconds(cycle).ticks * CyclesTo(last, curTime, cycle)};
    return true;
}

void OfflineEarnings::CatchUpAll() {
    DataManager& dm = DataManager::Instance();
    auto works = StagePort::Current().Works();
    int foodCount = int(Game().ltFoodData.size());
    DateTime now = UnbiasedTime::Instance().Now();
    DateTime reference = now;
    // The soup work's timer serves as the start of the absence and is read before the pass moves
    // it. Without a soup work the reference is now, so no minutes are added.
    for (const auto& work : works)
        if (work->Index() == WorkIndex::Soup) {
            reference = work->_data->_lastTargetTime;
            break;
        }
    int leftMinutes = std::max(0, LimitOfflineRewardTime - Game().offlineTime);
    // With a limit of 120 minutes, 90 used and the reference at 10:00, cook and rest works earn up
    // to 10:30 even if it is now 11:00. The full 60 minutes still become pending, and ServerTimeOn
    // caps the sum at 120.
    DateTime limit = std::min(now, reference.AddSeconds(double(leftMinutes) * SecondsPerMinute));
    bool full = IsFullOfflineTime();
    if (now > reference)
        AddOfflineTime(int(std::min<int64_t>((now - reference).ticks / TimeSpan::TicksPerMinute, INT32_MAX)));
    bool changed = false;
    // The update stands left of the ||, so it runs for every work; the other way round the first
    // change would skip the rest.
    for (const auto& work : works)
        changed = UpdateWorkTimeAll(*work, foodCount, limit, now, full) || changed;
    dm.SortFood();
    if (changed) {
        dm.SaveWorkData();
        dm.SaveFoodData();
    }
}

int OfflineEarnings::GetOfflineTime() const {
    return Game().offlineTime;
}

bool OfflineEarnings::IsFullOfflineTime() const {
    return Game().offlineTime >= LimitOfflineRewardTime;
}

void OfflineEarnings::ResetOfflineTime() {
    Game().offlineTime = 0;
    DataManager::Instance().SaveOfflineTime();
}

void OfflineEarnings::ServerTimeOn(int64_t timeOffset) {
    DataManager& dm = DataManager::Instance();
    GameData& game = Game();
    int64_t ahead = timeOffset > 0 ? timeOffset : 0;
    // The seconds the device ran ahead of the server earned nothing.
    if (!tempOfflineGold.IsZero()) {
        // Pending gold may turn negative here and then eats into the saved gold: 500 saved, 100
        // pending and 300 taken off leave 300. The sum is held at zero, not the pending part.
        if (ahead >= 1) tempOfflineGold = tempOfflineGold + dm.GetAverageGoldIncome() * -float(ahead);
        game.offlineGold = game.offlineGold + tempOfflineGold;
        if (game.offlineGold.IsNegative()) game.offlineGold.Init();
        tempOfflineGold.Init();
        dm.SaveOfflineGold();
    }
    if (!tempOfflineEnergy.IsZero()) {
        if (ahead >= 1) tempOfflineEnergy = tempOfflineEnergy + dm.GetAverageEnergyIncome() * -float(ahead);
        game.offlineEnergy = game.offlineEnergy + tempOfflineEnergy;
        if (game.offlineEnergy.IsNegative()) game.offlineEnergy.Init();
        tempOfflineEnergy.Init();
        dm.SaveOfflineEnergy();
    }
    if (tempOfflineTime != 0) {
        if (ahead >= SecondsPerMinute) tempOfflineTime -= int(ahead / SecondsPerMinute);
        game.offlineTime =
            std::clamp(game.offlineTime + tempOfflineTime, 0, std::max(0, LimitOfflineRewardTime));
        tempOfflineTime = 0;
        dm.SaveOfflineTime();
    }
    if (CanReceiveOfflineGold() && FlowPort::Current().IsStageScene())
        HudPort::Current().ShowOfflineGold(true);
    dm.CheckSeasonEventTime();
    dm.CheckMonthlyEvent();
    dm.CheckInstanceEvent();
    dm.CheckAttendanceMonth(false);
}

bool OfflineEarnings::CanReceiveOfflineGold() const {
    return Game().offlineTime >= MinimumOfflineMinutes && Game().offlineGold.IsPositive();
}

BigNumber OfflineEarnings::GetOfflineGold() const {
    return Game().offlineGold;
}

BigNumber OfflineEarnings::GetOfflineEnergy() const {
    return Game().offlineEnergy;
}

void OfflineEarnings::FundOfflineGold(bool afterAd) {
    GameData& game = Game();
    if (!game.offlineGold.IsPositive()) return;
    float factor = afterAd ? float(Singleton<BALANCE>::Instance().OfflineAdsFactor) : 1.0f;
    DataManager::Instance().AddGold(game.offlineGold * factor, true);
    // Zeroed and saved after paying, so a second call stops at the check above.
    game.offlineGold.Init();
    DataManager::Instance().SaveOfflineGold();
}

void OfflineEarnings::FundOfflineEnergy(bool afterAd) {
    GameData& game = Game();
    if (!game.offlineEnergy.IsPositive()) return;
    float factor = afterAd ? float(Singleton<BALANCE>::Instance().OfflineAdsFactor) : 1.0f;
    DataManager::Instance().AddEnergy(game.offlineEnergy * factor, true);
    game.offlineEnergy.Init();
    DataManager::Instance().SaveOfflineEnergy();
}

} // namespace mb
