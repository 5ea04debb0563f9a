/*
 * Follows the calendar sheet with one saved record for the month. CheckMonthlyEvent matches the
 * record to today's row and restarts it through StartMonth when the row has changed;
 * RefreshMonthlyEvent and SkipMonthlyEvent then raise _unlockValue, and claims go into separate
 * free and pass lists. The refresh reads the all-clear mission's progress, so it must run before
 * Missions::ResetDailyMission wipes that record.
 */
#include "collections/MonthlyEvents.h"

#include "collections/EventHudPort.h"
#include "collections/EventSteps.h"
#include "collections/Missions.h"
#include "economy/FlowPort.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defShopIndex.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"

#include <algorithm>

namespace mb {
namespace {

// A month's pass type: its month, and its calendar season in the hundreds.
constexpr int SeasonStride = 100;
constexpr size_t Progress = 1;

EventData& Month() {
    return DataManager::Instance().mGameData.montlyEvent;
}

// The first row whose dates hold today wins, so the sheet's order decides between overlapping
// rows.
const Entity_MonthlyTime::Param* TodaysRow() {
    DateTime today = UnbiasedTime::Instance().Now().Date();
    for (const Entity_MonthlyTime::Param* row : AssetManager::Instance().asset_monthlyTime.list)
        if (GameExtensions::IsActiveDate(*row, today)) return row;
    return nullptr;
}

// A calendar row without reward rows for its month and season counts as no event.
bool HasPassRows(const Entity_MonthlyTime::Param& time) {
    for (const Entity_MontlyPass::Param* row : AssetManager::Instance().asset_monthlyPass.list)
        if (row->month == time.month && row->season == time.season) return true;
    return false;
}

} // namespace

EventData& MonthlyEvents::GetMonthlyEvent() {
    return Month();
}

void MonthlyEvents::CheckMonthlyEvent() {
    DataManager& dm = DataManager::Instance();
    // Without server time or enough cats the record is left as it is: a running month is neither
    // ended nor replaced.
    if (!UnbiasedTime::Instance().IsServerTime() || int(dm.mGameData.ltUnitData.size()) < MinimumCats) return;
    EventData& month = Month();
    const Entity_MonthlyTime::Param* time = TodaysRow();
    bool active = time && HasPassRows(*time);
    if (active) {
        bool wasActive = month._isActive;
        month._isActive = true;
        // StartMonth saves by itself. Month 3 of season 2 gets the type 203.
        if (month._index != time->index)
            StartMonth(time->index, time->month + SeasonStride * time->season);
        else if (!wasActive)
            dm.SaveMonthlyEvent(); // or a restart would find the running month off
    } else if (month._isActive) {
        // Only the flag goes off. Steps and claims stay, so the month continues where it was if
        // the same row becomes active again.
        month._isActive = false;
        dm.SaveMonthlyEvent();
    }
    if (FlowPort::Current().IsStageScene()) EventHudPort::Current().ShowMonthlyPassOn(active);
}

void MonthlyEvents::StartMonth(int rowIndex, int type) {
    DataManager& dm = DataManager::Instance();
    EventData& month = Month();
    month._index = rowIndex;
    month._type = type;
    month._unlockValue = 0;
    month._rewardComplete_normal.clear();
    month._rewardComplete_pass.clear();
    month._isAlreadyCatGift = false;
    month._dailyFreeGift = 0;
    month._dailyAdsGift = 0;
    month._rewardComplete_goods.clear();
    LocalSave::SetBool(SaveKey::Guide_MonthlyPass, false);
    dm.SaveMonthlyEvent();
    // Works on a separate list of the pass records, so removing purchases does not disturb the
    // loop.
    for (const auto& record : PurchaseDatas_MonthlyPass())
        dm.RemovePurchase(record);
}

void MonthlyEvents::RefreshMonthlyEvent() {
    EventData& month = Month();
    // _dailyFreeGift holds the unlock value to reach, not a number of gifts. At an unlock value of
    // 4 the all-clear card sets it to 5.
    if (DataManager::Instance().GetMissionData(defMissionIndex::AllClear)[Progress] > 0)
        month._dailyFreeGift = month._unlockValue + 1;
    // The claims offer a second way forward: five free rewards taken at an unlock value of 4 also
    // give 5. The larger target wins and the two are not added, so a day with both still opens one
    // step.
    int target = std::max(int(month._rewardComplete_normal.size()), month._dailyFreeGift);
    if (month._unlockValue >= target) return;
    month._unlockValue = target;
    DataManager::Instance().SaveMonthlyEvent();
}

void MonthlyEvents::SkipMonthlyEvent() {
    EventData& month = Month();
    ++month._unlockValue;
    // From 4 a skip goes to 5 at once and leaves 6 as the target, which the next refresh reaches
    // even without the all-clear card. With the card the target is 6 as well, so the two do not
    // add up.
    month._dailyFreeGift = month._unlockValue + 1;
    DataManager::Instance().SaveMonthlyEvent();
}

bool MonthlyEvents::GetMonthlyEventReward_Normal(int index) {
    EventData& month = Month();
    if (!EventSteps::CanClaim(month, month._rewardComplete_normal, index)) return false;
    month._rewardComplete_normal.push_back(index);
    DataManager::Instance().SaveMonthlyEvent();
    FlowPort::Current().RetentionEvent(index + 1);
    return true;
}

bool MonthlyEvents::GetMonthlyEventReward_Pass(int index, bool add) {
    EventData& month = Month();
    if (!EventSteps::CanClaim(month, month._rewardComplete_pass, index)) return false;
    // Leaves after the test and before the claim is recorded, so asking changes nothing.
    if (!add) return true;
    month._rewardComplete_pass.push_back(index);
    DataManager::Instance().SaveMonthlyEvent();
    return true;
}

std::vector<std::shared_ptr<PurchaseData>> MonthlyEvents::PurchaseDatas_MonthlyPass() const {
    std::vector<std::shared_ptr<PurchaseData>> records;
    for (const auto& record : DataManager::Instance().mGameData.ltPurchase)
        if (record && (record->_assetIndex == defShopIndex::MonthlyPass ||
                       record->_assetIndex == defShopIndex::MonthlyPass2))
            records.push_back(record);
    return records;
}

} // namespace mb
