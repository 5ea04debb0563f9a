/*
 * Reads and changes the saved tower through DataManager's own lists, so there is no second copy to
 * keep in step. Growth works in pairs: an AppendState method judges whether a floor, a larger room
 * or more cats can be had, and the matching Append method asks it again before it changes
 * anything. Floors count from 1, and the rules for a higher floor look at the one beneath it.
 * Payment is not handled here.
 */
#include "tower/Tower_UserData.h"

#include "foundation/AssetManager.h"
#include "state/DataManager.h"
#include "tower/TowerExtensions.h"

#include <algorithm>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

// Every entry is dereferenced without a test, so the placed lists must hold no null.
int CountOf(const Tower_UserData::Placed& list, int assetIndex) {
    return int(std::count_if(list.begin(), list.end(),
                             [&](const auto& info) { return info->AssetIndex == assetIndex; }));
}

// Levels count from 0, so a sheet with 5 rows of this type ends at level 4.
int LastLevel(int type) {
    return AssetManager::Instance().asset_TowerInfo.GetLength(type) - 1;
}

} // namespace

void Tower_UserData::SetModule(Tower_Manager* manager, Tower_DB* db) {
    Manager = manager;
    DB = db;
}

// The const covers this object only: callers get the saved list itself and can alter it, but an
// alteration made that way is not stored by this class.
std::vector<std::shared_ptr<LayerData>>& Tower_UserData::LayerDatas() const {
    return Game().ltLayerData;
}
std::vector<std::shared_ptr<PropData>>& Tower_UserData::HavePropDatas() const {
    return Game().ltPropData;
}
Tower_UserData::Placed& Tower_UserData::Furniture_floor_Slot() const {
    return Game().ltArrageFloorData;
}
Tower_UserData::Placed& Tower_UserData::Furniture_carpet_Slot() const {
    return Game().ltArrageCarpetData;
}
Tower_UserData::Placed& Tower_UserData::LeftFurniture_wall_Slot() const {
    return Game().ltArrageLeftWallData;
}
Tower_UserData::Placed& Tower_UserData::RightFurniture_wall_Slot() const {
    return Game().ltArrageRightWallData;
}

Tower_UserData::Placed* Tower_UserData::PlaneSlot(GridCoord coord) const {
    switch (coord) {
    case GridCoord::Floor:
        return &Furniture_floor_Slot();
    case GridCoord::Carpet:
        return &Furniture_carpet_Slot();
    case GridCoord::LeftWall:
        return &LeftFurniture_wall_Slot();
    case GridCoord::RightWall:
        return &RightFurniture_wall_Slot();
    default:
        return nullptr;
    }
}

void Tower_UserData::AddPropData(int assetIndex, int count) {
    DataManager::Instance().AddPropData(assetIndex, count, true);
}

void Tower_UserData::AddObjectInfo(const std::shared_ptr<ObjectInfo>& info) {
    DataManager::Instance().AddObjectInfo(info);
}

void Tower_UserData::RemoveObjectInfo(const std::shared_ptr<ObjectInfo>& info) {
    DataManager::Instance().RemoveObjectInfo(info);
}

std::vector<GridCoord> Tower_UserData::RemoveAllObjectInfo(int layerIndex) {
    return DataManager::Instance().RemoveAllObjectInfo(layerIndex);
}

int Tower_UserData::GetArrangeCount(int assetIndex) const {
    // An index without a row in the prop sheet counts as not in use.
    const Entity_TowerProp::Param* row = AssetManager::Instance().asset_TowerProp.list.Find(assetIndex);
    if (!row) return 0;
    // These kinds are set as one index per floor and not as placed objects, so the four lists
    // cannot answer for them.
    if (row->type == PropType::Floor || row->type == PropType::Wallpaper || row->type == PropType::Background)
        return DataManager::Instance().InterioerCount(row);
    switch (TowerExtensions::ToDefaultGridCoord(row)) {
    case GridCoord::LeftWall:
    case GridCoord::RightWall:
        // A wall piece may hang on either side whatever its default plane, so both lists count: 2
        // on the left and 1 on the right give 3.
        return CountOf(LeftFurniture_wall_Slot(), assetIndex) +
               CountOf(RightFurniture_wall_Slot(), assetIndex);
    case GridCoord::Carpet:
        return CountOf(Furniture_carpet_Slot(), assetIndex);
    case GridCoord::Floor:
        return CountOf(Furniture_floor_Slot(), assetIndex);
    default:
        return 0;
    }
}

