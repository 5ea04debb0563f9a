// The cat's room on the cat screen: floor and wall, the pieces where the cat saved them, sorted
// against the screen cat, and the saved list kept in step with what is shown.
#include "ui/cats/RoomView.h"
#include "cats/ScreenCatsFixture.h"
#include "collections/CatRoom.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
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
        camera = GameObject::Create("extra camera")->AddComponent<Camera>();
        // As the stage's focus view has it: the room's widgets lie round the cat's picture.
        camera->clear = int(Camera::Clear::Depth);
    }
    void Furnish(std::initializer_list<std::pair<int, Vec3>> pieces) {
        for (const auto& [index, at] : pieces)
            unit->_data->_furniture.push_back(RoomData{index, at, 0});
    }
    int Id(const GameObject* piece) const { return piece->GetComponent<ButtonHelper>()->id; }
    GameObject* Holder() const { return bodies().d_sampleBody->parent(); }
    GameObject* CatView() const { return view->catView.TryGet(); }
    // The cat screen's focus view on a cat, as the stage's HUD turns it on and off: the screen cat in
    // the room's world, seen through the camera among the room's pieces.
    void Focus(bool on, const std::shared_ptr<Unit>& cat) {
        RoomView::PlaceCat(on, *cat);
        view->SetFocusUnit(cat);
        view->ShowCatView(on ? camera : nullptr);
        if (on)
            view->ShowRoomOn();
        else
            view->ShowRoomOff();
    }

    RoomView* view = nullptr;
    std::shared_ptr<Unit> unit;
    Camera* camera = nullptr;
};

// Carpet and wall piece at the back, the bed behind the cat, the stool in front of it.
TEST_F(RoomViewTest, FloorWallAndPiecesAreSortedAgainstTheCat) {
    unit->_data->_room_floor = Floor;
    unit->_data->_room_wall = Wall;
    Furnish({{Small, {0.18f, -0.42f, 0}},
             {Bed, {-0.2f, -0.02f, 0}},
             {Carpet, {0, -0.3f, 0}},
             {WallPiece, {0.2f, 0.24f, 0}}});
    Focus(true, unit);
    GameObject& room = *view->room;
    ASSERT_EQ(room.childCount(), 6);
    const GameObject* small = view->GetFurnitureByNum(0);
    const GameObject* bed = view->GetFurnitureByNum(1);
    ASSERT_TRUE(small && bed);
    // The cat stands in the room's world on a layer of its own, and its view among the pieces.
    EXPECT_EQ(Holder()->parent(), nullptr);
    EXPECT_EQ(Holder()->layer(), RoomView::CatLayer);
    EXPECT_NEAR(bodies().d_sampleBody->position().y, RoomView::InWorld(RoomView::CatSpot).y, 1e-4f);
    ASSERT_TRUE(CatView() && CatView()->activeSelf());
    EXPECT_EQ(camera->cullingMask, 1 << RoomView::CatLayer);
    EXPECT_LT(bed->GetSiblingIndex(), CatView()->GetSiblingIndex()) << "the bed stands behind the cat";
    EXPECT_GT(small->GetSiblingIndex(), CatView()->GetSiblingIndex()) << "the stool stands in front";
    EXPECT_LT(view->GetFurnitureByNum(2)->GetSiblingIndex(), bed->GetSiblingIndex())
        << "the carpet lies under";
    EXPECT_LT(view->GetFurnitureByNum(3)->GetSiblingIndex(), bed->GetSiblingIndex())
        << "the wall piece hangs behind";
    GameObject* shell = room.GetChild(0);
    EXPECT_TRUE(shell->GetChild(RoomView::FloorChild)->GetComponent<TextureWidget>()->texture());
    EXPECT_TRUE(shell->GetChild(RoomView::WallChild)->GetComponent<TextureWidget>()->texture());
    Frames(10);
    Picture("room.png");

    // Closed, the cat is parked and the room hides.
    Focus(false, unit);
    EXPECT_FALSE(room.activeSelf());
    EXPECT_FALSE(CatView()->activeSelf());
    EXPECT_EQ(Holder()->localScale(), Vec3(1));
}

