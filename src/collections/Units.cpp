/*
 * Creates, finds, prunes and re-rolls the saved cats and kittens. The two kinds live in separate
 * lists and share one index range, split at UnitData::KittyId, so an index alone tells which list
 * to search. New records take their index from a cached number that is dropped once the record is
 * in its list. Changes to a cat's skills are followed by a rebuild of the ability table, and
 * changes to its body end in AfterNewBody, which clears the equipment and saves.
 */
#include "collections/Units.h"

#include "collections/UnitBodyPort.h"
#include "economy/FlowPort.h"
#include "economy/Unit.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/Ids.h"
#include "foundation/RandomHelpers.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

DataManager& Whole() {
    return DataManager::Instance();
}

using UnitList = std::vector<std::shared_ptr<UnitData>>;

// The first free number: the count of records, or one above the highest once the count is taken.
int NextFreeNumber(const UnitList& list, int base) {
    auto taken = [&](int n) {
        return std::any_of(list.begin(), list.end(), [&](const auto& u) { return u->_index == base + n; });
    };
    // Numbers 0, 1 and 3 make a count of 3, which is taken, so the result is 4. Numbers 0 and 5
    // make a count of 2, which is free and is used. One above the highest can't be taken, so the
    // loop body runs at most once.
    int n = int(list.size());
    while (taken(n)) {
        int highest = 0;
        for (const auto& u : list)
            highest = std::max(highest, u->_index - base);
        n = highest + 1;
    }
    return n;
}

std::shared_ptr<UnitData> FindByIndex(const UnitList& list, int index) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& u) { return u->_index == index; });
    return it != list.end() ? *it : nullptr;
}

std::shared_ptr<UnitData> NewRecord(int type, int workId, int index) {
    auto record = std::make_shared<UnitData>();
    record->_workId = workId;
    record->_type = type;
    record->_index = index;
    record->_room_floor = DEFINE::BaseFloor;
    record->_room_wall = DEFINE::BaseWall;
    return record;
}

// The first cat's one skill: the main skill of the first kitchen, at this level.
constexpr int FirstSkillType = 101;
constexpr int FirstSkillSubIndex = 1;
constexpr int FirstSkillLevel = 2;

// A cat of the cat storage or of a kitchen or ingredient table stays; any other place holds none.
bool CanHoldCat(const Entity_Work::Param& row) {
    if (row.type == defWorkType::Cook || row.type == defWorkType::Material) return true;
    return row.type == defWorkType::Premium && row.index == defWorkIndex::UnitStorage;
}

} // namespace

int Units::MaxUnitIndex() {
    // -1 means not yet counted. The cached number stays free when cats are dropped from the list,
    // so only adding a cat has to clear it.
    if (_maxUnitIndex == -1) _maxUnitIndex = NextFreeNumber(Whole().mGameData.ltUnitData, 0);
    return _maxUnitIndex;
}

int Units::MaxKittyIndex() {
    if (_maxKittyIndex == -1)
        _maxKittyIndex = NextFreeNumber(Whole().mGameData.ltKittyData, UnitData::KittyId);
    return _maxKittyIndex;
}

std::shared_ptr<UnitData> Units::AddUnitData(int type, int workId, bool firstUnit) {
    DataManager& dm = Whole();
    // The index is fixed before the record joins the list; the record must not count itself as
    // taken.
    auto record = NewRecord(type, workId, MaxUnitIndex());
    if (firstUnit) {
        record->_skill.Clear();
        for (const Entity_Ability::Param* row : AssetManager::Instance().asset_ability.list)
            if (row->type == FirstSkillType && row->subIndex == FirstSkillSubIndex) {
                // Only the first matching row is used, so the first cat starts with exactly one
                // skill, keyed by the row's index.
                record->_skill[row->index] = FirstSkillLevel;
                break;
            }
    } else {
        dm.ResetSkill(*record);
    }
    dm.mGameData.ltUnitData.push_back(record);
    // The skills were drawn before the cat was in the list: its support skill counts only now.
    dm.UpdateAbilityAll();
    RecordBodyType(type);
    dm.SaveUnitData();
    // Cleared only after the push, so that the next count sees this cat; otherwise the next one
    // would get the same index.
    _maxUnitIndex = -1;
    return record;
}

