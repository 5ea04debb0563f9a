/*
 * Creates and finds the saved work records, and decides when a production cycle has finished and
 * what it yields. The records live in the DataManager's game data and are changed in place, while
 * the queue of finished rest works is held in memory. AddWorkData sets the counter and start time
 * that UpdateWorkTime later measures from. UpdateWorkTime pays out by work type and moves the
 * start time forward only once the payout went through, so an unused cycle stays due. Cooking is
 * left as an action on the work; rest works without a unit wait in restWorks until GetRestWork
 * offers them.
 */
#include "economy/Production.h"

#include "economy/FlowPort.h"
#include "economy/HudPort.h"
#include "economy/Mailbox.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/WorkTypes.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Constants.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

// A reference into the DataManager's state: a write through it takes effect in memory at once, and
// a separate Save call stores it.
GameData& Game() {
    return DataManager::Instance().mGameData;
}

constexpr int NoTripTicket = 0;
// Zero-based place in the filtered ticket list, so 2 picks the third ticket and the list must hold
// at least three.
constexpr int ThirdTransportTicket = 2;
constexpr int SlothRewardMail = 10;
constexpr int PermanentDoubleSpeedRow = 109;
constexpr int MonthlyExtraPlays = 2;

bool IsStage() {
    return FlowPort::Current().IsStageScene();
}

} // namespace

// The side effects run before the record joins ltWorkData, because GrantBuildSideEffects counts
// the copies built earlier. The save comes after the push, so the new record is part of it.
std::shared_ptr<WorkData> Production::AddWorkData(const Entity_Work::Param& row, int level, int x, int y) {
    DataManager& dm = DataManager::Instance();
    auto& works = Game().ltWorkData;
    auto record = std::make_shared<WorkData>();
    record->_assetIndex = row.index;
    record->_level = level;
    record->_pos = Vector2Int(x, y);
    // A removed work leaves a gap in the ids; the count would hand out an id still in use.
    int highest = -1;
    for (const auto& work : works)
        highest = std::max(highest, work->_id);
    // Ids 0, 1 and 4 give 5; an empty list gives 0, because the search starts at -1.
    record->_id = highest + 1;
    if (row.type == WorkType::KittyHouse) {
        // No ticket and no return time: EndTrip reads this pair as a house without a trip.
        record->_currentValue = 0;
        record->_lastTargetTime = DateTime{};
    } else {
        record->_currentValue = row.maxValue;
        record->_lastTargetTime = UnbiasedTime::Instance().Now();
    }
    if (row.HaveLamp()) record->EquipedLamp = Game().lampType;
    // These types start one whole cycle in the past, so their first UpdateWorkTime already finds a
    // finished cycle. With a completeTime of 60, 60 seconds count as elapsed at once, while a new
    // cook or material work has to wait for them.
    bool firstCycleDone =
        row.type == WorkType::Rest || row.type == WorkType::Function || row.type == WorkType::Premium;
    if (firstCycleDone && row.completeTime >= 1)
        record->_lastTargetTime = record->_lastTargetTime.AddSeconds(-row.completeTime);
    GrantBuildSideEffects(row, *record);
    works.push_back(record);
    dm.AddAchieveValue(defAchieveIndex::Build, 1);
    dm.SaveWorkData();
    return record;
}

void Production::GrantBuildSideEffects(const Entity_Work::Param& row, WorkData& record) {
    DataManager& dm = DataManager::Instance();
    AssetManager& assets = AssetManager::Instance();
    if (row.type == WorkType::Premium) {
        if (row.index == WorkIndex::Butterfly) {
            auto tickets = assets.asset_TravelItem.list.Where([](const Entity_TravelItem::Param& item) {
                return item.K_Type() == Travel_ItemType::Transport_Ticket;
            });
            if (tickets.size() > ThirdTransportTicket)
                dm.AddTravelItem(tickets[ThirdTransportTicket]->index + defRewardType::TRAVEL_ITEM_BEGIN, 1);
        } else if (row.index == WorkIndex::PictureStudio) {
            if (IsStage()) HudPort::Current().Check_ScreenShotReward();
        } else if (row.index == WorkIndex::Sloth) {
            if (const auto* level = assets.asset_playPoint.list.Find(Game().pointLevel))
                dm.AddMail(SlothRewardMail, level->rewardType, level->rewardValue, Mailbox::SlothContext,
                           true);
        }
    } else if (row.type == WorkType::Material) {
        // The first, second and third copy unlock the soup, juice and fry recipe of the ingredient.
        int copies = 0;
        // The new record is not in the list yet: the first copy counts 0 and takes the food row of
        // type 0, the second counts 1, the third 2. Pushing the record earlier would shift each
        // unlock by one.
        for (const auto& work : Game().ltWorkData)
            copies += work->_assetIndex == row.index ? 1 : 0;
        for (const Entity_Food::Param* food : assets.asset_food.list)
            if (food->type == copies && food->workIndex == row.index) {
                dm.AddNewRecipeData(food);
                break;
            }
    } else if (row.type == WorkType::Cook) {
        int foodType = FoodMarket::WorkToFood(row.index);
        // Dropping comes first, so that the food type starts over with its grade 0 recipe; in the
        // other order the recipe just added would be dropped as well.
        dm.DropRecipesOfType(foodType);
        for (const Entity_Food::Param* food : assets.asset_food.list)
            if (food->grade == 0 && food->type == foodType) {
                dm.AddNewRecipeData(food);
                break;
            }
    }
    (void)record;
}