// An entry whose row is gone is dropped from the record, and the pieces after it are numbered by
// their new place in the list, so an edit of the last piece reaches its own entry.
TEST_F(RoomViewTest, DroppedEntriesRenumberThePiecesAfterThem) {
    Furnish({{Bed, {-0.2f, -0.02f, 0}},
             {NoSuchRow, {0, 0, 0}},
             {Small, {0.1f, -0.4f, 9}},
             {Carpet, {0, -0.3f, -9.7f}}});
    Focus(true, unit);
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
    EXPECT_LT(added->GetSiblingIndex(), CatView()->GetSiblingIndex());
}

// Two cats with the same piece: the second showing reuses the copy made for the first.
TEST_F(RoomViewTest, ASecondCatReusesThePieces) {
    Furnish({{Bed, {-0.2f, -0.02f, 0}}});
    Focus(true, unit);
    const GameObject* first = view->GetFurnitureByNum(0);
    std::shared_ptr<Unit> other = factory->SetUnit(Record(Ginger, 2));
    other->_data->_furniture.push_back(RoomData{Bed, {0.2f, -0.02f, 0}, 1});
    Focus(true, other);
    EXPECT_EQ(view->GetFurnitureByNum(0), first);
    EXPECT_EQ(view->room->childCount(), 3) << "shell, cat and one bed";
}

// A free-standing piece's depth is measured from the height the screen cat's body stands at: a
// kitten stands higher than a cat, so a new piece stands nearer behind it.
TEST_F(RoomViewTest, ANewPiecesDepthFollowsTheHeightOfTheCatInTheRoom) {
    const Entity_Furniture::Param& bed = *AssetManager::Instance().asset_furniture.list.Find(Bed);
    Focus(true, unit);
    EXPECT_FLOAT_EQ(view->ModelY(), RoomView::CatSpot.y);
    const float behindTheCat = view->PutFurniture(bed, -1)->localPosition().z;
    EXPECT_FLOAT_EQ(behindTheCat, CatRoom::FreeDepth(0, RoomView::CatSpot.y));

    std::shared_ptr<Unit> kitten = factory->SetUnit(Record(Ginger, UnitData::KittyId));
    Focus(true, kitten);
    const float kittenY = bodies().d_sampleBody->position().y - RoomView::WorldOrigin.y;
    EXPECT_GT(kittenY, RoomView::CatSpot.y + 0.01f);
    EXPECT_FLOAT_EQ(view->ModelY(), kittenY);
    EXPECT_FLOAT_EQ(view->PutFurniture(bed, -1)->localPosition().z, CatRoom::FreeDepth(0, kittenY));
    EXPECT_LT(CatRoom::FreeDepth(0, kittenY), behindTheCat);
}

// A vase set down on the bed's area is drawn just in front of the bed however high it stands; one
// on the bare floor takes the depth of its height.
TEST_F(RoomViewTest, ATableTopPieceIsLaidInFrontOfThePieceItStandsOn) {
    Furnish({{Bed, {-0.2f, -0.02f, 0}}, {Vase, {-0.18f, 0.01f, 0}}, {Vase, {0.2f, -0.3f, 0}}});
    Focus(true, unit);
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
    Focus(true, unit);
    view->SetCloseUp(true, true);
    GameObject& room = *view->room;
    const float foot = -RoomView::Height / 2;
    EXPECT_GT(room.localScale().x, 1.2f);
    EXPECT_NEAR(room.localPosition().y + room.localScale().y * foot, foot, 0.01f);
    // The camera frames the cat as the room is drawn round it, in a view that keeps its place.
    const Vec3 cat = view->CatToCanvas(Holder()->position());
    const Vec3 tapped = view->PointerToWorld(Canvas::CanvasToScreen(Vec2(cat.x, cat.y)));
    EXPECT_NEAR(tapped.x, RoomView::CatSpot.x, 0.002f);
    EXPECT_NEAR(tapped.y, RoomView::CatSpot.y, 0.002f);
    const Rect seen = CatView()->GetComponent<Widget>()->WorldBounds();
    const Rect frame = room.GetChild(0)->GetChild(0)->GetComponent<Widget>()->WorldBounds();
    EXPECT_NEAR(seen.width, frame.width / room.localScale().x, 0.01f);
    EXPECT_NEAR(seen.height, frame.height / room.localScale().y, 0.01f);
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
