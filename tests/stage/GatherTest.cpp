// Gathering after the forest shrinks: works left outside the field move onto its free cells.
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "stage/StageBuilding.h"
#include "stage/StageField.h"
#include "stage/WorkRegistry.h"
#include "state/CloudData.h"
#include "support/FreshTownTest.h"

#include <vector>

namespace mb {
namespace {

// Runs the gathering on small hand-made towns and checks where each work ends up. Each case fills
// the field, the saved work list and the registry, calls Gather_WorkPlace once, then compares the
// cells held in memory, the cells read back from the save slot and the positions of the place
// objects. The data manager, registry and stage are singletons shared by all cases, so each case
// starts by resetting the data and clearing the registry.
struct Stand {
    Vector2Int cell;
    bool stored = false;
};

// The cells in after match works by position, and sortedField is ordered by x, then y.
struct GatherCase {
    const char* name;
    std::vector<Vector2Int> field;
    std::vector<Stand> works;
    std::vector<Vector2Int> after;
    std::vector<Vector2Int> sortedField;
    bool freeCellLeft;
};

// In the last case the sorted field is (1,0), (1,1), (2,0). The stored work does not occupy (1,1),
// so the works from (7,7) and (8,8) take the first two cells and (2,0) stays free. In the second
// case (0,1) is the one free cell: the work from (4,4) gets it and the one from (5,5) stays
// outside.
const std::vector<GatherCase> Cases = {
    {"a work at the origin is never outside",
     {{1, 0}, {1, 1}},
     {{{0, 0}}, {{5, 5}}},
     {{0, 0}, {1, 0}},
     {{1, 0}, {1, 1}},
     true},
    {"more works outside than free cells",
     {{0, 1}, {1, 1}},
     {{{1, 1}}, {{4, 4}}, {{5, 5}}},
     {{1, 1}, {0, 1}, {5, 5}},
     {{0, 1}, {1, 1}},
     false},
    {"an unsorted field, a stored work's cell counting as free",
     {{2, 0}, {1, 1}, {1, 0}},
     {{{1, 1}, true}, {{7, 7}}, {{8, 8}}},
     {{1, 1}, {1, 0}, {1, 1}},
     {{1, 0}, {1, 1}, {2, 0}},
     true},
};

class StageGather : public FreshTownTest {};

TEST_F(StageGather, OutsideWorksTakeTheFreeCellsInOrderAndAreSaved) {
    // The works keep a plain pointer to this row, so it must outlive them; the registry is emptied
    // before the test returns.
    Entity_Work::Param row;
    row.index = 2;
    for (const GatherCase& c : Cases) {
        SCOPED_TRACE(c.name);
        DataManager& dm = DataManager::Instance();
        dm.ResetAllData();
        WorkRegistry& registry = WorkRegistry::Instance();
        registry.works.clear();
        dm.SetFieldData(c.field, false);
        for (const Stand& stand : c.works) {
            auto work = std::make_shared<Work>();
            work->_asset = &row;
            work->_data = std::make_shared<WorkData>();
            work->_data->_assetIndex = row.index;
            work->_data->_id = int(registry.works.size());
            work->_data->_pos = stand.cell;
            work->_data->_isStored = stand.stored;
            work->_place = Ref<GameObject>(GameObject::Create("place"));
            work->_place->SetPosition(StageField::CellCentre(stand.cell));
            // The data manager and the registry share one WorkData, so a cell changed through
            // either is seen by both.
            dm.GetWorkDataAll().push_back(work->_data);
            registry.works.push_back(work);
        }
        // Starts at the opposite of the expected value, so the check below passes only if the
        // gathering sets the flag.
        dm.existEmptyField = !c.freeCellLeft;

        StageBuilding::Instance().Gather_WorkPlace();

        EXPECT_EQ(dm.GetFieldData(false), c.sortedField);
        EXPECT_EQ(dm.existEmptyField, c.freeCellLeft);
        const std::vector<WorkData> saved = CloudData::SlotData().Load("work", std::vector<WorkData>{});
        // Must hold before the loop, which indexes saved. A slot without works loads as the empty
        // default and stops here.
        ASSERT_EQ(saved.size(), c.after.size());
        for (size_t k = 0; k < c.after.size(); ++k) {
            const Work& work = *registry.works[k];
            EXPECT_EQ(work._data->_pos, c.after[k]) << "work " << k;
            EXPECT_EQ(saved[k]._pos, c.after[k]) << "saved work " << k;
            const Vec3 at = work._place->position(), centre = StageField::CellCentre(c.after[k]);
            EXPECT_FLOAT_EQ(at.x, centre.x) << "place " << k;
            EXPECT_FLOAT_EQ(at.z, centre.z) << "place " << k;
        }
        registry.works.clear();
    }
    StageBuilding::ResetLone();
}

} // namespace
} // namespace mb
