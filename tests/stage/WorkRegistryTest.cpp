// The work registry's lookups and the routing of material works to staffed cooks.
#include "stage/WorkRegistry.h"
#include "economy/Unit.h"
#include "economy/WorkTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/render/TileAtlas.h"

#include <gtest/gtest.h>

namespace mb {
namespace {

class WorkRegistryTest : public ::testing::Test {
protected:
    std::shared_ptr<Work> Add(const Entity_Work::Param& row, Vector2Int cell, bool staffed) {
        auto work = std::make_shared<Work>();
        work->_asset = &row;
        work->_data = std::make_shared<WorkData>();
        work->_data->_assetIndex = row.index;
        work->_data->_id = int(registry.works.size());
        work->_data->_pos = cell;
        if (staffed) work->_unit = std::make_shared<Unit>();
        registry.works.push_back(work);
        return work;
    }
    static Entity_Work::Param Row(int index, int type) {
        Entity_Work::Param row;
        row.index = index;
        row.type = type;
        row.needUnit = 1;
        return row;
    }

    WorkRegistry registry;
    const Entity_Work::Param soup = Row(0, WorkType::Cook), juice = Row(7, WorkType::Cook);
    const Entity_Work::Param carrot = Row(1, WorkType::Material), berry = Row(3, WorkType::Material);
};

TEST_F(WorkRegistryTest, MaterialsGoToTheFirstStaffedCookThatLacksTheirKind) {
    Add(soup, {0, 0}, true);
    Add(juice, {1, 0}, true);
    auto first = Add(carrot, {2, 0}, true);
    auto second = Add(carrot, {3, 0}, true);
    auto other = Add(berry, {4, 0}, true);
    registry.RefreshTargetWork();
    EXPECT_EQ(first->_data->_targetWorkIndex, 0);
    EXPECT_EQ(second->_data->_targetWorkIndex, 7);
    EXPECT_EQ(other->_data->_targetWorkIndex, 0);
}

TEST_F(WorkRegistryTest, WithNoStaffedCookAMaterialKeepsItsRoute) {
    Add(soup, {0, 0}, false);
    auto board = Add(carrot, {1, 0}, true);
    board->_data->_targetWorkIndex = 17;
    registry.RefreshTargetWork();
    EXPECT_EQ(board->_data->_targetWorkIndex, 17);
}

TEST_F(WorkRegistryTest, LookupsAnswerTheFirstMatchAndSkipStoredWorksOnTheField) {
    auto pot = Add(soup, {0, 0}, true);
    auto stored = Add(carrot, {1, 0}, false);
    auto board = Add(carrot, {1, 0}, false);
    stored->_data->_isStored = 1;
    EXPECT_EQ(registry.FindWork(Vector2Int(1, 0)), board);
    EXPECT_EQ(registry.GetWork(1), stored);
    EXPECT_EQ(registry.FindWorkById(pot->_data->_id), pot);
    EXPECT_EQ(registry.FindWork(Vector2Int(5, 5)), nullptr);
    EXPECT_EQ(registry.GetCookWorkCount(), 1);
}

// A sign's number is a tile of the shared picture atlas. Holding an upgrade down repaints the sign
// with every level; the old numbers must give their tiles back, or the atlas fills.
TEST_F(WorkRegistryTest, RepaintedSignsGiveBackNumbersNoSignShows) {
    Engine::Reset();
    Faults::Clear();
    auto paint = [&](int workId, int level) {
        TileAtlas::Place(Format("lv{0}", level));
        registry.ShowPlate(workId, level);
    };
    paint(1, 5);
    paint(2, 5);
    const Vec4 five = TileAtlas::Place("lv5");
    paint(1, 6);
    // The second sign still shows 5: its tile stays where it was.
    EXPECT_EQ(TileAtlas::Place("lv5"), five);
    paint(2, 7);
    // Nothing shows 5 now; the next new number takes its tile.
    EXPECT_EQ(TileAtlas::Place("lv8"), five);
    for (int level = 9; level < 2000; ++level)
        paint(1, level);
    registry.ShowPlate(2, std::nullopt);
    EXPECT_EQ(Faults::Count(), 0u);
    Engine::Reset();
}

} // namespace
} // namespace mb
