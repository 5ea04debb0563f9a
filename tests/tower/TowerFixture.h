#pragma once
#include "../flow/FlowFixture.h"
#include "state/DataManager.h"
#include "tower/Tower_Manager.h"

#include <memory>

namespace mb {

// The tower opened on a fresh town with floor 1 built and some props in stock.
class TowerFixture : public FlowFixture {
protected:
    void OpenTower(std::initializer_list<std::pair<int, int>> stock = {
                       {7, 3}, {8, 2}, {14, 2}, {6, 2}, {20, 1}}) {
        DataManager& dm = DataManager::Instance();
        dm.ResetAllData();
        dm.AddLayerData(1);
        for (auto [prop, count] : stock)
            dm.AddPropData(prop, count, true);
        // The town is the one in memory, as when the tower is entered from the forest.
        dm.loadDataComplete = true;
        Enter("cattower");
        Frames(3);
        manager = Tower_Manager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    static std::shared_ptr<ObjectInfo> Placed(int floor, GridCoord plane, Vector2Int cell, int prop,
                                              int rotation = ObjectInfo::RotRight) {
        auto info = std::make_shared<ObjectInfo>();
        info->Floor = floor;
        info->Coord = plane;
        info->RoundPos = cell;
        info->AssetIndex = prop;
        info->Rotation = rotation;
        return info;
    }

    // Puts a record straight into the saved lists and shows it.
    std::shared_ptr<ObjectInfo> Put(GridCoord plane, Vector2Int cell, int prop,
                                    int rotation = ObjectInfo::RotRight) {
        auto info = Placed(1, plane, cell, prop, rotation);
        manager->UserData.AddObjectInfo(info);
        manager->Props.Remake(plane);
        return info;
    }

    Tower_Manager* manager = nullptr;
};

} // namespace mb
