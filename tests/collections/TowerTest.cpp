// The tower's props, placed furniture and floors.
#include "CollectionsFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

class Tower : public CollectionsTest {};

// Makes a new record at each call, so two results with the same floor and plane are still
// different objects.
std::shared_ptr<ObjectInfo> Placed(int floor, GridCoord coord) {
    auto info = std::make_shared<ObjectInfo>();
    info->Floor = floor;
    info->Coord = coord;
    return info;
}

TEST_F(Tower, PropsAreCountedAndTheirKindsMeasured) {
    // Adding none of a prop leaves no record behind.
    dm().AddPropData(1, 0, true);
    EXPECT_EQ(dm().GetPropData(1), nullptr);
    dm().AddPropData(1, 2, true);
    dm().AddPropData(3, 1, true);
    EXPECT_EQ(dm().GetPropData(1)->haveCount, 2);
    // Three pieces of two props count as 2: the achievement measures kinds, not pieces.
    EXPECT_EQ(dm().GetAchieveData(defAchieveIndex::TowerProp_Kinds)[1], 2);
    dm().RemovePropData(1, 1);
    EXPECT_EQ(dm().GetPropData(1)->haveCount, 1);
    // Taking 5 when 1 is left removes the record instead of leaving a negative count.
    dm().RemovePropData(1, 5);
    EXPECT_EQ(dm().GetPropData(1), nullptr);
    ExpectSlotMatchesMemory();
}

TEST_F(Tower, FurnitureLeavesAFloorByPlaneAndRecordsMatchByIdentity) {
    auto wall = Placed(2, GridCoord::LeftWall);
    dm().AddObjectInfo(wall);
    dm().AddObjectInfo(Placed(1, GridCoord::Floor));
    // This copy has its own address, so the stored wall stays. Clearing the floor does remove it,
    // and returns the planes that changed.
    dm().RemoveObjectInfo(Placed(2, GridCoord::LeftWall));
    EXPECT_EQ(game().ltArrageLeftWallData.size(), 1u) << "an equal copy is another record";
    EXPECT_TRUE(dm().RemoveAllObjectInfo(3).empty());
    EXPECT_EQ(dm().RemoveAllObjectInfo(2), (std::vector<GridCoord>{GridCoord::LeftWall}));
    EXPECT_EQ(game().ltArrageFloorData.size(), 1u);
    ExpectSlotMatchesMemory();
}

TEST_F(Tower, FloorsAreBuiltOnceAndCountTheirInteriors) {
    dm().AddLayerData(1);
    dm().AddLayerData(1);
    dm().AddLayerData(3);
    EXPECT_EQ(game().ltLayerData.size(), 2u);
    EXPECT_EQ(dm().GetAchieveData(defAchieveIndex::CatTower_Floor)[1], 2);
    // Written straight into the floors, past the manager, so SaveLayerData has to run before the
    // slot is compared.
    for (const auto& floor : game().ltLayerData)
        floor->wallIndex = 3;
    const auto& props = AssetManager::Instance().asset_TowerProp.list;
    EXPECT_EQ(dm().InterioerCount(props.Find(3)), 2);
    EXPECT_EQ(dm().InterioerCount(props.Find(1)), 0) << "floor furniture is no interior";
    dm().SaveLayerData();
    ExpectSlotMatchesMemory();
}

} // namespace
