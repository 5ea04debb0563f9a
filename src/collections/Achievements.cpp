/*
 * Counts progress towards levelled targets and pays the reward of each level claimed. A record is
 * a pair in the player's saved data: the claimed level, then the running progress. IsAddableType
 * splits the indices: event counters grow through AddAchieveValue, while SetAchieveValue measures
 * the others from the player's state. Both compare the progress with the current level's target
 * and have the quest port check its board once it is reached. Claiming is a separate step in
 * AchieveLevelUp, which tests the target again.
 */
#include "collections/Achievements.h"

#include "collections/QuestPort.h"
#include "economy/FlowPort.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "state/DataManager.h"

#include <cmath>
#include <set>

namespace mb {
namespace {

constexpr int LastCounted = defAchieveIndex::TowerProp_Kinds;
constexpr size_t Level = 0, Progress = 1;
constexpr int64_t FrogBeforeTenth = 9;

// This is the live map of the game data, so indexing it with [] creates an entry. Readers use find
// instead.
std::map<int, std::vector<int64_t>>& Store() {
    return DataManager::Instance().mGameData.achieveData;
}

const Entity_Quest::Param* RowAt(int index) {
    const auto& list = AssetManager::Instance().asset_quest.list;
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : nullptr;
}

void Save(DataManager& dm) {
    dm.SaveAchieveData();
}

} // namespace

// The target grows with a power of the level, cut to a whole number. With maxValue 10, addFactor 5
// and subFactor 2, level 3 asks for 10 + 5 * 9 = 55.
int Achievements::GetQuestMaxValue(const Entity_Quest::Param& row, int64_t level) const {
    float power = std::pow(float(level), float(row.subFactor));
    return row.maxValue + row.addFactor * int(std::trunc(power));
}

// Growing to two entries keeps what is already stored and fills the rest with zero, so Level and
// Progress can be indexed afterwards.
void Achievements::CheckAndAddAchieveData(int index) {
    auto& record = Store()[index];
    if (record.size() < 2) record.resize(2, 0);
}

const Achievements::Record& Achievements::GetAchieveData(int index) const {
    auto it = Store().find(index);
    return it != Store().end() && it->second.size() >= 2 ? it->second : EmptyValue;
}

bool Achievements::AddAchieveValue(int index, int value) {
    if (index > LastCounted || !GameExtensions::IsAddableType(index)) return false;
    DataManager& dm = DataManager::Instance();
    CheckAndAddAchieveData(index);
    Record& record = Store()[index];
    // This must be tested before the value is added: a stored 9 means that the next frog is the
    // tenth.
    if (index == defAchieveIndex::Frog && record[Progress] == FrogBeforeTenth)
        QuestPort::Current().AppsFlyerFrog();
    // The recipe counter is rebuilt from the recipe list, less one for the value still to be
    // added. With 12 recipes and a value of 1 it goes to 11 and then to 12.
    if (index == defAchieveIndex::RecipeUnlock)
        record[Progress] = int64_t(dm.mGameData.ltRecipeData.size()) - 1;
    const Entity_Quest::Param* row = RowAt(index);
    if (!row || record[Level] >= row->maxLv) return false;
    record[Progress] += value;
    if (record[Progress] >= GetQuestMaxValue(*row, record[Level])) QuestPort::Current().CheckBoard(true);
    Save(dm);
    return true;
}

int64_t Achievements::MeasureState(int index) const {
    const GameData& game = DataManager::Instance().mGameData;
    int64_t sum = 0;
    switch (index) {
    case defAchieveIndex::CatTower_Floor:
        return int64_t(game.ltLayerData.size());
    case defAchieveIndex::CatTower_Expand:
        for (const auto& floor : game.ltLayerData)
            sum += floor->level_CellArea;
        return sum;
    case defAchieveIndex::CatTower_CatCount:
        for (const auto& floor : game.ltLayerData)
            sum += floor->level_CatCount;
        return sum;
    case defAchieveIndex::TowerProp_Kinds:
        return int64_t(game.ltPropData.size());
    case defAchieveIndex::Travel_DestCount: {
        // Each destination a stored photo was taken at counts once.
        std::set<int> places;
        for (const auto& photo : game.ltPhotoData)
            places.insert(photo->_travelDestination);
        return int64_t(places.size());
    }
    default:
        return 0;
    }
}

// A measurement below the stored progress is refused, so a shrinking count takes nothing away. An
// equal one passes and is saved again. Travel_DestCount lies above LastCounted and is let through
// by name.
bool Achievements::SetAchieveValue(int index) {
    if (GameExtensions::IsAddableType(index)) return false;
    if (index > LastCounted && index != defAchieveIndex::Travel_DestCount) return false;
    DataManager& dm = DataManager::Instance();
    CheckAndAddAchieveData(index);
    Record& record = Store()[index];
    int64_t value = MeasureState(index);
    const Entity_Quest::Param* row = RowAt(index);
    if (!row || value < record[Progress] || record[Level] >= row->maxLv) return false;
    record[Progress] = value;
    if (FlowPort::Current().IsStageScene() && record[Progress] >= GetQuestMaxValue(*row, record[Level]))
        QuestPort::Current().CheckBoard(true);
    Save(dm);
    return true;
}

// The level is raised and saved before the reward is given, so the same level can't be claimed
// twice. Progress isn't reset; it runs on towards the next, higher target.
bool Achievements::AchieveLevelUp(int index) {
    auto it = Store().find(index);
    const Entity_Quest::Param* row = RowAt(index);
    if (it == Store().end() || it->second.size() < 2 || !row) return false;
    Record& record = it->second;
    if (record[Level] >= row->maxLv || record[Progress] < GetQuestMaxValue(*row, record[Level])) return false;
    DataManager& dm = DataManager::Instance();
    ++record[Level];
    Save(dm);
    dm.GetReward(row->rewardType, row->rewardValue, true, "", false, false);
    return true;
}

// Progress is set to exactly the target of the given level, so that level can be claimed at once
// if it is below maxLv. An index without a record is left alone.
void Achievements::SetAchieveLevelForce(int index, int level) {
    auto it = Store().find(index);
    const Entity_Quest::Param* row = RowAt(index);
    if (it == Store().end() || it->second.size() < 2 || !row) return;
    it->second[Level] = level;
    it->second[Progress] = GetQuestMaxValue(*row, level);
    Save(DataManager::Instance());
}

// Every row may be passed in, because SetAchieveValue turns away the indices counted by events.
void Achievements::CheckAchievementData() {
    for (const Entity_Quest::Param* row : AssetManager::Instance().asset_quest.list)
        SetAchieveValue(row->index);
}

int Achievements::CheckAchieveAll() const {
    const auto& list = AssetManager::Instance().asset_quest.list;
    for (size_t i = 0; i < list.size(); ++i) {
        const Entity_Quest::Param* row = list[i];
        // A row with a base target of 0 would count as reached with no progress at all, so it is
        // passed over.
        if (row->maxValue == 0) continue;
        const Record& record = GetAchieveData(int(i));
        if (record[Progress] >= GetQuestMaxValue(*row, record[Level]) && record[Level] < row->maxLv)
            return int(i);
    }
    return -1;
}

} // namespace mb
