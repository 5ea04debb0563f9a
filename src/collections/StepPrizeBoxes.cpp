/*
 * Keeps the state of the step prize box inside the season event's record and answers what may be
 * drawn from it. The record's normal list holds three numbers by position (round, slot, step) and
 * its pass list holds the draws of each prize by prize index. Nearly every method goes through
 * CheckStepGachaInfo first, which refuses outside the box's season and lays out the list before it
 * is read. Setters save at once, but raising a count does not.
 */
#include "collections/StepPrizeBoxes.h"

#include "collections/BoardSlots.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"

#include <algorithm>
#include <limits>

namespace mb {
namespace {

constexpr size_t Round = 0, Slot = 1, Step = 2, SlotCount = 3;
constexpr int NoRows = -1;
// Larger than any real limit, so a prize that cannot be drawn looks drawn out to whoever compares
// the count with enableCount.
constexpr int DrawnOut = std::numeric_limits<int>::max();

EventData& Season() {
    return DataManager::Instance().mGameData.seasonEvent;
}

// Here this list holds values by position, not ids of taken rewards as SeasonPurchases::Taken
// reads it.
std::vector<int>& Slots() {
    return Season()._rewardComplete_normal;
}

std::vector<int>& Counts() {
    return Season()._rewardComplete_pass;
}

void Save() {
    DataManager::Instance().SaveSeasonEvent();
}

} // namespace

// Even the getters can write through this: when BoardSlots reports that it laid out the list, the
// record is saved and the remembered highest step is dropped, to be looked up again.
bool StepPrizeBoxes::CheckStepGachaInfo() {
    EventData& season = Season();
    if (!BoardSlots::IsRunning(season, {StepPrizeSeason})) return false;
    if (BoardSlots::LayOut(season, SlotCount)) {
        Save();
        _maxGachaStep = NoRows;
    }
    return true;
}

int StepPrizeBoxes::GetStepGachaRound() {
    return CheckStepGachaInfo() ? Slots()[Round] : 0;
}

int StepPrizeBoxes::GetStepGachaSlotNum() {
    return CheckStepGachaInfo() ? Slots()[Slot] : 0;
}

int StepPrizeBoxes::GetStepGacha_Step() {
    return CheckStepGachaInfo() ? Slots()[Step] : 0;
}

bool StepPrizeBoxes::SetStepGachaRound(int round) {
    // The same round is accepted and saved again; only a lower one is refused. ResetGachaBoard
    // therefore sets the list directly to return to 0.
    if (!CheckStepGachaInfo() || round < Slots()[Round]) return false;
    Slots()[Round] = round;
    Save();
    return true;
}

bool StepPrizeBoxes::SetStepGachaSlotNum(int slot) {
    if (!CheckStepGachaInfo()) return false;
    Slots()[Slot] = slot;
    Save();
    return true;
}

bool StepPrizeBoxes::SetStepGacha_Step(int step) {
    if (!CheckStepGachaInfo()) return false;
    Slots()[Step] = step;
    Save();
    return true;
}

int StepPrizeBoxes::MaxGachaStep() {
    if (!CheckStepGachaInfo()) return 0;
    if (_maxGachaStep != NoRows) return _maxGachaStep;
    int highest = 0;
    for (const Entity_StepGacha::Param* row : AssetManager::Instance().asset_StepGacha.list)
        if (row->season == Season()._index) highest = std::max(highest, row->level);
    // Only a real step is remembered; for a season without rows the value stays -1 and the sheet
    // is searched again at the next call.
    if (highest >= 1) _maxGachaStep = highest;
    return _maxGachaStep;
}

std::vector<const Entity_StepGacha::Param*> StepPrizeBoxes::CurrentStepRows() {
    std::vector<const Entity_StepGacha::Param*> rows;
    if (!CheckStepGachaInfo()) return rows;
    // The stored step counts from 0 and the sheet's levels from 1. With a highest step of 3, a
    // stored 0 plays level 1, and a stored 2, 3 or 7 plays level 3, which is how the last step
    // repeats.
    int level = std::min(Slots()[Step] + 1, MaxGachaStep());
    for (const Entity_StepGacha::Param* row : AssetManager::Instance().asset_StepGacha.list)
        if (row->season == Season()._index && row->level == level) rows.push_back(row);
    return rows;
}

void StepPrizeBoxes::InitGachaRewardCount() {
    if (!CheckStepGachaInfo()) return;
    // One more than the number of prizes, because they are numbered from 1 and position 0 stays
    // unused. The list only grows here, so counts already made are kept.
    size_t wanted = CurrentStepRows().size() + 1;
    if (Counts().size() < wanted) Counts().resize(wanted, 0);
}

// A sheet is expected to number a step's prizes 1 to k; a prize numbered beyond that still gets its
// own count rather than reading past the list.
void StepPrizeBoxes::FitRewardCounts(int index) {
    if (size_t(index) >= Counts().size()) InitGachaRewardCount();
    if (size_t(index) >= Counts().size()) Counts().resize(size_t(index) + 1, 0);
}

int StepPrizeBoxes::StepGachaRewardCount(int index) {
    // A negative index is turned away before it is converted to size_t, where it would become a
    // huge position.
    if (!CheckStepGachaInfo() || index < 0) return DrawnOut;
    FitRewardCounts(index);
    return Counts()[size_t(index)];
}

void StepPrizeBoxes::AddStepGachaRewardCount(int index) {
    if (!CheckStepGachaInfo() || index < 0) return;
    FitRewardCounts(index);
    ++Counts()[size_t(index)];
}

// Also true when no row is looked at: outside the season, or with `proceedOnly` on a step without
// proceed prizes.
bool StepPrizeBoxes::AllDrawnOut(bool proceedOnly) {
    for (const Entity_StepGacha::Param* row : CurrentStepRows()) {
        if (proceedOnly && row->type != GachaRewardType::Proceed) continue;
        if (StepGachaRewardCount(row->index) < row->enableCount) return false;
    }
    return true;
}

bool StepPrizeBoxes::CanChangeNextStep() {
    return AllDrawnOut(true);
}

bool StepPrizeBoxes::MustChangeNextStep() {
    return AllDrawnOut(false);
}

// Counts, round and slot go back to 0 and the step goes up by one, with a single save at the end
// so the board is stored as a whole. Whether the player may move on is not tested here;
// CanChangeNextStep and MustChangeNextStep answer that.
void StepPrizeBoxes::ResetGachaBoard() {
    if (!CheckStepGachaInfo()) return;
    int step = Slots()[Step];
    if (!Counts().empty()) {
        Counts().clear();
        InitGachaRewardCount();
    }
    Slots()[Round] = 0;
    Slots()[Slot] = 0;
    Slots()[Step] = step + 1;
    Save();
}

} // namespace mb
