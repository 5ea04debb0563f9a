/*
 * Moves one saved ladder record through its life. IsEnableMainEvent opens it, CheckMainEventTime
 * opens a further step or hands over to the next ladder, and the two claim methods add to separate
 * free and pass lists. A reset leaves the new ladder inactive, so the daily step does nothing
 * until IsEnableMainEvent has opened it.
 */
#include "collections/MainEvents.h"

#include "collections/EventHudPort.h"
#include "collections/EventSteps.h"
#include "economy/FlowPort.h"
#include "foundation/AssetManager.h"
#include "foundation/defShopIndex.h"
#include "state/DataManager.h"

namespace mb {
namespace {

EventData& Ladder() {
    return DataManager::Instance().mGameData.mainEvent;
}

std::vector<const Entity_EventBeginner::Param*> Steps(int eventIndex) {
    return AssetManager::Instance().asset_eventBeginner.list.Where(
        [&](const Entity_EventBeginner::Param& row) { return row.season == eventIndex; });
}

bool OnStage() {
    return FlowPort::Current().IsStageScene();
}

} // namespace

EventData& MainEvents::GetMainEvent() {
    return Ladder();
}

bool MainEvents::IsEnableMainEvent() {
    EventData& ladder = Ladder();
    if (ladder._index > MainEventOpen) return false;
    auto steps = Steps(ladder._index);
    if (steps.empty()) return false;
    // Only the ladder's first row sets the number of cats needed. The test comes before the active
    // flag, so an open ladder is hidden too while there are too few cats.
    if (int(DataManager::Instance().mGameData.ltUnitData.size()) < steps.front()->needUnitCount) return false;
    if (ladder._isActive) return true;
    ladder._isActive = true;
    DataManager::Instance().SaveMainEvent();
    EventHudPort::Current().UIOn_EventBeginner();
    return true;
}

void MainEvents::CheckMainEventTime() {
    EventData& ladder = Ladder();
    if (!ladder._isActive) return;
    // With seven rows, seven free claims and an unlock value of 7 lead to the next ladder; with
    // six claims the value goes on to 8. Unclaimed pass rewards do not hold the ladder back.
    int rows = int(Steps(ladder._index).size());
    // Steps keep opening, past the last row too, while a free reward waits.
    if (int(ladder._rewardComplete_normal.size()) < rows || ladder._unlockValue < rows)
        ++ladder._unlockValue;
    else
        ResetMainEvent(ladder._index + 1);
    DataManager::Instance().SaveMainEvent();
    if (OnStage()) EventHudPort::Current().CheckMainEvent();
}

void MainEvents::ResetMainEvent(int eventIndex) {
    DataManager& dm = DataManager::Instance();
    EventData& ladder = Ladder();
    ladder._index = eventIndex;
    ladder._unlockValue = 0;
    ladder._rewardComplete_normal.clear();
    ladder._rewardComplete_pass.clear();
    ladder._isActive = false;
    dm.SaveMainEvent();
    // The pass belongs to the ladder just left; while its purchase record stayed, the new ladder
    // would count as paid.
    if (auto pass = dm.IsAlreadyPurchase(defShopIndex::Pass_Beginner)) dm.RemovePurchase(pass);
}

bool MainEvents::GetMainEventReward_Normal(int index) {
    EventData& ladder = Ladder();
    if (!EventSteps::CanClaim(ladder, ladder._rewardComplete_normal, index)) return false;
    ladder._rewardComplete_normal.push_back(index);
    DataManager::Instance().SaveMainEvent();
    // Steps are counted from 0 in the record and from 1 in this event: claiming index 0 sends 1.
    FlowPort::Current().RetentionEvent(index + 1);
    return true;
}

bool MainEvents::GetMainEventReward_Pass(int index) {
    EventData& ladder = Ladder();
    if (!EventSteps::CanClaim(ladder, ladder._rewardComplete_pass, index)) return false;
    ladder._rewardComplete_pass.push_back(index);
    DataManager::Instance().SaveMainEvent();
    return true;
}

} // namespace mb
