// The build grid's markers: one on each free cell, taken from the stage's pool and given back.
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/device/DataFolder.h"
#include "stage/StageBuilding.h"
#include "stage/StageField.h"
#include "state/DataManager.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mb {
namespace {

// Shows the build grid, hides it and shows it again on a field of four cells, checking that the
// same pooled markers serve both times. InitGridPool has to run before the first showing, and the
// cells returned by ShowGridOn are the reference for the markers' number and positions. The
// engine, data and faults are reset at both ends because they are shared with other tests.
TEST(GridPool, TheFreeCellsMarkersComeFromThePoolEveryTimeTheGridShows) {
    DataFolder::Set(RunFolder("grid"));
    Engine::Reset();
    Faults::Clear();
    DataManager::Instance().ResetAllData();
    DataManager::Instance().SetFieldData({{-1, 0}, {0, 0}, {1, 0}, {0, 1}}, false);
    StageBuilding& stage = StageBuilding::Instance();
    stage.InitGridPool();
    ASSERT_TRUE(stage.pool_grid);
    const std::vector<Vector2Int> free = stage.ShowGridOn();
    ASSERT_FALSE(free.empty());
    ASSERT_EQ(stage.pool_grid->trans_active.size(), free.size());
    // A copy, because hiding the grid empties the pool's active list.
    const std::vector<Ref<GameObject>> shown = stage.pool_grid->trans_active;
    stage.ShowGridOff();
    EXPECT_TRUE(stage.pool_grid->trans_active.empty());
    for (const Ref<GameObject>& marker : shown)
        EXPECT_FALSE(marker->activeSelf());

    stage.ShowGridOn();
    EXPECT_EQ(stage.pool_grid->GetCount(), int(free.size())) << "no marker is made twice";
    for (size_t k = 0; k < free.size(); ++k) {
        // Pairs marker k with free cell k, so the second showing must hand markers out in the
        // order the first one returned the cells.
        const Vec3 at = stage.pool_grid->trans_active[k]->position();
        const Vec3 centre = StageField::CellCentre(free[k]);
        EXPECT_FLOAT_EQ(at.x, centre.x);
        EXPECT_FLOAT_EQ(at.z, centre.z);
        EXPECT_LT(at.y, centre.y) << "just under the ground's face";
    }
    for (const Faults::Entry& entry : Faults::Entries())
        ADD_FAILURE() << entry.kind << " " << entry.path << " " << entry.message;
    StageBuilding::ResetLone();
    Engine::Reset();
    Faults::Clear();
}

} // namespace
} // namespace mb
