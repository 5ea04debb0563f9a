/*
 * Counts missions and hands out their claims in one saved map that the season kinds share. The
 * methods for mission seasons and for event-work seasons first test that their own kind is active,
 * then go through the same two templates: Count adds progress up to the sheet's maximum, and Claim
 * works out the target and marks the record as taken. The calling method pays the reward once
 * Claim has succeeded. Mission numbers of the kinds overlap in the map, so it must be emptied
 * between seasons.
 */
#include "collections/SeasonMissions.h"

#include "collections/SeasonHudPort.h"
#include "economy/FlowPort.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"

namespace mb {
namespace {

// Positions inside a saved record; swapping them would turn stored progress into claims.
constexpr size_t Claimed = 0, Progress = 1;
constexpr int SeasonAllClear = int(defSeasonMissionIndex::EventAllClear);
constexpr int PassAllClear = int(EventPassMissionType::EventAllClear);

DataManager& Whole() {
    return DataManager::Instance();
}

std::map<int, std::vector<int>>& Store() {
    return Whole().mGameData.seasonMissionData;
}

const EventData& Season() {
    return Whole().mGameData.seasonEvent;
}

// The running season's rows of a mission sheet, and the first of them for one mission.
template <class Sheet>
std::vector<const typename Sheet::Param*> SeasonRows(const Sheet& sheet) {
    std::vector<const typename Sheet::Param*> rows;
    for (auto* row : sheet.list)
        if (row->season == Season()._index) rows.push_back(row);
    return rows;
}

template <class Row>
const Row* RowOf(const std::vector<const Row*>& rows, int mission) {
    for (const Row* row : rows)
        if (row->index == mission) return row;
    return nullptr;
}

template <class Sheet>
bool Count(const Sheet& sheet, int mission, int value, int mode) {
    SeasonMissions& missions = Whole();
    // Creates the record first, because AddSeasonMissionDataValue refuses a mission that has none.
    // A mission without a row in this season then counts nothing.
    missions.CheckSeasonMissionData(mission);
    const typename Sheet::Param* row = RowOf(SeasonRows(sheet), mission);
    return row && missions.AddSeasonMissionDataValue(mission, value, row->maxValue, mode);
}

// The all-clear mission's target is every other mission of the season.
template <class Sheet>
bool Claim(const Sheet& sheet, int mission, int allClear, bool reward, const typename Sheet::Param*& paid) {
    SeasonMissions& missions = Whole();
    missions.CheckSeasonMissionData(mission);
    auto rows = SeasonRows(sheet);
    paid = RowOf(rows, mission);
    // The all-clear row is itself among the season's rows, hence the minus one: ten rows give a
    // target of 9 claimed missions. For a mission without a row, paid stays null, which is why
    // callers test it before paying.
    int maxValue = mission == allClear ? int(rows.size()) - 1 : paid ? paid->maxValue : 0;
    return missions.CanRewardSeasonMissionData(mission, allClear, maxValue, reward);
}

} // namespace

void SeasonMissions::CheckSeasonMissionData(int index) {
    std::vector<int>& record = Store()[index];
    // Pads a short record with zeros and keeps what it already holds.
    if (record.size() < 2) record.resize(2, 0);
}

SeasonMissions::Record SeasonMissions::SeasonMissionData(int index) const {
    auto it = Store().find(index);
    // A record with fewer than two values is treated like a missing one, so callers can read both
    // positions.
    if (it != Store().end() && it->second.size() >= 2) return it->second;
    return {0, 0};
}

bool SeasonMissions::AddSeasonMissionDataValue(int index, int addValue, int maxValue, int mode) {
    auto it = Store().find(index);
    if (it == Store().end() || it->second.size() < 2) return false;
    std::vector<int>& record = it->second;
    // A claimed or full mission is left alone, which also spares the save.
    if (record[Claimed] != 0 || record[Progress] >= maxValue) return false;
    // With progress 48, an added 5 and a maximum of 50, the result is 50 and the surplus is
    // dropped.
    record[Progress] = std::min(record[Progress] + addValue, maxValue);
    Whole().SaveSeasonMissionData();
    // Reached once per filling, since the test above turns away further additions to a full
    // counter.
    if (record[Progress] == maxValue && FlowPort::Current().IsStageScene()) {
        if (mode == SeasonMode || mode == ChapterMode) SeasonHudPort::Current().SetSeasonEventDot(true);
        if (mode == EventPassMode) SeasonHudPort::Current().CheckEventPassDotMark();
    }
    return true;
}

// Counts claimed missions, not merely filled ones, so the all-clear mission opens only after the
// others have been collected. The all-clear record is left out of its own count.
int SeasonMissions::GetClearSeasonMissionDataCount(int eventAllClearIndex) const {
    int count = 0;
    for (const auto& [index, record] : Store())
        if (index != eventAllClearIndex && !record.empty() && record[Claimed] > 0) ++count;
    return count;
}

bool SeasonMissions::CanRewardSeasonMissionData(int index, int eventAllClearIndex, int maxValue,
                                                bool reward) {
    auto it = Store().find(index);
    if (it == Store().end() || it->second.size() < 2) return false;
    std::vector<int>& record = it->second;
    if (record[Claimed] != 0) return false;
    // The all-clear mission ignores its own stored progress and is measured by the claims of the
    // others.
    int value = index == eventAllClearIndex ? GetClearSeasonMissionDataCount(index) : record[Progress];
    if (value < maxValue) return false;
    // With reward false the call only asks whether a claim is possible and changes nothing. With
    // reward true the claim is marked and saved before the caller pays, so a second call is
    // refused.
    if (reward) {
        record[Claimed] = 1;
        Whole().SaveSeasonMissionData();
    }
    return true;
}

void SeasonMissions::ResetSeasonMission(bool forceReset) {
    bool chapterRuns = Whole().IsSeasonEventActive() && Season()._type == SeasonEvents::ChapterSeason;
    if (!forceReset && chapterRuns) return;
    // Claims and progress go together, so missions can be filled and claimed afresh.
    Store().clear();
    Whole().SaveSeasonMissionData();
}

// Looks only at the season record; unlike IsSeasonEventActive it does not ask for the minimum
// number of cats.
bool SeasonMissions::CheckEventMissionShop() const {
    return Season()._isActive && Season()._type == SeasonEvents::MissionSeason;
}

bool SeasonMissions::AddSeasonMissionValue(defSeasonMissionIndex mission, int value) {
    if (!CheckEventMissionShop()) return false;
    return Count(AssetManager::Instance().asset_seasonMission, int(mission), value, SeasonMode);
}

bool SeasonMissions::SeasonMissionLevelUp(int mission, bool reward) {
    if (!CheckEventMissionShop()) return false;
    const Entity_SeasonMission::Param* row = nullptr;
    // Claim fills row through its reference parameter, and the payment below takes type and value
    // from it.
    bool ok = Claim(AssetManager::Instance().asset_seasonMission, mission, SeasonAllClear, reward, row);
    if (ok && reward && row) Whole().GetReward(row->rewardType, row->rewardValue, true, "", false, false);
    return ok;
}

// Returns zeros while another kind of season is active, as the same number means another mission
// there: 6 is Snail in a mission season but CaptureMission in an event-work season.
SeasonMissions::Record SeasonMissions::GetSeasonMissionData(int index) const {
    return CheckEventMissionShop() ? SeasonMissionData(index) : Record{0, 0};
}

int SeasonMissions::GetClearSeasonMissionCount() const {
    return CheckEventMissionShop() ? GetClearSeasonMissionDataCount(SeasonAllClear) : 0;
}

bool SeasonMissions::CheckEventPassMission() const {
    return Season()._isActive && Season()._type == SeasonEvents::EventWorkSeason;
}

bool SeasonMissions::AddEventPassMissionValue(EventPassMissionType mission, int value) {
    if (!CheckEventPassMission()) return false;
    return Count(AssetManager::Instance().asset_EventPassMission, int(mission), value, EventPassMode);
}

bool SeasonMissions::EventPassMissionLevelUp(int mission, bool reward) {
    if (!CheckEventPassMission()) return false;
    const Entity_EventPassMission::Param* row = nullptr;
    bool ok = Claim(AssetManager::Instance().asset_EventPassMission, mission, PassAllClear, reward, row);
    // Pays in pass points instead of an item; the points go into the balance of the season pass.
    if (ok && reward && row) Whole().AddEventPass_Point(row->rewardPoint);
    return ok;
}

SeasonMissions::Record SeasonMissions::GetEventPassMissionData(int index) const {
    return CheckEventPassMission() ? SeasonMissionData(index) : Record{0, 0};
}

// Needs the all-clear number of this kind, 13, where a mission season uses 9; the wrong one would
// count the all-clear mission as one of the others.
int SeasonMissions::GetClearEventPassMissionCount() const {
    return CheckEventPassMission() ? GetClearSeasonMissionDataCount(PassAllClear) : 0;
}

void SeasonMissions::CountRunningSeasonMission(int chapterMission, int passMission, int seasonMission) {
    if (!Whole().IsSeasonEventActive()) return;
    // A season has one type, so at most one of the branches below acts. If both passMission and
    // seasonMission are 7, an event-work season counts only the first.
    int type = Season()._type;
    if (type == SeasonEvents::ChapterSeason && chapterMission != None)
        Whole().AddChapterMissionValue(ChapterMissionType(chapterMission), 1);
    if (type == SeasonEvents::EventWorkSeason && passMission != None)
        AddEventPassMissionValue(EventPassMissionType(passMission), 1);
    if (type == SeasonEvents::MissionSeason && seasonMission != None)
        AddSeasonMissionValue(defSeasonMissionIndex(seasonMission), 1);
}

} // namespace mb
