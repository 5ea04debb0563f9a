/*
 * Runs two reward tracks bound to the season, the pass and the daily track, each kept in an
 * EventData record whose fields take on a meaning of their own. For the pass, _unlockValue holds
 * points, _dailyAdsGift the last step reached and _dailyFreeGift the step to display; for the
 * daily track, _unlockValue is the last open step. Points alone open nothing:
 * RefreshEventSeasonPass turns them into steps, so it must run before newly reached steps can be
 * claimed. Claims on both tracks pass through one helper that refuses steps not yet open and keys
 * already taken.
 */
#include "collections/SeasonPass.h"

#include "collections/SeasonHudPort.h"
#include "economy/FlowPort.h"
#include "engine/core/Time.h"
#include "foundation/AssetManager.h"
#include "foundation/ListContains.h"
#include "foundation/defShopIndex.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"

#include <algorithm>

namespace mb {
namespace {

// A track of one row is no track.
constexpr size_t MinimumRows = 2;
// A daily track the season check has just started in this same refresh stays at its first step.
constexpr double JustStartedSeconds = 0.5;

DataManager& Whole() {
    return DataManager::Instance();
}

EventData& Pass() {
    return Whole().mGameData.passEvent_Season;
}

EventData& Daily() {
    return Whole().mGameData.dailyEvent_Season;
}

std::vector<const Entity_EventSeasonPass::Param*> PassRows(int season) {
    std::vector<const Entity_EventSeasonPass::Param*> rows;
    for (const Entity_EventSeasonPass::Param* row : AssetManager::Instance().asset_EventSeasonPass.list)
        if (row->season == season) rows.push_back(row);
    return rows;
}

size_t DailyRows(int season) {
    size_t rows = 0;
    for (const Entity_EventDaily_Season::Param* row : AssetManager::Instance().asset_eventDaily_Season.list)
        if (row->season == season) ++rows;
    return rows;
}

// Searches by the row's index, while RefreshEventSeasonPass counts by position, so the sheet's
// indexes for a season must run from 0 in row order for the two to agree.
const Entity_EventSeasonPass::Param* PassStep(const std::vector<const Entity_EventSeasonPass::Param*>& rows,
                                              int step) {
    for (const Entity_EventSeasonPass::Param* row : rows)
        if (row->index == step) return row;
    return nullptr;
}

bool OnStage() {
    return FlowPort::Current().IsStageScene();
}

// A claim of a step up to the last open one, recorded once under its key.
bool Claim(std::vector<int>& claimed, int key, int step, int lastOpen, bool record) {
    // The limit is tested on the step and the repeat on the key; the two differ only for the
    // second additional reward of the daily track.
    if (step > lastOpen || ListContains(claimed, key)) return false;
    if (record) claimed.push_back(key);
    return true;
}

} // namespace

EventData& SeasonPass::GetEventSeasonPass() {
    return Pass();
}

bool SeasonPass::InitPassEvent_Season(int seasonIndex, bool save) {
    EventData& pass = Pass();
    // The same season again changes nothing, so points and claims survive repeated season checks.
    if (pass._index == seasonIndex) return false;
    pass._index = seasonIndex;
    pass._unlockValue = 0;
    pass._dailyAdsGift = 0;
    pass._dailyFreeGift = 0;
    pass._rewardComplete_normal.clear();
    pass._rewardComplete_pass.clear();
    LocalSave::SetBool(SaveKey::Guide_EventPass, false);
    // With save false the pass stays inactive however many rows the season has.
    pass._isActive = save && PassRows(seasonIndex).size() >= MinimumRows;
    if (OnStage()) SeasonHudPort::Current().ShowEventPassOn(pass._isActive);
    if (!save) return true;
    // The pass of the last season does not carry over: it is bought again.
    for (const auto& record : PurchaseDatas_EventSeasonPass())
        Whole().RemovePurchase(record);
    Whole().SavePassEvent_Season();
    // Comes after the old purchases are removed, because a bought pass changes when a step counts
    // as done.
    RefreshEventSeasonPass();
    return true;
}

void SeasonPass::AddEventPass_Point(int addPoint) {
    EventData& pass = Pass();
    // A negative addPoint can lower the balance, but not below zero. Opened steps are not
    // recomputed here.
    pass._unlockValue = std::max(0, pass._unlockValue + addPoint);
    Whole().SavePassEvent_Season();
}

// Derives the last reached step and the step to display from points, claims and purchase, and
// saves only when one of them changed.
void SeasonPass::RefreshEventSeasonPass() {
    EventData& pass = Pass();
    auto rows = PassRows(pass._index);
    if (rows.empty()) return;
    const int n = int(rows.size());
    const bool bought = IsAlreadyPurchase_EventSeasonPass();
    int lastReached = 0, lastDone = -1, firstOpen = n;
    for (int step = 0; step < n; ++step) {
        if (pass._unlockValue < rows[size_t(step)]->unlockValue) continue;
        lastReached = step;
        // With the pass bought, a step is done only when both rewards are claimed, so buying it
        // reopens steps whose normal reward was already taken.
        bool done = ListContains(pass._rewardComplete_normal, step) &&
                    (!bought || ListContains(pass._rewardComplete_pass, step));
        if (done)
            lastDone = step;
        else
            firstOpen = std::min(firstOpen, step);
    }
    // With steps 0 and 2 claimed and step 1 still open, lastDone is 2 and firstOpen is 1, so step
    // 1 is displayed. With nothing claimed and step 0 reached, the result is 0; with no step
    // reached it is -1.
    int display = firstOpen < n ? std::min(std::max(lastDone, 0), firstOpen) : lastDone;
    bool changed = false;
    if (display != pass._dailyFreeGift) {
        pass._dailyFreeGift = display;
        changed = true;
    }
    // The reached step only grows, so a later drop in points does not close it again.
    if (pass._dailyAdsGift < lastReached) {
        pass._dailyAdsGift = lastReached;
        changed = true;
    }
    if (changed) Whole().SavePassEvent_Season();
}

bool SeasonPass::GetEventSeasonPassReward_Normal(int index) {
    EventData& pass = Pass();
    // The limit is the stored _dailyAdsGift, not the points, so it is as recent as the last
    // refresh.
    if (!Claim(pass._rewardComplete_normal, index, index, pass._dailyAdsGift, true)) return false;
    Whole().SavePassEvent_Season();
    return true;
}

// With add false the call only reports whether the reward could be claimed, without recording or
// saving.
bool SeasonPass::GetEventSeasonPassReward_Pass(int index, bool add) {
    EventData& pass = Pass();
    if (!Claim(pass._rewardComplete_pass, index, index, pass._dailyAdsGift, add)) return false;
    if (add) Whole().SavePassEvent_Season();
    return true;
}

// The skip adds the gap between two thresholds, so points above the current one carry over.
void SeasonPass::SkipEventSeasonPass() {
    EventData& pass = Pass();
    auto rows = PassRows(pass._index);
    if (rows.empty()) return;
    int current = pass._dailyAdsGift;
    // On the last step there is no next threshold to move to.
    if (current >= int(rows.size()) - 1) return;
    const Entity_EventSeasonPass::Param* next = PassStep(rows, current + 1);
    if (!next) return;
    const Entity_EventSeasonPass::Param* now = PassStep(rows, current);
    // With thresholds 10 and 25 and a balance of 13, the skip adds 15 and leaves 28, still 3 above
    // the new step. A missing current row counts as threshold 0.
    pass._unlockValue += next->unlockValue - (now ? now->unlockValue : 0);
    Whole().SavePassEvent_Season();
    RefreshEventSeasonPass();
}

bool SeasonPass::IsAlreadyPurchase_EventSeasonPass() const {
    return !PurchaseDatas_EventSeasonPass().empty();
}

// Returns a separate list of shared records, so a caller can remove purchases while going through
// it.
std::vector<std::shared_ptr<PurchaseData>> SeasonPass::PurchaseDatas_EventSeasonPass() const {
    std::vector<std::shared_ptr<PurchaseData>> records;
    for (const auto& record : Whole().mGameData.ltPurchase)
        if (record && record->_assetIndex == defShopIndex::EventSeasonPass) records.push_back(record);
    return records;
}

EventData& SeasonPass::GetDailyEvent_Season() {
    return Daily();
}

bool SeasonPass::InitDailyEvent_Season(int seasonIndex, bool save) {
    EventData& daily = Daily();
    if (daily._index == seasonIndex) return false;
    daily._index = seasonIndex;
    daily._unlockValue = 0;
    daily._rewardComplete_normal.clear();
    daily._rewardComplete_pass.clear();
    // With save false the track is set up but inactive; the next season check can activate it
    // through StartDailyTrack.
    daily._isActive = save && DailyRows(seasonIndex) >= MinimumRows;
    if (save) Whole().SaveDailyEvent_Season();
    return true;
}

// Moves the daily track on by at most one step per call, and only while a season is active and has
// daily rows.
void SeasonPass::CheckDailyEvent_Season() {
    const EventData& season = Whole().mGameData.seasonEvent;
    if (!season._isActive) return;
    const size_t rows = DailyRows(season._index);
    if (rows == 0) return;
    EventData& daily = Daily();
    // A record of another season is only set up here, without advancing; it is saved separately
    // because the call was told not to.
    if (InitDailyEvent_Season(season._index, false)) {
        Whole().SaveDailyEvent_Season();
    } else if (daily._rewardComplete_normal.size() < rows && size_t(daily._unlockValue) < rows) {
        // A negative start time means that no track was started in this run, so the step may
        // advance. After a start at 100.0, a check at 100.2 is held back, while one at 101.0 goes
        // through.
        double since = Time::realtimeSinceStartup() - Whole().checkedEventDailyTime;
        bool go = Whole().checkedEventDailyTime < 0 || since > JustStartedSeconds;
        if (go && daily._isActive) daily._unlockValue += 1;
        if (go) Whole().SaveDailyEvent_Season();
    }
    if (OnStage()) SeasonHudPort::Current().CheckEventDaily_Season();
}

// With check true this is a question only; with false the claim is recorded and saved.
bool SeasonPass::GetDailyEvent_SeasonReward(int index, bool check) {
    EventData& daily = Daily();
    if (!Claim(daily._rewardComplete_normal, index, index, daily._unlockValue, !check)) return false;
    if (!check) Whole().SaveDailyEvent_Season();
    return true;
}

bool SeasonPass::GetDailyEvent_AdditionalReward(int index, int slot, bool check) {
    EventData& daily = Daily();
    // Both additional rewards of a day share one claimed list, so the second slot is stored under
    // a shifted key. The offset must exceed the highest step, or the keys of the two slots would
    // collide.
    int key = slot == 0 ? index : index + SecondAdditionalOffset;
    if (!Claim(daily._rewardComplete_pass, key, index, daily._unlockValue, !check)) return false;
    if (!check) Whole().SaveDailyEvent_Season();
    return true;
}

} // namespace mb
