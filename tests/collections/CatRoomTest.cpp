// A cat's room as saved: coverings and pieces out of the stock and back, the 51-piece limit, the
// facing and the lock, and where a dragged piece may stand.
#include "collections/CatRoom.h"
#include "CollectionsFixture.h"
#include "collections/Furniture.h"

using namespace mb;
using namespace mb::test;

namespace {

// Two floors, a wall and a rug (type 3) of the fixture sheet.
constexpr int FloorA = 7, FloorB = 8, Wall = 9, Rug = 11;
// Slots choose which list CatRoom::List returns and how Place treats the record: 0 and 1 replace a
// covering, 2 adds a piece.
constexpr int FloorSlot = 0, WallSlot = 1, PieceSlot = 2;

class CatRoomTest : public CollectionsTest {
protected:
    void SetUp() override {
        CollectionsTest::SetUp();
        cat = dm().AddUnitData(0, -1, false);
    }
    static void Stock(int index, int count) { dm().AddFurniture(CatRoom::Row(index), false, count); }
    // A missing record counts as 0, so the checks hold whether a used-up record is removed or kept
    // at zero.
    static int Count(int index) {
        for (const auto& record : game().ltFurniture)
            if (record->_assetIndex == index) return record->_count;
        return 0;
    }
    // Looks the record up in the present stock and gives null if the slot does not list it. The
    // tests ask again before each Place, since placing and giving back change the stock.
    static std::shared_ptr<FurnitureData> Record(int slot, int index) {
        for (const auto& record : CatRoom::List(slot))
            if (record->_assetIndex == index) return record;
        return nullptr;
    }
    std::shared_ptr<UnitData> cat;
};

TEST_F(CatRoomTest, CoveringsComeOutOfTheStockAndTheOldOneGoesBackButNeverTheDefault) {
    Stock(FloorA, 1);
    Stock(FloorB, 1);
    Stock(Wall, 1);
    EXPECT_EQ(CatRoom::Place(*cat, WallSlot, Record(WallSlot, Wall)), CatRoom::Outcome::Covering);
    EXPECT_EQ(cat->_room_wall, Wall);
    EXPECT_EQ(Count(Wall), 0) << "the default wall is not given back";
    // FloorA goes from 1 in stock to 0 when laid, and back to 1 when FloorB replaces it.
    EXPECT_EQ(CatRoom::Place(*cat, FloorSlot, Record(FloorSlot, FloorA)), CatRoom::Outcome::Covering);
    EXPECT_EQ(CatRoom::Place(*cat, FloorSlot, Record(FloorSlot, FloorB)), CatRoom::Outcome::Covering);
    EXPECT_EQ(Count(FloorA), 1) << "the floor replaced goes back";
    EXPECT_TRUE(CatRoom::TakeOffWall(*cat));
    EXPECT_EQ(cat->_room_wall, CatRoom::DefaultWall);
    EXPECT_EQ(Count(Wall), 1);
    EXPECT_FALSE(CatRoom::TakeOffWall(*cat)) << "the default has nothing to give back";
    EXPECT_EQ(CatRoom::Place(*cat, FloorSlot, Record(FloorSlot, FloorA)), CatRoom::Outcome::Covering);
    EXPECT_EQ(Count(FloorB), 1);
}

TEST_F(CatRoomTest, ARoomTakesFiftyOnePiecesAndTakingOneBackRenumbersTheRest) {
    Stock(Rug, 60);
    for (int i = 0; i < CatRoom::MaxPieces; ++i)
        ASSERT_EQ(CatRoom::Place(*cat, PieceSlot, Record(PieceSlot, Rug)), CatRoom::Outcome::Piece) << i;
    EXPECT_EQ(CatRoom::Place(*cat, PieceSlot, Record(PieceSlot, Rug)), CatRoom::Outcome::Full);
    EXPECT_EQ(Count(Rug), 60 - CatRoom::MaxPieces) << "a full room takes nothing from the stock";
    // Cuts the room down directly, so the 46 pieces dropped do not return to the stock, which
    // stays at 60 - 51 = 9.
    cat->_furniture.resize(5);
    // The facing serves as a label here, to show which pieces remain after one is taken out.
    for (int i = 0; i < 5; ++i)
        cat->_furniture[size_t(i)]._dir = i;
    ASSERT_TRUE(CatRoom::TakeBack(*cat, 2));
    std::vector<int> dirs;
    for (const RoomData& piece : cat->_furniture)
        dirs.push_back(piece._dir);
    EXPECT_EQ(dirs, (std::vector<int>{0, 1, 3, 4}));
    // Ids are positions: after piece 2 left, the other four became 0 to 3, so id 4 is gone.
    EXPECT_FALSE(CatRoom::TakeBack(*cat, 4)) << "no piece has that id now";
    CatRoom::TakeAllBack(*cat);
    EXPECT_TRUE(cat->_furniture.empty());
    // One rug came back from TakeBack and four from TakeAllBack: 9 + 5 = 14.
    EXPECT_EQ(Count(Rug), 60 - CatRoom::MaxPieces + 5);
}

// One number holds both states: the facing is 0 or 1, and the lock adds 100. Locking turns 0 into
// 100, mirroring makes it 101, unlocking leaves 1, and mirroring again gives 0. Code that needs
// the direction must use Facing, not _dir.
TEST_F(CatRoomTest, MirroringKeepsTheLockAndTheLockKeepsTheFacing) {
    RoomData piece;
    CatRoom::ToggleLock(piece);
    EXPECT_EQ(piece._dir, 100);
    CatRoom::Mirror(piece);
    EXPECT_EQ(piece._dir, 101);
    EXPECT_TRUE(CatRoom::IsLocked(piece));
    EXPECT_EQ(CatRoom::Facing(piece), 1);
    CatRoom::ToggleLock(piece);
    EXPECT_EQ(piece._dir, 1);
    CatRoom::Mirror(piece);
    EXPECT_EQ(piece._dir, 0);
}

TEST_F(CatRoomTest, ADraggedPieceKeepsToTheBandOfItsType) {
    struct Case {
        int type;
        Vec3 wanted;
        Vec3 at;
    };
    // Type 4 is held within 0.35 to either side and between -0.13 and 0.4 in height, with a depth
    // of 1 - y: 0.4 gives 0.6 and -0.13 gives 1.13. Type 3 at height 0 comes down to -0.13 with
    // depth 1. Type 5 rises from -0.6 to -0.5, and its depth uses the -0.26 handed to Clamp: (-0.5
    // + 0.26 + 0.01) * 3 = -0.69.
    const Case cases[] = {
        {4, {0.5f, 0.5f, 0}, {0.35f, 0.4f, 0.6f}},
        {4, {-0.5f, -0.2f, 0}, {-0.35f, -0.13f, 1.13f}},
        {3, {0, 0, 0}, {0, -0.13f, 1}},
        {5, {0.1f, -0.6f, 0}, {0.1f, -0.5f, (-0.5f + 0.26f + 0.01f) * 3}},
    };
    for (const Case& c : cases) {
        const Vec3 at = CatRoom::Clamp(c.type, c.wanted, -0.26f);
        EXPECT_NEAR(at.x, c.at.x, 1e-5f) << c.type;
        EXPECT_NEAR(at.y, c.at.y, 1e-5f) << c.type;
        EXPECT_NEAR(at.z, c.at.z, 1e-5f) << c.type;
    }
}

} // namespace