std::shared_ptr<UnitData> Units::AddKittyData(int type, int workId) {
    DataManager& dm = Whole();
    // Kitten numbers count from 0 and are shifted into the kitten range here: number 3 is stored
    // as KittyId + 3.
    auto record = NewRecord(type, workId, UnitData::KittyId + MaxKittyIndex());
    dm.mGameData.ltKittyData.push_back(record);
    dm.SaveKittyData();
    _maxKittyIndex = -1;
    return record;
}

std::shared_ptr<UnitData> Units::GetUnitData(int index) const {
    // The last index a cat can have is KittyId - 1; a kitten's index gives null here even if such
    // a record exists.
    if (index > UnitData::KittyId - 1) return nullptr;
    return FindByIndex(Whole().mGameData.ltUnitData, index);
}

std::shared_ptr<UnitData> Units::GetKittyData(int index) const {
    if (index < UnitData::KittyId) return nullptr;
    return FindByIndex(Whole().mGameData.ltKittyData, index);
}

int Units::GetRandomBodyType(int restrictValue) const {
    const EventData& season = Whole().mGameData.seasonEvent;
    // -1 matches no event type, so outside a season only rows of event type 0 are candidates. Rows
    // with a negative type are never drawn.
    int event = season._isActive ? season._index : -1;
    std::vector<int> candidates;
    for (const Entity_CatType::Param* row : AssetManager::Instance().asset_catType.list)
        if (row->eventType == 0 || (row->eventType > 0 && row->eventType == event))
            candidates.push_back(row->index);
    if (candidates.empty()) return 0;
    int count = int(candidates.size());
    int b = RandomHelpers::GetRandom(count);
    // With candidates 1, 2 and 5 and 5 restricted, drawing position 2 wraps round to position 0
    // and gives 1. A lone candidate wraps onto itself and is returned even when restricted.
    if (restrictValue >= 0 && candidates[size_t(b)] == restrictValue) b = (b + 1) % count;
    return candidates[size_t(b)];
}

void Units::CheckUnitData() {
    DataManager& dm = Whole();
    AssetManager& assets = AssetManager::Instance();
    std::erase_if(dm.mGameData.ltUnitData, [&](const std::shared_ptr<UnitData>& cat) {
        auto work = dm.FindWorkDataById(cat->_workId);
        // A cat whose work record is gone has no place to stand in and is dropped.
        if (!work) return true;
        const Entity_Work::Param* row = assets.asset_work.list.Find(work->_assetIndex);
        // A work of no known row keeps its cat: the row may come back with the next sheets.
        return row && !CanHoldCat(*row);
    });
    dm.SaveUnitData();
}

void Units::RecordBodyType(int type) {
    DataManager& dm = Whole();
    dm.CheckCollection(0, type, 0);
    dm.CheckPictureBook(PictureBookType::CatType, true);
}

void Units::AfterNewBody(Unit& unit) {
    // The port leaves the saved slots alone, so they are zeroed here. The new type must already be
    // in the record, because the body is built for it and the save below stores it.
    UnitBodyPort::Current().UnEquipAndRefreshBody(unit);
    std::fill(unit._data->_equipSlot.begin(), unit._data->_equipSlot.end(), 0);
    Whole().SaveUnitData();
    FlowPort::Current().CloudSaveNextFrame();
}

void Units::ChangeNewUnit(Unit& unit) {
    DataManager& dm = Whole();
    UnitData& data = *unit._data;
    // Passing the present type as the restricted one keeps the draw from simply handing the same
    // body back while there are others to choose from.
    data._type = GetRandomBodyType(data._type);
    RecordBodyType(data._type);
    dm.ResetSkill(data);
    // A support skill lost in the re-roll must leave the table as well as a new one join it.
    dm.UpdateAbilityAll();
    // Worked out last, after both the cat's own skills and the shared ability table are up to
    // date.
    dm.CalculateUnitSkill(unit);
    AfterNewBody(unit);
}

void Units::ChangeNewLook(Unit& unit, int type) {
    UnitData& data = *unit._data;
    if (type == -1) {
        data._type = GetRandomBodyType(data._type);
    } else {
        // Checked before anything is written, so an unknown type leaves body, equipment and save
        // as they were.
        if (!AssetManager::Instance().asset_catType.list.Find(type)) return;
        data._type = type;
    }
    RecordBodyType(data._type);
    AfterNewBody(unit);
}

} // namespace mb
