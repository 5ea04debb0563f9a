// The drawn fields of the seven forest sizes: each holds the last, so no place is left off the
// ground when the forest grows, and the largest has a cell for every place and copy a town can own.
#include "economy/WorkTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "foundation/AssetManager.h"
#include "stage/FieldMap.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace mb;

namespace {

std::set<std::pair<int, int>> CellsOf(int size) {
    std::set<std::pair<int, int>> cells;
    for (Vector2Int cell : FieldMap::Load(size))
        cells.insert({cell.x, cell.y});
    return cells;
}

// One of every row, and of each material row as many as there are cook rows: the build screen
// allows one material work for each cook work.
int PlacesAndCopies() {
    const auto& rows = AssetManager::Instance().asset_work.list;
    int cooks = int(
        std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row->type == WorkType::Cook; }));
    int total = 0;
    for (const auto& row : rows)
        total += row->type == WorkType::Material ? cooks : 1;
    return total;
}

} // namespace

TEST(ForestFields, EachSizeHoldsTheLastAndTheLargestHasRoomForEveryPlaceAndCopy) {
    Engine::Reset();
    Faults::Clear();
    ASSERT_EQ(FieldMap::Count(), 7);
    std::set<std::pair<int, int>> last = CellsOf(0);
    EXPECT_TRUE(last.contains({0, 0})) << "the first work stands on (0, 0)";
    for (int size = 1; size < FieldMap::Count(); ++size) {
        std::set<std::pair<int, int>> cells = CellsOf(size);
        EXPECT_GT(cells.size(), last.size()) << "forest " << size;
        EXPECT_TRUE(std::includes(cells.begin(), cells.end(), last.begin(), last.end()))
            << "forest " << size << " leaves out cells of forest " << size - 1;
        last = cells;
    }
    EXPECT_GE(int(last.size()), PlacesAndCopies());
    EXPECT_EQ(Faults::Count(), 0u);
    Engine::Reset();
}