const Entity_Work::Param* Production::GetWorkAsset(int index) const {
    return AssetManager::Instance().asset_work.list.Find(index);
}

std::vector<std::shared_ptr<WorkData>>& Production::GetWorkDataAll() {
    return Game().ltWorkData;
}

// The position is a place in the list, neither an asset index nor an id. Out of range gives null.
std::shared_ptr<WorkData> Production::GetWorkDataByIndex(int position) const {
    const auto& works = Game().ltWorkData;
    if (position < 0 || size_t(position) >= works.size()) return nullptr;
    return works[size_t(position)];
}

// One row can have several copies, as material works do; the first in list order is returned, even
// if it is in storage.
std::shared_ptr<WorkData> Production::GetWorkData(int assetIndex) const {
    for (const auto& work : Game().ltWorkData)
        if (work->_assetIndex == assetIndex) return work;
    return nullptr;
}

std::shared_ptr<WorkData> Production::FindWorkData(int x, int y) const {
    // A work in facility storage may still carry a position, so it is passed over and cannot hide
    // the work standing on that tile.
    for (const auto& work : Game().ltWorkData)
        if (work->_pos == Vector2Int(x, y) && !work->isStoredAtFacilityStorage()) return work;
    return nullptr;
}

std::shared_ptr<WorkData> Production::FindWorkDataById(int id) const {
    for (const auto& work : Game().ltWorkData)
        if (work->_id == id) return work;
    return nullptr;
}

void Production::RouteMaterialWorks(const std::vector<std::shared_ptr<Work>>& works) {
    std::vector<std::shared_ptr<Work>> cooks;
    for (const std::shared_ptr<Work>& work : works)
        if (work->Type() == WorkType::Cook && work->HasUnit()) cooks.push_back(work);
    std::vector<std::vector<int>> routed(cooks.size());
    // Takes the first cook that was not yet given this row. With cooks A and B and three works of
    // row 7, the first feeds A, the second B, and the third finds both served and keeps the target
    // it had.
    for (const std::shared_ptr<Work>& work : works) {
        if (work->Type() != WorkType::Material) continue;
        for (size_t k = 0; k < cooks.size(); ++k) {
            std::vector<int>& taken = routed[k];
            if (std::find(taken.begin(), taken.end(), work->Index()) != taken.end()) continue;
            work->_data->_targetWorkIndex = cooks[k]->_data->_assetIndex;
            taken.push_back(work->Index());
            break;
        }
    }
}

bool Production::SetWorkPosition(Work& work, int x, int y) {
    work._data->_pos = Vector2Int(x, y);
    DataManager::Instance().SaveWorkData();
    return true;
}

// Changes the record in memory and leaves saving to the caller. Works with a dailyCount are
// refused, and so is a change that would take the counter below zero; in both cases the value
// stays as it was.
bool Production::IncreaseWorkValue(Work& work, int amount) {
    if (work._asset->dailyCount != 0) return false;
    // Summed in 64 bits so that a large amount cannot overflow before the cap applies. A value of
    // 3 plus 4 under a cap of 5 is stored as 5 and still counts as success.
    int64_t sum = int64_t(work._data->_currentValue) + amount;
    if (sum < 0) return false;
    work._data->_currentValue = int(std::min<int64_t>(sum, FuctionMaxValue(work)));
    return true;
}

