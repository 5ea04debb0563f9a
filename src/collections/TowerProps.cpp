/*
 * Keeps the tower's props, their placement and its floors in the game data. Owned props are
 * records with a count per prop, placed objects sit in one list per plane, and each floor has a
 * layer record with its floor, wall and background. Methods that change a list save that list, and
 * adding props or floors also updates achievements. Owning and placing are separate here: placing
 * an object does not change a prop's count.
 */
#include "collections/TowerProps.h"

#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

constexpr GridCoord Planes[] = {GridCoord::Floor, GridCoord::Carpet, GridCoord::LeftWall,
                                GridCoord::RightWall};

} // namespace

// A prop has at most one record through this method: a known id raises its count, a new one gets a
// record. With `needSave` false the caller has to save the props itself, but the achievement and
// picture book are updated either way.
void TowerProps::AddPropData(int id, int count, bool needSave) {
    if (count <= 0) return;
    DataManager& dm = DataManager::Instance();
    if (auto record = GetPropData(id)) {
        record->haveCount += count;
    } else {
        auto added = std::make_shared<PropData>();
        added->assetIndex = id;
        added->haveCount = count;
        Game().ltPropData.push_back(added);
    }
    if (needSave) dm.SavePropData();
    dm.SetAchieveValue(defAchieveIndex::TowerProp_Kinds);
    dm.CheckPictureBook(PictureBookType::TowerProp, true);
}

// Returns the stored record itself, so changes made through it reach the game data; null when the
// prop is not owned.
std::shared_ptr<PropData> TowerProps::GetPropData(int id) const {
    for (const auto& record : Game().ltPropData)
        if (record->assetIndex == id) return record;
    return nullptr;
}

void TowerProps::RemovePropData(int id, int count) {
    auto record = GetPropData(id);
    if (count < 1 || !record) return;
    // A record is never left at 0. Of 5 held, removing 3 leaves 2, while removing 5 or 7 erases
    // the record.
    if (count < record->haveCount)
        record->haveCount -= count;
    else
        std::erase(Game().ltPropData, record);
    DataManager::Instance().SavePropData();
}

// The returned pointer leads to the live list; null for a coordinate that is not one of the four
// planes, which makes adding or removing such an object do nothing.
std::vector<std::shared_ptr<ObjectInfo>>* TowerProps::PlaneList(GridCoord coord) {
    switch (coord) {
    case GridCoord::Floor:
        return &Game().ltArrageFloorData;
    case GridCoord::Carpet:
        return &Game().ltArrageCarpetData;
    case GridCoord::LeftWall:
        return &Game().ltArrageLeftWallData;
    case GridCoord::RightWall:
        return &Game().ltArrageRightWallData;
    default:
        return nullptr;
    }
}

void TowerProps::AddObjectInfo(const std::shared_ptr<ObjectInfo>& info) {
    auto* list = info ? PlaneList(info->Coord) : nullptr;
    if (!list) return;
    list->push_back(info);
    DataManager::Instance().SaveArrageData(info->Coord);
}

void TowerProps::RemoveObjectInfo(const std::shared_ptr<ObjectInfo>& info) {
    auto* list = info ? PlaneList(info->Coord) : nullptr;
    if (!list) return;
    // Matches the same shared object, not an equal one: a copy with the same values would stay in
    // the list.
    std::erase(*list, info);
    DataManager::Instance().SaveArrageData(info->Coord);
}

// Clears one floor on all four planes and returns the planes that lost something, so the caller
// can refresh just those. The result refers to a member that the next call clears, so copy it to
// keep it longer.
const std::vector<GridCoord>& TowerProps::RemoveAllObjectInfo(int floor) {
    removeAllCoords.clear();
    for (GridCoord plane : Planes) {
        // Planes holds only coordinates that PlaneList knows, so the pointer is never null here.
        auto& list = *PlaneList(plane);
        // A plane with nothing on this floor is neither saved nor reported.
        if (std::erase_if(list, [&](const auto& info) { return info->Floor == floor; }) == 0) continue;
        DataManager::Instance().SaveArrageData(plane);
        removeAllCoords.push_back(plane);
    }
    return removeAllCoords;
}

std::shared_ptr<LayerData> TowerProps::GetLayerData(int floor) const {
    for (const auto& record : Game().ltLayerData)
        if (record->layer == floor) return record;
    return nullptr;
}

void TowerProps::AddLayerData(int floor) {
    // A floor already known keeps its record and its chosen interior.
    if (GetLayerData(floor)) return;
    auto added = std::make_shared<LayerData>();
    added->layer = floor;
    Game().ltLayerData.push_back(added);
    DataManager& dm = DataManager::Instance();
    dm.SaveLayerData();
    dm.SetAchieveValue(defAchieveIndex::CatTower_Floor);
}

// Counts the floors that currently show this interior. The prop's type picks which field of the
// layer record to compare, so one count serves all three kinds; a null row or any other type gives
// 0.
int TowerProps::InterioerCount(const Entity_TowerProp::Param* row) const {
    if (!row) return 0;
    int LayerData::* field = nullptr;
    if (row->type == PropType::Floor) field = &LayerData::floorIndex;
    if (row->type == PropType::Wallpaper) field = &LayerData::wallIndex;
    if (row->type == PropType::Background) field = &LayerData::bgIndex;
    if (!field) return 0;
    const auto& floors = Game().ltLayerData;
    return int(std::count_if(floors.begin(), floors.end(),
                             [&](const auto& f) { return (*f).*field == row->index; }));
}

} // namespace mb
