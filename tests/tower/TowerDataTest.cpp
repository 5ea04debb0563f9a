// The tower's records and rules that need no room on screen: the cells a prop covers, and what
// may be bought when.
#include "../flow/FlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/GameExtensions.h"
#include "state/DataManager.h"
#include "tower/Tower_UserData.h"

namespace mb {
namespace {

// Props of the shipped sheet by their sizes.
constexpr int Chair = 7, Sofa = 8, Shelf = 6, Picture = 14, Rug = 20;

using Cells = std::vector<Vector2Int>;

// Leaves Floor at its default, since cells and edges are worked out without it; a test that places
// the record in a tower sets Floor itself.
ObjectInfo Record(GridCoord plane, Vector2Int cell, int prop, int rotation) {
    ObjectInfo info;
    info.Coord = plane;
    info.RoundPos = cell;
    info.AssetIndex = prop;
    info.Rotation = rotation;
    return info;
}

class TowerDataTest : public FlowFixture {};

TEST_F(TowerDataTest, CoveredCellsFollowTheTurnOnTheFloorAndNotOnAWall) {
    constexpr int R = ObjectInfo::RotRight, L = ObjectInfo::RotLeft;
    struct Case {
        GridCoord plane;
        Vector2Int anchor;
        int prop, rotation;
        Cells cells;
    };
    // The cells are compared as vectors, so their order counts too: x runs in the outer loop and y
    // in the inner one, as in the rug's (2,2), (2,3), (3,2), (3,3).
    const Case cases[] = {
        // Two cells along x as modelled, along y when turned.
        {GridCoord::Floor, {5, 5}, Sofa, R, {{5, 5}, {6, 5}}},
        {GridCoord::Floor, {5, 5}, Sofa, L, {{5, 5}, {5, 6}}},
        // A square prop's anchor is its far corner, one cell in from the low corner.
        {GridCoord::Carpet, {3, 3}, Rug, R, {{2, 2}, {2, 3}, {3, 2}, {3, 3}}},
        // On a wall: along the wall and up from the anchor, whatever the turn.
        {GridCoord::LeftWall, {5, 0}, Picture, L, {{5, 0}, {5, 1}, {6, 0}, {6, 1}}},
        {GridCoord::RightWall, {5, 0}, Picture, R, {{5, 0}, {5, 1}, {6, 0}, {6, 1}}},
        {GridCoord::Invalid, {1, 1}, Chair, R, {}},
    };
    for (const Case& c : cases) {
        const ObjectInfo info = Record(c.plane, c.anchor, c.prop, c.rotation);
        EXPECT_EQ(info.ArrangementRange(), c.cells) << "prop " << c.prop << " on plane " << int(c.plane);
    }
}

TEST_F(TowerDataTest, TheWorkingRecordForgetsTheLastPropsFootprint) {
    // The same working record serves the next prop: a new prop on the same cell and turn, or the
    // same prop on another plane, must not keep the old footprint.
    ObjectInfo info = Record(GridCoord::Carpet, {3, 3}, Rug, ObjectInfo::RotRight);
    // This call matters beyond its check: it makes the record work out the rug's four cells, (2,2)
    // to (3,3), so that there is an old footprint to forget.
    ASSERT_EQ(info.ArrangementRange().size(), 4u);
    // Prop and plane change while the cell stays (3,3). A chair covers its anchor alone, so any of
    // the rug's other three cells showing up would be left over from before.
    info.AssetIndex = Chair;
    info.Coord = GridCoord::Floor;
    EXPECT_EQ(info.ArrangementRange(), (Cells{{3, 3}}));
    // Only the prop changes here, with plane, cell and turn kept, so a footprint remembered by
    // those three alone would still be the chair's single cell.
    info.AssetIndex = Sofa;
    EXPECT_EQ(info.ArrangementRange(), (Cells{{3, 3}, {4, 3}}));
    info.Coord = GridCoord::LeftWall;
    EXPECT_EQ(info.ArrangementRange(), (Cells{{3, 3}, {4, 3}})) << "a sofa is one row high on a wall";
}

TEST_F(TowerDataTest, FloorCellsTakenAndEdgesPinned) {
    struct Case {
        GridCoord plane;
        int prop, rotation, floorCount, edgeMode;
    };
    // FloorCount is not the number of cells covered: the rug covers four and counts 0, and on the
    // walls the shelf counts 2 but the picture 0. The edge mode follows the turn of the sofa: 2
    // when it lies along x, 1 when it lies along y, and 0 for the one-cell chair.
    const Case cases[] = {
        {GridCoord::Floor, Sofa, ObjectInfo::RotRight, 2, 2},
        {GridCoord::Floor, Sofa, ObjectInfo::RotLeft, 2, 1},
        {GridCoord::Floor, Chair, ObjectInfo::RotRight, 1, 0},
        {GridCoord::Carpet, Rug, ObjectInfo::RotRight, 0, 0},
        {GridCoord::RightWall, Shelf, ObjectInfo::RotRight, 2, 0},
        {GridCoord::LeftWall, Picture, ObjectInfo::RotLeft, 0, 0},
    };
    for (const Case& c : cases) {
        const ObjectInfo info = Record(c.plane, {2, 2}, c.prop, c.rotation);
        EXPECT_EQ(info.FloorCount(), c.floorCount) << "prop " << c.prop;
        EXPECT_EQ(info.ForceEdgeMode(), c.edgeMode) << "prop " << c.prop;
    }
    // The sheet has no prop 999. Such a record must answer with a null asset and no cells, so
    // callers have to check Asset() before using it.
    ObjectInfo nameless = Record(GridCoord::Floor, {0, 0}, 999, ObjectInfo::RotRight);
    EXPECT_EQ(nameless.Asset(), nullptr);
    EXPECT_TRUE(nameless.ArrangementRange().empty());
}

TEST_F(TowerDataTest, FloorsRoomsAndBedsAreBoughtInOrder) {
    DataManager& dm = DataManager::Instance();
    dm.ResetAllData();
    Tower_UserData tower;
    EXPECT_EQ(tower.AppendState_Layer(0), AppendState::Invaild);
    EXPECT_EQ(tower.AppendState_Layer(1), AppendState::Enable);
    EXPECT_EQ(tower.AppendState_Layer(2), AppendState::Invaild) << "no floor 2 before floor 1";
    // With no floor 1 yet there is no room to widen either.
    EXPECT_EQ(tower.AppendState_Cell(1), AppendState::Invaild);
    tower.Append_Layer(1);
    tower.Append_Layer(2);
    EXPECT_EQ(tower.AppendState_Layer(1), AppendState::Complete);
    EXPECT_EQ(tower.AppendState_Layer(2), AppendState::Complete);
    EXPECT_EQ(tower.AppendState_Layer(3), AppendState::Enable);

    // A room never grows wider than the one beneath it.
    EXPECT_EQ(tower.AppendState_Cell(2), AppendState::Invaild);
    // Asks Append_Cell for what the state has just forbidden: the method must refuse by itself and
    // leave the level at 0, not rely on its caller having looked first.
    tower.Append_Cell(2);
    EXPECT_EQ(tower.GetLayerData(2)->level_CellArea, 0) << "refused";
    // The levels of floors 1 and 2 go from 0/0 to 1/0, which lets floor 2 grow, then to 1/1, where
    // it is level with the room beneath and must wait again, and last to 2/1, where floor 1 has
    // reached its largest size.
    tower.Append_Cell(1);
    EXPECT_EQ(tower.AppendState_Cell(2), AppendState::Enable);
    tower.Append_Cell(2);
    EXPECT_EQ(tower.AppendState_Cell(2), AppendState::Invaild);
    tower.Append_Cell(1);
    EXPECT_EQ(tower.GetLayerData(1)->level_CellArea, 2);
    EXPECT_EQ(tower.AppendState_Cell(1), AppendState::Complete) << "the sheet's rooms have three sizes";
    // Three widenings went through, two on floor 1 and one on floor 2. The refused one must not
    // count towards the achievement.
    EXPECT_EQ(dm.GetAchieveData(Tower_UserData::ExpandAchieve)[1], 3);

    tower.Append_CatCount(2);
    tower.Append_CatCount(2);
    EXPECT_EQ(tower.GetLayerData(2)->level_CatCount, 2);
    EXPECT_EQ(tower.AppendState_CatCount(2), AppendState::Complete);
}

TEST_F(TowerDataTest, StockLeftAndInteriorReset) {
    DataManager& dm = DataManager::Instance();
    dm.ResetAllData();
    // Floor 1 needs its record before the interior calls below, which read and change it.
    dm.AddLayerData(1);
    Tower_UserData tower;
    EXPECT_FALSE(tower.CanArrangement(Chair)) << "never bought";
    dm.AddPropData(Chair, 1, true);
    EXPECT_TRUE(tower.CanArrangement(Chair));
    // What may be placed is the stock less what already stands in the tower: 1 - 1 = 0 with this
    // chair down, and 1 again once the same record is removed.
    auto placed = std::make_shared<ObjectInfo>(Record(GridCoord::Floor, {1, 1}, Chair, ObjectInfo::RotRight));
    placed->Floor = 1;
    tower.AddObjectInfo(placed);
    EXPECT_FALSE(tower.CanArrangement(Chair)) << "the only chair stands on floor 1";
    tower.RemoveObjectInfo(placed);
    EXPECT_TRUE(tower.CanArrangement(Chair));

    // The result lists the kinds that had to be put back, so a floor that still has its default
    // interior gives an empty list.
    EXPECT_TRUE(tower.SetDefaultInteriorData(1).empty());
    tower.ChangeInteriorData(1, PropType::Floor, 2);
    tower.ChangeInteriorData(1, PropType::Background, 24);
    // The floor was changed first and the background second, yet Background is expected first: the
    // list has an order of its own, not that of the changes.
    EXPECT_EQ(tower.SetDefaultInteriorData(1),
              (std::vector<PropType>{PropType::Background, PropType::Floor}));
    EXPECT_EQ(tower.GetLayerData(1)->floorIndex, 0);
    EXPECT_TRUE(tower.SetDefaultInteriorData(7).empty()) << "a floor never built";
}

TEST_F(TowerDataTest, ATowerScreensTitleShowsItsSubtitlesWordsAlone) {
    GameObject* block = GameObject::Create("title");
    Label* title = GameObject::Create("main", block)->AddComponent<Label>();
    Label* subtitle = GameObject::Create("sub", block)->AddComponent<Label>();
    title->key = "title_catTower";
    subtitle->key = "hud_catTower";
    // Works on the labels named main and sub under the block. Their keys must end up empty along
    // with the new words, so that the text no longer hangs on a localization key.
    GameExtensions::SetCatTowerTitleDravellVersion(block);
    EXPECT_EQ(title->Text(), "Tower");
    EXPECT_EQ(subtitle->Text(), "");
    EXPECT_TRUE(title->key.empty() && subtitle->key.empty());
    // These two calls have no expectation; they only have to return. The first passes no block at
    // all, the second the title's own object, which has no main or sub beneath it.
    GameExtensions::SetCatTowerTitleDravellVersion(nullptr);
    GameExtensions::SetCatTowerTitleDravellVersion(title->gameObject().parent()->GetChild(0));
}

} // namespace
} // namespace mb