int Production::FuctionMaxValue(const Work& work) const {
    int cap = work._asset->maxValue;
    bool extraPlays = work.Index() == WorkIndex::Fishing || work.Index() == WorkIndex::Crane;
    if (extraPlays && DataManager::Instance().IsAlreadyPurchase_MonthlyPass()) cap += MonthlyExtraPlays;
    return cap;
}

int Production::GetRemainDoubleSpeedTime() const {
    if (DataManager::Instance().IsAlreadyPurchase(PermanentDoubleSpeedRow)) return DEFINE::InfinityDoubleTime;
    return Game().doubleSpeedSec;
}

void Production::SetDoubleSpeedTime(int seconds) {
    Game().doubleSpeedSec = seconds;
    DataManager::Instance().SaveDoubleSpeedTime();
}

// The counter of the Herb work doubles as the remaining time; without such a work there is none
// left.
int Production::GetRemainCriticalTime() const {
    auto herb = GetWorkData(WorkIndex::Herb);
    return herb ? herb->_currentValue : 0;
}

int Production::GetRemainRecipeUpTime() const {
    auto library = GetWorkData(WorkIndex::MagicLibrary);
    return library ? library->_currentValue : 0;
}

// A nonzero counter marks a trip and _lastTargetTime its return time. Without server time nothing
// ends, so a changed device clock cannot bring the trip home early. The counter is left alone;
// clearing the return time keeps the same trip from ending twice.
std::optional<bool> Production::EndTrip(WorkData& record, DateTime now) {
    if (!UnbiasedTime::Instance().thisIsServerTime || record._currentValue == NoTripTicket) return false;
    bool ended;
    if (record._lastTargetTime == DateTime{}) {
        ended = false;
    } else {
        if (!(now > record._lastTargetTime)) return false;
        record._lastTargetTime = DateTime{};
        ended = true;
    }
    if (IsStage()) HudPort::Current().CheckTripBtn();
    return ended;
}

bool Production::UpdateWorkTime(Work& work) {
    DataManager& dm = DataManager::Instance();
    WorkData& record = *work._data;
    const Entity_Work::Param& row = *work._asset;
    int cycle = row.completeTime;
    if (cycle == 0) return false;
    DateTime now = UnbiasedTime::Instance().Now();
    if (row.type == WorkType::KittyHouse) {
        bool ended = *EndTrip(record, now);
        if (ended) dm.SaveWorkData();
        return ended;
    }
    // A device clock put back: the cycle starts again from now.
    if (record._lastTargetTime > now) record._lastTargetTime = now;
    DateTime last = record._lastTargetTime;
    float length = float(cycle);
    if (row.type == WorkType::Cook) {
        int remain = GetRemainDoubleSpeedTime();
        if (remain >= 1) {
            if (remain < DEFINE::DoubleSpeedTime || remain == DEFINE::InfinityDoubleTime) {
                length *= Singleton<BALANCE>::Instance().DoubleSpeedFactor;
                // The length is the divisor below, so a factor that brings it to zero ends the
                // check here.
                if (length <= 0) return false;
            } else {
                Game().doubleSpeedSec = DEFINE::DoubleSpeedTime;
            }
        }
    }
    double elapsed = (now - last).TotalSeconds();
    // Whole cycles only, and the rest carries over: with a length of 60 and 150 seconds elapsed,
    // cycles is 2, end lies 120 seconds after last, and 30 seconds already count towards the next
    // cycle.
    int64_t cycles = int64_t(elapsed / double(length));
    if (cycles < 1) return false;
    DateTime end = last.AddSeconds(double(length * float(cycles)));
    switch (row.type) {
    case WorkType::Cook:
        if (!work._unit) return false;
        // The action may run after the work is gone, so it holds a weak pointer and then does
        // nothing. It carries the end of the cycle, not the time at which it runs.
        work._action = [weak = work.weak_from_this(), ticks = end.ticks]() {
            if (auto live = weak.lock()) DataManager::Instance().Cook(*live, ticks);
        };
        break;
    case WorkType::Material:
        if (!work._unit) return false;
        break;
    case WorkType::Rest:
        AddRestWork(work);
        // After a collection the counter is 0: the next finished cycle makes it 1 without energy,
        // the one after makes it 2, which adds energy and sets it back to 1.
        record._currentValue += 1;
        // The first check after the energy was collected only refills the counter.
        if (record._currentValue >= 2) {
            record._currentValue = 1;
            dm.AddEnergy(dm.GetEnergyAmount(row, record._level, true), true);
        }
        break;
    case WorkType::Function: {
        if (!UnbiasedTime::Instance().thisIsServerTime) return false;
        int oldValue = record._currentValue;
        // The cycle count is cut to the int range before the cast. A refused increase returns
        // before the start time moves.
        if (row.maxValue >= 1 && !IncreaseWorkValue(work, int(std::min<int64_t>(cycles, INT32_MAX))))
            return false;
        CompleteCounting(work, oldValue);
        break;
    }
    case WorkType::Premium:
        if (!UnbiasedTime::Instance().thisIsServerTime || row.index != WorkIndex::Butterfly || !IsStage())
            return false;
        if (!StagePort::Current().IsActiveButterfly()) StagePort::Current().SpawnButterfly();
        break;
    default:
        break;
    }
    // Set to the end of the last whole cycle instead of now, which would lose the started one. The
    // branches that returned false above never get here, so their elapsed time goes on counting.
    record._lastTargetTime = end;
    dm.SaveWorkData();
    return true;
}

