// The cat's room on the cat screen: floor and wall, the pieces where the cat saved them, sorted
// against the screen cat, and the saved list kept in step with what is shown.
#include "ui/cats/RoomView.h"
#include "cats/ScreenCatsFixture.h"
#include "collections/CatRoom.h"
#include "engine/core/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/AssetManager.h"
#include "ui/framework/ButtonHelper.h"

namespace mb {
namespace {

constexpr int Ginger = 23;
// A floor, a wall, a carpet, a wall piece, a big piece and a small one, and a row that does not exist.
constexpr int Floor = 3, Wall = 9, Carpet = 14, WallPiece = 24, Bed = 18, Small = 30, NoSuchRow = 9999;
// A piece that stands on a table.
constexpr int Vase = 16;

class RoomViewTest : public ScreenCatsFixture {
protected:
    void SetUp() override {
        ScreenCatsFixture::SetUp();
        GameObject* screen = Templates::Instantiate("UI/Cats/RoomView");
        ASSERT_TRUE(screen);
        view = screen->GetComponent<RoomView>();
        unit = factory->SetUnit(Record(Ginger, 1));
    }
    void Furnish(std::initializer_list<std::pair<int, Vec3>> pieces) {
        for (const auto& [index, at] : pieces)
            unit->_data->_furniture.push_back(RoomData{index, at, 0});
    }
    int Id(const GameObject* piece) const { return piece->GetComponent<ButtonHelper>()->id; }
    GameObject* Holder() const { return bodies().d_sampleBody->parent(); }

    RoomView* view = nullptr;
    std::shared_ptr<Unit> unit;
};

// Carpet and wall piece at the back, the bed behind the cat, the stool in front of it.
TEST_F(RoomViewTest, FloorWallAndPiecesAreSortedAgainstTheCat) {
    unit->_data->_room_floor = Floor;
    unit->_data->_room_wall = Wall;
    Furnish({{Small, {0.18f, -0.42f, 0}},
             {Bed, {-0.2f, -0.02f, 0}},
             {Carpet, {0, -0.3f, 0}},
             {WallPiece, {0.2f, 0.24f, 0}}});
    view->FocusOn(true, unit);
    GameObject& room = *view->room;
    ASSERT_EQ(room.childCount(), 6);
    const GameObject* small = view->GetFurnitureByNum(0);
    const GameObject* bed = view->GetFurnitureByNum(1);
    ASSERT_TRUE(small && bed);
    EXPECT_EQ(Holder()->parent(), &room);
    EXPECT_LT(bed->GetSiblingIndex(), Holder()->GetSiblingIndex()) << "the bed stands behind the cat";
    EXPECT_GT(small->GetSiblingIndex(), Holder()->GetSiblingIndex()) << "the stool stands in front";
    EXPECT_LT(view->GetFurnitureByNum(2)->GetSiblingIndex(), bed->GetSiblingIndex())
        << "the carpet lies under";
    EXPECT_LT(view->GetFurnitureByNum(3)->GetSiblingIndex(), bed->GetSiblingIndex())
        << "the wall piece hangs behind";
    GameObject* shell = room.GetChild(0);
    EXPECT_TRUE(shell->GetChild(RoomView::FloorChild)->GetComponent<TextureWidget>()->texture());
    EXPECT_TRUE(shell->GetChild(RoomView::WallChild)->GetComponent<TextureWidget>()->texture());
    Frames(10);
    Picture("room.png");

    // Closed, the cat leaves the room and the room hides.
    view->FocusOn(false, unit);
    EXPECT_FALSE(room.activeSelf());
    EXPECT_EQ(Holder()->parent(), nullptr);
}

// An entry whose row is gone is dropped from the record, and the pieces after it are numbered by
// their new place in the list, so an edit of the last piece reaches its own entry.
TEST_F(RoomViewTest, DroppedEntriesRenumberThePiecesAfterThem) {
    Furnish({{Bed, {-0.2f, -0.02f, 0}},
             {NoSuchRow, {0, 0, 0}},
             {Small, {0.1f, -0.4f, 9}},
             {Carpet, {0, -0.3f, -9.7f}}});
    view->FocusOn(true, unit);
    const std::vector<RoomData>& kept = unit->_data->_furniture;
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1]._assetIndex, Small);
    GameObject* small = view->GetFurnitureByNum(1);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->localPosition().z, 0) << "a piece saved beyond the room's depth comes to 0";
    EXPECT_EQ(view->GetFurnitureByNum(2)->localPosition().z, -9.7f);
    EXPECT_FALSE(view->GetFurnitureByNum(3));
    // A new piece is numbered after the saved ones and stands behind the cat.
    GameObject* added = view->PutFurniture(*AssetManager::Instance().asset_furniture.list.Find(Bed), -1);
    ASSERT_TRUE(added);
    EXPECT_EQ(Id(added), 3);
    EXPECT_LT(added->GetSiblingIndex(), Holder()->GetSiblingIndex());
}

