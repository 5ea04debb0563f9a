/*
 * Counts daily missions in a saved map from mission index to a record of claimed flag and
 * progress. AddMissionValue raises progress up to the target, MissionLevelUp turns a full record
 * into a paid one, and CheckMissionAll reads the same records to tell whether something waits. The
 * daily rewards are a separate saved list: ResetDailyReward draws sheet rows into it and
 * GetDailyReward pays what those rows grant.
 */
#include "collections/Missions.h"

#include "collections/QuestPort.h"
#include "foundation/AssetManager.h"
#include "foundation/RandomHelpers.h"
#include "state/CloudData.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

// Places of the two numbers in a mission's record.
constexpr size_t Claimed = 0, Progress = 1;
constexpr int Rolls = 1000;
constexpr int DailyRewardSlots = 3;

// A mission the all-mission check leaves out while the work place it needs is not built.
struct NeedsWork {
    int mission;
    int work;
};
constexpr NeedsWork MissionWorks[] = {
    {defMissionIndex::Fishing, 10}, {defMissionIndex::Feed, 10},    {defMissionIndex::Gacha, 3},
    {defMissionIndex::Jar, 5},      {defMissionIndex::Balloon, 12}, {defMissionIndex::Crane, 14},
};

std::map<int, std::vector<int>>& Store() {
    return DataManager::Instance().mGameData.missionData;
}

const Entity_Mission::Param* RowWithIndex(int index) {
    return AssetManager::Instance().asset_mission.list.Find(index);
}

// Looks a row up by its place in the sheet, where RowWithIndex goes by the row's own index. Both
// are given mission numbers, so a daily mission's index has to match its place for them to meet
// the same row.
const Entity_Mission::Param* RowAt(int position) {
    const auto& list = AssetManager::Instance().asset_mission.list;
    return position >= 0 && size_t(position) < list.size() ? list[size_t(position)] : nullptr;
}

// Creates a missing record as 0, 0 and pads a short one with zeros, so both places can be read and
// written through the reference.
std::vector<int>& Ensure(int index) {
    std::vector<int>& record = Store()[index];
    if (record.size() < 2) record.resize(2, 0);
    return record;
}

} // namespace

bool Missions::AddMissionValue(int index, int value) {
    std::vector<int>& record = Ensure(index);
    const Entity_Mission::Param* row = RowWithIndex(index);
    if (!row || record[Claimed] != 0 || record[Progress] >= row->maxValue) return false;
    // Progress stops at the target: 4 of 5 plus 3 gives 5.
    record[Progress] = std::min(record[Progress] + value, row->maxValue);
    DataManager::Instance().SaveMissionData();
    // Reached once per mission and day, since a full record is turned away above.
    if (record[Progress] == row->maxValue) QuestPort::Current().CheckBoard(true);
    return true;
}

bool Missions::MissionLevelUp(int index) {
    auto it = Store().find(index);
    const Entity_Mission::Param* row = RowAt(index);
    if (it == Store().end() || it->second.size() < 2 || !row) return false;
    std::vector<int>& record = it->second;
    if (record[Claimed] != 0 || record[Progress] < row->maxValue) return false;
    DataManager& dm = DataManager::Instance();
    // Marked and saved before the reward is paid, so a repeated call finds the mission claimed and
    // pays nothing.
    record[Claimed] = 1;
    dm.SaveMissionData();
    dm.GetReward(row->rewardType, row->rewardValue, true, "", false, false);
    if (index == defMissionIndex::SellFood) {
        dm.SaveActionInvoke();
        CloudData::CreateBackup();
    }
    return true;
}

Missions::Record Missions::GetMissionData(int index) const {
    auto it = Store().find(index);
    if (it != Store().end() && it->second.size() >= 2) return it->second;
    return {0, 0};
}

std::vector<int> Missions::BoardMissions() const {
    DataManager& dm = DataManager::Instance();
    const auto& list = AssetManager::Instance().asset_mission.list;
    std::vector<int> missions;
    // Adding 1 to i, rather than taking 1 from the unsigned size, keeps an empty sheet from
    // wrapping round to a huge bound.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        missions.push_back(list[i]->index);
    for (auto [mission, work] : MissionWorks)
        if (!dm.GetWorkData(work)) std::erase(missions, mission);
    return missions;
}

bool Missions::CheckMissionAll() const {
    const std::vector<int> candidates = BoardMissions();
    size_t claimed = 0;
    for (int m : candidates) {
        const Entity_Mission::Param* row = RowAt(m);
        if (!row || row->maxValue == 0) continue;
        Record record = GetMissionData(m);
        // One full, unclaimed mission is enough. The all-clear card is looked at only when the
        // loop finds none.
        if (record[Claimed] == 0 && record[Progress] >= row->maxValue) return true;
        if (record[Claimed] != 0) ++claimed;
    }
    // With every board mission claimed, the card itself is what waits, as long as its progress is
    // still 0.
    return claimed == candidates.size() && GetMissionData(defMissionIndex::AllClear)[Progress] == 0;
}

void Missions::ResetDailyMission() {
    Store().clear();
    DataManager::Instance().SaveMissionData();
}

void Missions::ResetDailyReward() {
    auto& sheet = AssetManager::Instance().asset_dailyReward.list;
    sheet.Sort([](const Entity_DailyReward::Param& a, const Entity_DailyReward::Param& b) {
        return a.probability > b.probability;
    });
    std::vector<int>& slots = DataManager::Instance().mGameData.dailyReward;
    slots.assign(DailyRewardSlots, 0);
    for (int& slot : slots) {
        // The roll sets a bar that a row's probability must reach. A roll of 750 puts it at 250,
        // so rows of 250 and more are candidates; a row of 300 gets in on rolls from 700 up, 300
        // of the 1000.
        int roll = RandomHelpers::GetRandom(Rolls);
        std::vector<int> candidates;
        for (const Entity_DailyReward::Param* row : sheet)
            if (row->probability >= Rolls - roll) candidates.push_back(row->index);
        // Without a sure row a low roll may find none; the likeliest row stands in.
        if (candidates.empty() && sheet.size() > 0) candidates.push_back(sheet[0]->index);
        // The candidates share an even chance here, whatever their probability. Each slot draws
        // for itself, so one row can fill several; with an empty sheet the slots stay 0.
        if (!candidates.empty()) slot = candidates[size_t(RandomHelpers::GetRandom(int(candidates.size())))];
    }
    DataManager::Instance().SaveDailyReward();
}

void Missions::GetDailyReward() {
    DataManager& dm = DataManager::Instance();
    // Walks a copy, so the loop holds even if paying a reward changes the saved list. A slot whose
    // row is not found pays nothing.
    for (int index : std::vector<int>(dm.mGameData.dailyReward))
        if (const auto* row = AssetManager::Instance().asset_dailyReward.list.Find(index))
            dm.GetReward(row->rewardType, row->rewardValue, true, "", false, false);
}

} // namespace mb