bool Tower_UserData::CanArrangement(int assetIndex) const {
    std::shared_ptr<PropData> held = DataManager::Instance().GetPropData(assetIndex);
    // With 3 owned, 2 in use leaves one to place and 3 in use leaves none. A prop without a stock
    // record is refused before the count.
    return held && GetArrangeCount(assetIndex) < held->haveCount;
}

std::shared_ptr<LayerData> Tower_UserData::GetLayerData(int floor) const {
    return DataManager::Instance().GetLayerData(floor);
}

AppendState Tower_UserData::AppendState_Layer(int floor) const {
    // Floors are built from the bottom up. With floors 1 and 2 built, 2 is Complete, 3 is Enable
    // and 4 is Invaild; floor 1 needs nothing beneath it.
    if (floor < 1 || (floor != 1 && !GetLayerData(floor - 1))) return AppendState::Invaild;
    return GetLayerData(floor) ? AppendState::Complete : AppendState::Enable;
}

AppendState Tower_UserData::AppendState_Cell(int floor) const {
    std::shared_ptr<LayerData> layer = GetLayerData(floor);
    if (!layer) return AppendState::Invaild;
    // Tested before the floor below, so a room at the last level reads Complete and not Invaild.
    if (layer->level_CellArea >= LastLevel(CellAreaRow)) return AppendState::Complete;
    if (floor < 2) return AppendState::Enable;
    // A room never grows wider than the one beneath it.
    std::shared_ptr<LayerData> below = GetLayerData(floor - 1);
    // With floor 1 at level 2 and floor 2 at level 1, floor 2 may grow once; then both are at 2
    // and it must wait until floor 1 grows.
    return below && layer->level_CellArea < below->level_CellArea ? AppendState::Enable
                                                                  : AppendState::Invaild;
}

AppendState Tower_UserData::AppendState_CatCount(int floor) const {
    std::shared_ptr<LayerData> layer = GetLayerData(floor);
    if (!layer) return AppendState::Invaild;
    if (layer->level_CatCount >= LastLevel(CatCountRow)) return AppendState::Complete;
    // Unlike the room size, the cat count is not held to the level of the floor below, which only
    // has to exist.
    return floor < 2 || GetLayerData(floor - 1) ? AppendState::Enable : AppendState::Invaild;
}

void Tower_UserData::Append_Layer(int floor) {
    if (AppendState_Layer(floor) == AppendState::Enable) DataManager::Instance().AddLayerData(floor);
}

void Tower_UserData::Append_Cell(int floor) {
    // Enable is answered only when the floor has a record, which is why the next line can use it
    // without a test.
    if (AppendState_Cell(floor) != AppendState::Enable) return;
    GetLayerData(floor)->level_CellArea += 1;
    DataManager& dm = DataManager::Instance();
    dm.SaveLayerData();
    dm.SetAchieveValue(ExpandAchieve);
}

void Tower_UserData::Append_CatCount(int floor) {
    if (AppendState_CatCount(floor) != AppendState::Enable) return;
    GetLayerData(floor)->level_CatCount += 1;
    DataManager& dm = DataManager::Instance();
    dm.SaveLayerData();
    dm.SetAchieveValue(CatCountAchieve);
}

// Does not ask whether the piece is in stock; a caller that cares has to check CanArrangement
// first. Other prop types return before the save.
void Tower_UserData::ChangeInteriorData(int floor, PropType type, int assetIndex) {
    std::shared_ptr<LayerData> layer = GetLayerData(floor);
    if (!layer) return;
    if (type == PropType::Floor)
        layer->floorIndex = assetIndex;
    else if (type == PropType::Wallpaper)
        layer->wallIndex = assetIndex;
    else if (type == PropType::Background)
        layer->bgIndex = assetIndex;
    else
        return;
    DataManager::Instance().SaveLayerData();
}

const std::vector<PropType>& Tower_UserData::SetDefaultInteriorData(int floor) {
    // Cleared before the floor is looked up, so a missing floor answers an empty list and not the
    // result of the previous call.
    changedPropTypes_.clear();
    std::shared_ptr<LayerData> layer = GetLayerData(floor);
    if (!layer) return changedPropTypes_;
    auto reset = [&](int& index, PropType type) {
        // Index 0 is the built-in look, so a kind already there is not reported. A background of
        // 0, floor of 12 and wallpaper of 7 answer floor and wallpaper.
        if (index == 0) return;
        index = 0;
        changedPropTypes_.push_back(type);
    };
    reset(layer->bgIndex, PropType::Background);
    reset(layer->floorIndex, PropType::Floor);
    reset(layer->wallIndex, PropType::Wallpaper);
    // One save covers all three kinds, and none is made when nothing changed.
    if (!changedPropTypes_.empty()) DataManager::Instance().SaveLayerData();
    return changedPropTypes_;
}

} // namespace mb