// Two cats with the same piece: the second showing reuses the copy made for the first.
TEST_F(RoomViewTest, ASecondCatReusesThePieces) {
    Furnish({{Bed, {-0.2f, -0.02f, 0}}});
    view->FocusOn(true, unit);
    const GameObject* first = view->GetFurnitureByNum(0);
    std::shared_ptr<Unit> other = factory->SetUnit(Record(Ginger, 2));
    other->_data->_furniture.push_back(RoomData{Bed, {0.2f, -0.02f, 0}, 1});
    view->FocusOn(true, other);
    EXPECT_EQ(view->GetFurnitureByNum(0), first);
    EXPECT_EQ(view->room->childCount(), 3) << "shell, cat and one bed";
}

// A free-standing piece's depth is measured from the height the screen cat's body stands at: a
// kitten stands higher than a cat, so a new piece stands nearer behind it.
TEST_F(RoomViewTest, ANewPiecesDepthFollowsTheHeightOfTheCatInTheRoom) {
    const Entity_Furniture::Param& bed = *AssetManager::Instance().asset_furniture.list.Find(Bed);
    view->FocusOn(true, unit);
    EXPECT_FLOAT_EQ(view->ModelY(), RoomView::CatSpot.y);
    const float behindTheCat = view->PutFurniture(bed, -1)->localPosition().z;
    EXPECT_FLOAT_EQ(behindTheCat, CatRoom::FreeDepth(0, RoomView::CatSpot.y));

    std::shared_ptr<Unit> kitten = factory->SetUnit(Record(Ginger, UnitData::KittyId));
    view->FocusOn(true, kitten);
    const float kittenY =
        RoomView::ToWorld(view->room->InverseTransformPoint(bodies().d_sampleBody->position())).y;
    EXPECT_GT(kittenY, RoomView::CatSpot.y + 0.01f);
    EXPECT_FLOAT_EQ(view->ModelY(), kittenY);
    EXPECT_FLOAT_EQ(view->PutFurniture(bed, -1)->localPosition().z, CatRoom::FreeDepth(0, kittenY));
    EXPECT_LT(CatRoom::FreeDepth(0, kittenY), behindTheCat);
}

// A vase set down on the bed's area is drawn just in front of the bed however high it stands; one
// on the bare floor takes the depth of its height.
TEST_F(RoomViewTest, ATableTopPieceIsLaidInFrontOfThePieceItStandsOn) {
    Furnish({{Bed, {-0.2f, -0.02f, 0}}, {Vase, {-0.18f, 0.01f, 0}}, {Vase, {0.2f, -0.3f, 0}}});
    view->FocusOn(true, unit);
    GameObject* bedPiece = view->GetFurnitureByNum(0);
    GameObject* onBed = view->GetFurnitureByNum(1);
    GameObject* onFloor = view->GetFurnitureByNum(2);
    ASSERT_TRUE(bedPiece && onBed && onFloor);
    const float modelY = view->ModelY();
    bedPiece->SetLocalPosition(
        {bedPiece->localPosition().x, bedPiece->localPosition().y, CatRoom::FreeDepth(-0.02f, modelY)});
    view->LayTableTops(modelY);
    EXPECT_FLOAT_EQ(onBed->localPosition().z, bedPiece->localPosition().z - 0.001f);
    EXPECT_GT(onBed->GetSiblingIndex(), bedPiece->GetSiblingIndex()) << "the vase shows on the bed";
    EXPECT_FLOAT_EQ(onFloor->localPosition().z, CatRoom::FreeDepth(-0.3f, modelY));
    // Where they stand is unchanged.
    EXPECT_NEAR(onBed->localPosition().y, 10, 1e-3f);
    EXPECT_NEAR(onFloor->localPosition().x, 200, 1e-3f);
}

// Close up, the room is drawn larger with its floor's front edge still at the foot of the view, and a
// tap still finds the room's point under the finger; the whole room comes back by degrees.
TEST_F(RoomViewTest, CloseUpKeepsTheFloorAtTheFootAndTapsOnTheirPoint) {
    view->FocusOn(true, unit);
    view->SetCloseUp(true, true);
    GameObject& room = *view->room;
    const float foot = -RoomView::Height / 2;
    EXPECT_GT(room.localScale().x, 1.2f);
    EXPECT_NEAR(room.localPosition().y + room.localScale().y * foot, foot, 0.01f);
    const Vec3 cat = Holder()->position();
    const Vec3 tapped = view->PointerToWorld(Canvas::CanvasToScreen(Vec2(cat.x, cat.y)));
    EXPECT_NEAR(tapped.x, RoomView::CatSpot.x, 0.002f);
    EXPECT_NEAR(tapped.y, RoomView::CatSpot.y, 0.002f);
    Picture("room-close.png");

    view->SetCloseUp(false, false);
    Frames(1);
    EXPECT_GT(view->Zoom(), 1.0f) << "it glides rather than jumps";
    Seconds(2);
    EXPECT_EQ(view->Zoom(), 1.0f);
    EXPECT_EQ(room.localPosition().y, 0.0f);
}

} // namespace
} // namespace mb
