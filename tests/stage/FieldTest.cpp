// The field read from its drawing, the pieces that close the ground off round it, and the floor of
// each cell.
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "foundation/Ids.h"
#include "foundation/sheets/Entity_WorkSkin.h"
#include "stage/FieldMap.h"
#include "stage/StageField.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"

#include <gtest/gtest.h>

namespace mb {
namespace {

TEST(FieldMap, CellsRunByColumnThenRowFromTheBottomLeftCentre) {
    // Odd sizes centre on the middle cell; even ones put one more cell below and left of zero.
    auto odd = FieldMap::Parse("#..\n.#.\n..#\n", "odd");
    ASSERT_TRUE(odd);
    EXPECT_EQ(*odd, (std::vector<Vector2Int>{{-1, 1}, {0, 0}, {1, -1}}));
    auto even = FieldMap::Parse("##\n#.\n", "even");
    ASSERT_TRUE(even);
    EXPECT_EQ(*even, (std::vector<Vector2Int>{{-1, -1}, {-1, 0}, {0, 0}}));
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST(FieldMap, RaggedOrUnknownDrawingsAreFaults) {
    for (const char* text : {"##\n#\n", "#x\n##\n", ""}) {
        Faults::Clear();
        EXPECT_FALSE(FieldMap::Parse(text, "bad")) << text;
        EXPECT_EQ(Faults::Count(), 1u) << text;
    }
    Faults::Clear();
}

std::vector<Vector2Int> Rectangle(int left, int bottom, int right, int top) {
    std::vector<Vector2Int> cells;
    for (int x = left; x <= right; ++x)
        for (int y = bottom; y <= top; ++y)
            cells.emplace_back(x, y);
    return cells;
}

TEST(StageField, EdgePiecesRoundARectangle) {
    const std::vector<Vector2Int> field = Rectangle(-1, -1, 1, 1);
    struct Case {
        Vector2Int outside;
        int piece, rotation;
    };
    // Along the top: the left end, the middle, the right end, all turned to face down onto the
    // field; then the corners and the middle of the other sides.
    const Case cases[] = {{{-1, 2}, 2, 2}, {{0, 2}, 0, 2}, {{1, 2}, 1, 2},  {{-2, 2}, 6, 1},
                          {{2, 2}, 6, 2},  {{2, 0}, 0, 3}, {{0, -2}, 0, 0}, {{-2, 0}, 0, 1}};
    for (const Case& c : cases) {
        std::optional<EdgePiece> piece = StageField::EdgePieceAt(c.outside, field);
        ASSERT_TRUE(piece) << c.outside.x << "," << c.outside.y;
        EXPECT_EQ(piece->piece, c.piece) << c.outside.x << "," << c.outside.y;
        EXPECT_EQ(piece->rotation, c.rotation) << c.outside.x << "," << c.outside.y;
    }
}

TEST(StageField, NotchesAndSpurs) {
    // An L: the cell in its notch has field on two sides and the corner between them.
    std::vector<Vector2Int> ell = {{0, 0}, {1, 0}, {0, 1}};
    std::optional<EdgePiece> notch = StageField::EdgePieceAt({1, 1}, ell);
    ASSERT_TRUE(notch);
    EXPECT_EQ(notch->piece, 3);
    // A one-cell spur: the cell past its tip sees a side and no corner, which no piece serves;
    // the cells diagonal to the tip still get their corner piece.
    std::vector<Vector2Int> spur = {{0, 0}, {0, 1}, {0, 2}};
    EXPECT_FALSE(StageField::EdgePieceAt({0, 3}, spur));
    ASSERT_TRUE(StageField::EdgePieceAt({1, 3}, spur));
    EXPECT_EQ(StageField::EdgePieceAt({1, 3}, spur)->piece, 6);
}

TEST(StageField, CellsAndWorldPoints) {
    EXPECT_EQ(StageField::CellOf(StageField::CellCentre({3, -2})), Vector2Int(3, -2));
    EXPECT_EQ(StageField::CellOf(Vec3(0.8f, 0, -0.7f)), Vector2Int(1, 0));
    EXPECT_TRUE(StageField::IsContinuousNumber(0, 3));
    EXPECT_TRUE(StageField::IsContinuousNumber(1, 2));
    EXPECT_FALSE(StageField::IsContinuousNumber(0, 2));
}

// A cell's floor: plain ground by the cell's parity, else the work's own floor, which a skin may
// replace; plain floors keep the cell's turn, and so does a festival square without its decor.
TEST(StageField, TheFloorUnderAWorkComesFromTheWorkAndItsSkin) {
    constexpr int PlainFloor = 1, FancyFloor = 9, SkinFloor = 12, OwnSkin = 5;
    WorkRegistry registry;
    auto add = [&](const Entity_Work::Param& row, Vector2Int cell, int skin) {
        auto work = std::make_shared<Work>();
        work->_asset = &row;
        work->_data = std::make_shared<WorkData>();
        work->_data->_assetIndex = row.index;
        work->_data->_pos = cell;
        work->_data->EquipedWorkSkin = skin;
        registry.works.push_back(work);
        return work;
    };
    Entity_Work::Param square, pot, oven;
    square.index = defWorkIndex::EventPlace;
    square.baseTile = FancyFloor;
    pot.index = 0;
    pot.baseTile = PlainFloor;
    pot.existWorkSkins = {0, OwnSkin};
    oven.index = 7;
    oven.baseTile = FancyFloor;
    Entity_WorkSkin::Param ownFloor;
    ownFloor.index = OwnSkin;
    ownFloor.BaseTile = SkinFloor;
    DataManager::Instance().mGameData.ownWorkSkins = {0, OwnSkin};
    add(square, {1, 1}, 0);
    add(pot, {2, 0}, OwnSkin)->_w_Skin_Asset = &ownFloor;
    add(oven, {0, 1}, 0);
    const struct {
        Vector2Int cell;
        std::pair<int, int> floor;
    } cases[] = {
        {{1, 0}, {1, 1}}, {{1, 1}, {FancyFloor, 3}}, {{2, 0}, {SkinFloor, 0}}, {{0, 1}, {FancyFloor, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(StageField::TileOf(c.cell), c.floor) << c.cell.x << "," << c.cell.y;
    Engine::Reset();
}

} // namespace
} // namespace mb