void Production::CompleteCounting(Work& work, int oldValue) {
    WorkData& record = *work._data;
    switch (work.Index()) {
    case WorkIndex::Jar:
        if (oldValue == 0) HudPort::Current().CheckJar();
        break;
    case WorkIndex::Fishing:
    case WorkIndex::Crane:
        HudPort::Current().CheckWork(work.Index(), true);
        break;
    case WorkIndex::Balloon:
        // With a maxValue of 3, a counter raised to 2 hides the balloon; at 3 it is shown and the
        // count restarts at 0. UpdateWorkTime saves afterwards, so the reset is stored too.
        if (record._currentValue < work._asset->maxValue) {
            StagePort::Current().ShowBalloon(false);
        } else {
            record._currentValue = 0;
            StagePort::Current().ShowBalloon(true);
        }
        break;
    default:
        break;
    }
}

void Production::Cook(Work& work, int64_t ticks) {
    DataManager& dm = DataManager::Instance();
    BigNumber material = dm.GetMaterialAmountAll(work.Index());
    int foodType = FoodMarket::WorkToFood(work.Index());
    if (dm.AddNewFood(work._unit.get(), foodType, material, ticks, true))
        StagePort::Current().CriticalFood(work);
    dm.SaveFoodData();
}

void Production::AddRestWork(Work& work) {
    // Staffed, stored and already queued works are left out; the last test keeps a work from
    // standing in the queue twice.
    if (work._unit || work._data->isStoredAtFacilityStorage() || IsCompleteRestWork(work)) return;
    if (auto shared = work.weak_from_this().lock()) restWorks.push_back(shared);
}

void Production::RemoveRestWork(Work& work) {
    std::erase_if(restWorks, [&](const std::shared_ptr<Work>& queued) { return queued.get() == &work; });
}

bool Production::IsCompleteRestWork(Work& work) const {
    return std::any_of(restWorks.begin(), restWorks.end(),
                       [&](const std::shared_ptr<Work>& queued) { return queued.get() == &work; });
}

// The head stays in the queue, so repeated calls return the same work until RemoveRestWork takes
// it out. Works put into storage after queueing are dropped on the way.
std::shared_ptr<Work> Production::GetRestWork() {
    while (!restWorks.empty()) {
        std::shared_ptr<Work> first = restWorks.front();
        if (!first->_data->isStoredAtFacilityStorage()) return first;
        restWorks.erase(restWorks.begin());
    }
    return nullptr;
}

void Production::AddEnergyByRest(Work& work) {
    DataManager& dm = DataManager::Instance();
    // Read before the counter is cleared, so the reset cannot influence the amount.
    BigNumber energy = dm.GetEnergyWork(work);
    work._data->_currentValue = 0;
    dm.SaveWorkData();
    if (!work._unit || !work._unit->_body) {
        dm.AddEnergy(energy, true);
        return;
    }
    if (!IsStage()) return;
    constexpr float IconHeight = 0.6f;
    Vec3 position = work._unit->_body->position() + Vec3(0, IconHeight, 0);
    // The energy is credited by the callback, not here. It is captured by value, so the work may
    // be gone by then.
    HudPort::Current().ShowEnergyIcon(position, energy,
                                      [energy] { DataManager::Instance().AddEnergy(energy, true); });
}

} // namespace mb
