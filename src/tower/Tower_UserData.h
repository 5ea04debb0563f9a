#pragma once
#include "state/records/LayerData.h"
#include "state/records/ObjectInfo.h"
#include "state/records/PropData.h"
#include "tower/TowerTypes.h"

#include <memory>
#include <vector>

namespace mb {

class Tower_DB;
class Tower_Manager;

// The tower's view of the saved tower: the floors, the stock of props and the four lists of placed
// props, with the rules of buying floors, larger rooms and more cats. It keeps no copy: every list
// is the saved one, and every change is stored at once under its own key.
class Tower_UserData {
public:
    // The kinds of row of the tower-info sheet.
    static constexpr int CellAreaRow = 1, CatCountRow = 2, FloorRow = 3;
    // The achievements the tower raises.
    static constexpr int FloorAchieve = 17, ExpandAchieve = 18, CatCountAchieve = 19;

    Tower_Manager* Manager = nullptr;
    Tower_DB* DB = nullptr;
    void SetModule(Tower_Manager* manager, Tower_DB* db);

    using Placed = std::vector<std::shared_ptr<ObjectInfo>>;
    std::vector<std::shared_ptr<LayerData>>& LayerDatas() const;
    std::vector<std::shared_ptr<PropData>>& HavePropDatas() const;
    Placed& Furniture_floor_Slot() const;
    Placed& Furniture_carpet_Slot() const;
    Placed& LeftFurniture_wall_Slot() const;
    Placed& RightFurniture_wall_Slot() const;
    // The saved list of a plane; none for other values.
    Placed* PlaneSlot(GridCoord coord) const;

    void AddPropData(int assetIndex, int count);
    void AddObjectInfo(const std::shared_ptr<ObjectInfo>& info);
    void RemoveObjectInfo(const std::shared_ptr<ObjectInfo>& info);
    // The planes of that floor that lost props: floor, carpet, left wall, right wall.
    std::vector<GridCoord> RemoveAllObjectInfo(int layerIndex);
    // A piece is left in storage.
    bool CanArrangement(int assetIndex) const;
    // Pieces in use on every floor: placed ones, or for a floor, wallpaper or background the
    // floors that show it.
    int GetArrangeCount(int assetIndex) const;
    std::shared_ptr<LayerData> GetLayerData(int floor) const;

    AppendState AppendState_Layer(int floor) const;
    AppendState AppendState_Cell(int floor) const;
    AppendState AppendState_CatCount(int floor) const;
    void Append_Layer(int floor);
    void Append_Cell(int floor);
    void Append_CatCount(int floor);

    void ChangeInteriorData(int floor, PropType type, int assetIndex);
    // Puts the floor's floor, wallpaper and background back to the built-in ones; answers the kinds
    // that changed (background, floor, wallpaper), valid until the next call.
    const std::vector<PropType>& SetDefaultInteriorData(int floor);

private:
    std::vector<PropType> changedPropTypes_;
};

} // namespace mb
