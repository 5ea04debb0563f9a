// The room on screen: cells and positions, which cells a prop may use, and the arranging of props
// from storage to the saved lists.
#include "TowerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tower/SpawnTower.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_PropsInfo.h"

#include <algorithm>

namespace mb {
namespace {

// Tests the room from its arithmetic up to its saved state. Tower_Stage turns cells into positions
// and back and holds a prop inside its plane; Tower_Props lists the cells that placed props close
// to a newcomer; the manager uses a piece from storage (Temp) or one already placed (Target) and
// follows it from choice to confirmation, cancelling or storing. Confirming changes both the
// records in UserData and the instances on show, so the tests look at both. A cell is 0.375 units
// wide, and cell n has its middle at (n + 0.5) times that.
constexpr int Chair = 7, Sofa = 8, Shelf = 6, Picture = 14, Rug = 20;
using Cells = std::vector<Vector2Int>;

bool Has(const Cells& cells, Vector2Int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

class TowerRoomTest : public TowerFixture {};

TEST_F(TowerRoomTest, TheFirstRoomIsEightCellsWithItsGroundAndGrid) {
    OpenTower();
    Tower_Stage& stage = manager->Stage;
    EXPECT_EQ(stage.EndFloorX, 8);
    EXPECT_EQ(stage.EndWallY, 6);
    ASSERT_EQ(manager->Grids.size(), 8u);
    EXPECT_EQ(manager->Grids[0].size(), 8u);
    // The cats' ground keeps 15 % from every side: 0.7 of the 3-unit floor.
    GameObject* ground = manager->StructRoot->parent()->Find(Tower_Stage::GroundName);
    ASSERT_NE(ground, nullptr);
    // Eight cells of 0.375 make the 3 units, and 0.7 of that is 2.1. Centred at 1.5, the ground
    // runs from 0.45 to 2.55.
    EXPECT_NEAR(ground->GetComponent<BoxCollider>()->size.x, 0.7f * 0.375f * 8, 1e-4f);
    EXPECT_NEAR(ground->localPosition().x, 1.5f, 1e-4f);
    // Floor and walls are one mesh each; the walls' two middle pieces carry a lamp each.
    GameObject* walls = manager->StructRoot->GetChild(2)->Find("base_wall");
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->GetComponent<MeshRenderer>()->lights().size(), 2u);
    ASSERT_NE(manager->StructRoot->GetChild(1)->Find("base_ground"), nullptr);
    // The groups under StructRoot are reached by their order: 0 for the edges, 1 for the floor, 2
    // for the walls. Adding a group before them breaks these lookups.
    GameObject* edge = manager->StructRoot->GetChild(0)->GetChild(0);
    EXPECT_NEAR(edge->localScale().x, 8.5f, 1e-4f);
    // The edge lies where the eighth cell ends, 8 times 0.375.
    EXPECT_NEAR(edge->position().z, 3.0f, 1e-4f);
    ASSERT_NE(SpawnTower::Instance(), nullptr);
}

TEST_F(TowerRoomTest, CellsAndPositionsOnEachPlane) {
    OpenTower();
    const Tower_Stage& stage = manager->Stage;
    // Positions are divided by the cell width and rounded down: 0.5625 is 1.5 cells and gives 1,
    // 0.1875 is half a cell and gives 0. The floor reads x and z, the wall layout below x and y.
    EXPECT_EQ(stage.RoundPos(GridCoord::Floor, {0.5625f, 0, 0.1875f}), Vector2Int(1, 0));
    EXPECT_EQ(stage.RoundPos(Vec3(0.1875f, 0.5625f, 0)), Vector2Int(0, 1)) << "a tile of the wall layout";
    // There and back again: the middle of a right wall cell has to give the same cell.
    EXPECT_EQ(stage.RoundPos(GridCoord::RightWall, stage.GamePosition(GridCoord::RightWall, 3, 2, 0, 1)),
              Vector2Int(3, 2));
    // The fourth argument pins an axis: 0 leaves the cell as it is, 1 takes the first cell as 0, 2
    // the second. Cell 4 still gives 4.5 times 0.375, which is 1.6875, while the pinned 3 gives
    // 0.1875, the middle of cell 0.
    EXPECT_EQ(stage.GamePosition(GridCoord::Floor, 3, 4, 1, 1), Vec3(0.1875f, 0, 1.6875f)) << "pinned to x 0";
    EXPECT_EQ(stage.GamePosition(GridCoord::LeftWall, 2, 3, 2, 1), Vec3(0.9375f, 0.1875f, 0))
        << "on the floor line";
    // A finger off the wall: the prop sits on the bottom row of the nearer wall, switching only
    // three cells nearer the other one.
    struct Case {
        Vector2Int floorCell;
        GridCoord wall;
        Vector2Int cell;
    };
    // The right wall runs along x 0 and the left wall along z 0. Cell {1, 5} is four cells nearer
    // the right wall, so the prop changes over and takes column 5; {2, 4} is only two nearer, so
    // it stays on the left wall at column 2.
    for (const Case& c :
         {Case{{1, 5}, GridCoord::RightWall, {5, 0}}, Case{{2, 4}, GridCoord::LeftWall, {2, 0}}}) {
        // The target goes in as the wall the prop is on now and comes out as the one chosen, so it
        // has to be set afresh for each case.
        GridCoord target = GridCoord::LeftWall;
        const Vec3 finger = stage.GamePosition(GridCoord::Floor, c.floorCell.x, c.floorCell.y, 0, 1);
        EXPECT_EQ(stage.GlobalPosToRoundPos(GridCoord::Floor, finger, target), c.cell);
        EXPECT_EQ(target, c.wall);
    }
    GridCoord floor = GridCoord::Floor;
    const Vec3 onRight = stage.GamePosition(GridCoord::RightWall, 4, 3, 0, 1);
    // From wall to floor the height is dropped: column 4 of the right wall becomes the floor cell
    // at x 0 and y 4, at the foot of that wall.
    EXPECT_EQ(stage.GlobalPosToRoundPos(GridCoord::RightWall, onRight, floor), Vector2Int(0, 4));
}

TEST_F(TowerRoomTest, ADraggedPropStaysInsideItsPlane) {
    OpenTower();
    Tower_Stage& stage = manager->Stage;
    ObjectInfo sofa;
    sofa.Coord = GridCoord::Floor;
    sofa.AssetIndex = Sofa;
    sofa.Rotation = ObjectInfo::RotRight;
    // With RotRight the sofa takes its anchor and the next cell along x. From 7 it would reach
    // into cell 8, so x comes back as 6; it is one cell deep, so y may stay at 7.
    EXPECT_EQ(stage.CheckEnablePos(sofa, {7, 7}), Vector2Int(6, 7));
    EXPECT_EQ(stage.CheckEnablePos(sofa, {-2, -1}), Vector2Int(0, 0));
    ObjectInfo rug = sofa;
    rug.Coord = GridCoord::Carpet;
    rug.AssetIndex = Rug;
    // The rug covers its anchor and the cells before it on both axes, so {1, 1} is the first place
    // where its near corner, {0, 0}, is still in the room.
    EXPECT_EQ(stage.CheckEnablePos(rug, {0, 0}), Vector2Int(1, 1)) << "its anchor is its far corner";
    ObjectInfo picture = sofa;
    picture.Coord = GridCoord::LeftWall;
    picture.AssetIndex = Picture;
    // The wall's rows are 0 to 5, so a piece two rows high can start no higher than row 4.
    EXPECT_EQ(stage.CheckEnablePos(picture, {7, 6}), Vector2Int(6, 4)) << "two cells wide and high, six rows";
}

TEST_F(TowerRoomTest, WallAndFloorPropsKeepEachOthersRoom) {
    OpenTower();
    Tower_Props& props = manager->Props;
    // A shelf standing a cell out of the left wall, on its second row.
    Put(GridCoord::LeftWall, {3, 1}, Shelf, ObjectInfo::RotLeft);
    // The second argument is the newcomer's height in rows. One row fills row 0 and passes under
    // the shelf on row 1; two rows reach the shelf, so the two floor cells below it are closed.
    EXPECT_TRUE(props.GetFloorExistField(GridCoord::Floor, 1, nullptr).empty()) << "a low prop fits under it";
    EXPECT_EQ(props.GetFloorExistField(GridCoord::Floor, 2, nullptr), (Cells{{3, 0}, {4, 0}}));

    // A shelf on the right wall by the corner blocks the left wall's first column for a deep prop.
    auto corner = Put(GridCoord::RightWall, {0, 2}, Shelf);
    // For walls the second argument is how far the newcomer stands out. The shelf on the right
    // wall's column 0 fills the corner at row 2, just where a prop one cell deep on the left
    // wall's column 0 would stand.
    EXPECT_TRUE(Has(props.GetWallExistField(GridCoord::LeftWall, 1, nullptr), {0, 2}));
    EXPECT_FALSE(Has(props.GetWallExistField(GridCoord::LeftWall, 0, nullptr), {0, 2}))
        << "a flat picture fits";
    // The record given last is left out of the count. Without that a piece being moved would be
    // blocked by the cells it is about to leave.
    EXPECT_FALSE(Has(props.GetWallExistField(GridCoord::LeftWall, 1, corner.get()), {0, 2}))
        << "the moved one";

    // A turned sofa against the right wall takes that wall's bottom row in front of it.
    Put(GridCoord::Floor, {0, 5}, Sofa, ObjectInfo::RotLeft);
    // With RotLeft the sofa runs along y from 5 to 6 at x 0, so it closes columns 5 and 6 of the
    // right wall's row 0. It is nowhere near the left wall, whose corner cell stays free below.
    const Cells& right = props.GetWallExistField(GridCoord::RightWall, 1, nullptr);
    EXPECT_TRUE(Has(right, {5, 0}) && Has(right, {6, 0}));
    EXPECT_FALSE(Has(props.GetWallExistField(GridCoord::LeftWall, 1, nullptr), {0, 0}));

    // Carpets and floor props never meet.
    Put(GridCoord::Carpet, {3, 3}, Rug);
    EXPECT_FALSE(Has(props.GetFloorExistField(GridCoord::Floor, 0, nullptr), {3, 3}));
    // The four cells are the rug's own two by two, from {2, 2} to {3, 3}. The sofa and the shelves
    // do not count against carpets.
    EXPECT_EQ(props.GetFloorExistField(GridCoord::Carpet, 0, nullptr).size(), 4u);
    // The addresses are compared, not the cells. A caller has to use or copy one answer before
    // asking for the next, which overwrites it.
    const Cells* first = &props.GetFloorExistField(GridCoord::Floor, 0, nullptr);
    EXPECT_EQ(first, &props.GetFloorExistField(GridCoord::Carpet, 0, nullptr)) << "one reused list";
}

TEST_F(TowerRoomTest, APropFromStorageIsPlacedTurnedAndRefusedWhereItOverlaps) {
    OpenTower();
    // Taking a piece out makes it the Temp piece and turns the arranging mode on. It enters the
    // saved list when ArrangementTemp succeeds, and that also clears the Temp piece and the mode.
    manager->ReadyArrangementProp(Chair);
    ASSERT_NE(manager->TempTrans(), nullptr);
    EXPECT_TRUE(manager->Control.arrangementMode);
    EXPECT_TRUE(manager->TileRoot->activeSelf()) << "the grid shows";
    manager->RefreshTempTrans({3, 3});
    ASSERT_TRUE(manager->ArrangementTemp());
    EXPECT_EQ(manager->TempTrans(), nullptr);
    EXPECT_FALSE(manager->Control.arrangementMode);
    ASSERT_EQ(manager->UserData.Furniture_floor_Slot().size(), 1u);
    EXPECT_EQ(manager->UserData.Furniture_floor_Slot()[0]->RoundPos, Vector2Int(3, 3));

    // A second chair on the same cell is refused and nothing is saved; turned and moved on, it fits.
    manager->ReadyArrangementProp(Chair);
    ASSERT_NE(manager->TempTrans(), nullptr);
    manager->RefreshTempTrans({3, 3});
    EXPECT_FALSE(manager->ArrangementTemp());
    // The same piece can be turned and moved on from here, without a second call to
    // ReadyArrangementProp.
    ASSERT_NE(manager->TempTrans(), nullptr) << "refused: the prop and its menu stay";
    EXPECT_EQ(manager->UserData.Furniture_floor_Slot().size(), 1u);
    manager->ChangeRotation(true);
    EXPECT_EQ(manager->TempTrans()->localScale(), Vec3(-1, 1, 1)) << "turned: mirrored";
    manager->RefreshTempTrans({4, 3});
    EXPECT_TRUE(manager->ArrangementTemp());
    EXPECT_EQ(manager->UserData.Furniture_floor_Slot().size(), 2u);
    EXPECT_EQ(manager->UserData.Furniture_floor_Slot()[1]->Rotation, ObjectInfo::RotLeft);
    // The saved list and the pieces on show have to grow together; the refused attempt added to
    // neither.
    EXPECT_EQ(manager->Props.Instances(GridCoord::Floor).size(), 2u);
}

TEST_F(TowerRoomTest, APieceBeingArrangedPulsesToItsTintAndBackUntilItIsPlaced) {
    OpenTower();
    manager->ReadyArrangementProp(Chair);
    ASSERT_NE(manager->TempTrans(), nullptr);
    Tower_PropsInfo* chair = manager->TempTrans()->GetComponent<Tower_PropsInfo>();
    ASSERT_NE(chair, nullptr);
    ASSERT_TRUE(chair->HasSelectLook());
    // The tint tells whether the piece may stand on its present cell, so it is settled before the
    // loop. The piece must not be moved while the loop runs, or the expected colour could change.
    const Color tint = manager->Stage.CanArrangement(*manager->TempInfo()) ? manager->DB->EnableArrange
                                                                           : manager->DB->DisableArrange;
    std::vector<MeshRenderer*> parts = chair->gameObject().GetComponentsInChildren<MeshRenderer>(true);
    ASSERT_FALSE(parts.empty());
    float most = 0, least = 1;
    // At 30 frames a second this is one whole period, so the share passes both its peak and its
    // turn.
    for (int frame = 0; frame < 30 * Tower_PropsInfo::PulsePeriod; ++frame) {
        Frames(1);
        most = std::max(most, chair->PulseShare());
        least = std::min(least, chair->PulseShare());
        // Away from the peak the colour is still a mix, so those frames count for the extremes
        // alone.
        if (chair->PulseShare() < 0.97f) continue;
        // At the height of the pulse every part is the whole tint, and so is its rim, as the
        // renderer reads them.
        for (MeshRenderer* part : parts) {
            const Material& look = *part->sharedMaterial();
            for (const char* name : {"_MainColor", "_RimColor"}) {
                const Color c = look.GetColor(name, Color::Clear());
                EXPECT_NEAR(c.r, tint.r, 0.02f) << name;
                EXPECT_NEAR(c.g, tint.g, 0.02f) << name;
                EXPECT_NEAR(c.b, tint.b, 0.02f) << name;
            }
            EXPECT_GT(look.GetFloat("_Rim", 0), 0.5f) << "the rim is drawn";
        }
    }
    // This also proves that the colour checks in the loop ran, since they are skipped below a
    // share of 0.97.
    EXPECT_GT(most, 0.97f) << "halfway through the full tint";
    EXPECT_LT(least, 0.05f) << "white at each turn";
    manager->RefreshTempTrans({3, 3});
    ASSERT_TRUE(manager->ArrangementTemp());
    Frames(10);
    for (Tower_PropsInfo* placed : manager->Props.GetAllTower_PropsInfo()) {
        EXPECT_FALSE(placed->HasSelectLook());
        EXPECT_EQ(placed->PulseShare(), 0) << "a placed piece no longer pulses";
        // A tinted material with its rim turned down would still have the property. Its absence
        // shows that the part has its former material again.
        for (MeshRenderer* part : placed->gameObject().GetComponentsInChildren<MeshRenderer>(true))
            EXPECT_FALSE(part->sharedMaterial()->HasProperty("_RimColor")) << "its own looks are back";
    }
}

// Cats walk round a floor piece's box at the height of their heads, wherever its template put it.
TEST_F(TowerRoomTest, AFloorPiecesNavigationBoxIsRaisedToTheCatsHeads) {
    OpenTower();
    for (int prop : {Chair, Sofa}) {
        Put(GridCoord::Floor, {prop == Chair ? 2 : 5, 2}, prop);
        Tower_PropsInfo* info = nullptr;
        // In the second round both pieces are in the room, so the one wanted is picked by its
        // index and not by its place in the list.
        for (Tower_PropsInfo* placed : manager->Props.GetAllTower_PropsInfo())
            if (placed->AssetIndex == prop) info = placed;
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->navMeshSourceTags.size(), 1u);
        GameObject& nav = info->navMeshSourceTags[0]->gameObject();
        // The height is measured from the piece's own origin, and the same 0.635 has to come out
        // for both, though their shapes differ.
        EXPECT_NEAR(nav.position().y - info->transform().position().y, 0.635f, 1e-3f) << prop;
    }
}

// The backdrop fills the camera's view at any zoom, its pattern repeating at one size on screen.
TEST_F(TowerRoomTest, TheBackdropFillsTheViewAndItsPatternKeepsItsSizeOnScreen) {
    OpenTower();
    SpriteRenderer* back = manager->MainCam_Bg.TryGet();
    ASSERT_NE(back, nullptr);
    Camera* camera = Camera::main();
    const Material& look = *back->GetComponent<MeshRenderer>()->sharedMaterial();
    const std::shared_ptr<Texture> pattern = look.GetTexture("_MainTex");
    ASSERT_TRUE(pattern);
    // The list is made before the loop changes the camera, so its first entry is the size the room
    // opened with.
    for (float size : {camera->orthographicSize, 3.5f, 7.0f}) {
        camera->orthographicSize = size;
        Frames(1);
        // The orthographic size is half the height of the view: 3.5 shows 7 units from bottom to
        // top.
        const float w = 2 * size * camera->aspect(), h = 2 * size;
        EXPECT_NEAR(back->width, w, 1e-3f);
        EXPECT_NEAR(back->height, h, 1e-3f);
        // The zoom has no part in the repeat across: a picture 540 wide repeats 1080 / 540 * 0.5,
        // once. Up and down the same count is multiplied by h / w, so a square picture stays
        // square; in a view twice as high as wide it repeats twice.
        EXPECT_NEAR(look.textureScale().x, 1080.0f / float(pattern->width()) * 0.5f, 1e-4f);
        EXPECT_NEAR(look.textureScale().y, h / w * 1080.0f / float(pattern->height()) * 0.5f, 1e-4f);
    }
}

TEST_F(TowerRoomTest, APictureChangesWallAndAMoveIsKeptOrUndone) {
    OpenTower();
    manager->ReadyArrangementProp(Picture);
    ASSERT_EQ(manager->TempInfo()->Coord, GridCoord::RightWall) << "its shop scale picks the right wall";
    manager->Change_WallSide(false);
    // The wall, the rotation and the parent have to change together; a piece with the old parent
    // would be placed in the other wall's space.
    EXPECT_EQ(manager->TempInfo()->Coord, GridCoord::LeftWall);
    EXPECT_EQ(manager->TempInfo()->Rotation, ObjectInfo::RotLeft);
    EXPECT_EQ(manager->TempTrans()->parent(), manager->LW_FurnitureRoot.TryGet());
    manager->RefreshTempTrans({2, 2});
    ASSERT_TRUE(manager->ArrangementTemp());
    ASSERT_EQ(manager->UserData.LeftFurniture_wall_Slot().size(), 1u);

    // Chosen, moved to the other wall and confirmed: its record changes list.
    manager->SetTargetTrans(GridCoord::LeftWall, {2, 2});
    ASSERT_NE(manager->TargetTrans(), nullptr);
    manager->TargetMoveMode();
    EXPECT_TRUE(manager->Control.moveMode);
    manager->Change_WallSide(true);
    manager->RefreshTargetTrans({4, 1});
    // OriginInfo is the record as it was before the move. Confirming needs it to find the entry to
    // take from the left wall's list, and cancelling to know where the piece goes back.
    ASSERT_TRUE(manager->Apply_ArrangementTarget(manager->OriginInfo()));
    EXPECT_TRUE(manager->UserData.LeftFurniture_wall_Slot().empty());
    ASSERT_EQ(manager->UserData.RightFurniture_wall_Slot().size(), 1u);
    EXPECT_EQ(manager->UserData.RightFurniture_wall_Slot()[0]->RoundPos, Vector2Int(4, 1));
    Frames(1);
    EXPECT_EQ(manager->Props.Instances(GridCoord::LeftWall).size(), 0u);
    EXPECT_EQ(manager->Props.Instances(GridCoord::RightWall).size(), 1u);

    // A move cancelled puts it back where it was saved.
    manager->SetTargetTrans(GridCoord::RightWall, {4, 1});
    manager->TargetMoveMode();
    manager->RefreshTargetTrans({0, 3});
    manager->Cancel_ArrangementTarget(manager->OriginInfo());
    // Moving shifts the model and leaves the saved record alone, so after cancelling the record is
    // unchanged and the model has to return to the middle of that cell.
    EXPECT_EQ(manager->UserData.RightFurniture_wall_Slot()[0]->RoundPos, Vector2Int(4, 1));
    EXPECT_EQ(manager->TargetTrans()->localPosition(),
              manager->Stage.GamePosition(GridCoord::RightWall, 4, 1, 0, 1));

    // Stored: the record goes, the piece is in storage again.
    manager->SetTargetTrans(GridCoord::RightWall, {4, 1});
    manager->StoreTarget(manager->OriginInfo());
    EXPECT_TRUE(manager->UserData.RightFurniture_wall_Slot().empty());
    EXPECT_EQ(manager->UserData.GetArrangeCount(Picture), 0);
}

TEST_F(TowerRoomTest, FloorsAndCatsRefuseWhatCannotBe) {
    OpenTower();
    // The refusals come first, while the room is still new. Floor 2 is refused here and accepted
    // at the end, once Append_Layer has built it.
    EXPECT_FALSE(manager->ChangeLayer(1)) << "already shown";
    EXPECT_FALSE(manager->ChangeLayer(2)) << "not built";
    EXPECT_FALSE(manager->In_CatTower(1, 4242)) << "no such cat: nothing moved";
    EXPECT_FALSE(manager->Out_CatTower(4242));
    DataManager& dm = DataManager::Instance();
    // Takes ten at a time until a payment is refused, so fewer than ten are left, too few for the
    // extension.
    while (dm.ConsumeMoney(4, -10, true)) {}
    EXPECT_FALSE(manager->Append_Cell(1)) << "no coins";
    // A refused extension must leave the floor's level as it was, not merely return false.
    EXPECT_EQ(manager->UserData.GetLayerData(1)->level_CellArea, 0);
    // This one sum pays for both the larger floor and the second floor below.
    dm.AddCoin(100000, true);
    ASSERT_TRUE(manager->Append_Cell(1));
    // The growth shows without a change of floor: the stage goes from 8 cells to 12, and the
    // controls' limit is renewed with it.
    EXPECT_EQ(manager->Stage.EndFloorX, 12);
    EXPECT_EQ(manager->Control.limitSize, 4.55f);
    ASSERT_TRUE(manager->Append_Layer(2));
    ASSERT_TRUE(manager->ChangeLayer(2));
    // The size belongs to each floor: the first has grown to 12, yet the second opens with 8.
    EXPECT_EQ(manager->Stage.EndFloorX, 8) << "a new floor starts small";
}

} // namespace
} // namespace mb
