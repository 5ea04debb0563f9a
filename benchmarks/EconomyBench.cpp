// What catching up the time away costs: thirty days should cost no more than one hour, since
// every work jumps by whole cycles and the shelf takes at most eight foods.
#include "economy/FlowPort.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/device/DataFolder.h"
#include "engine/device/TemporaryFolder.h"
#include "foundation/AssetManager.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>

using namespace mb;

namespace {

// Stands in for the stage during the run. Works() hands out a copy of the list, but the pointers
// in it are shared, so changes made to a work reach the ones held here.
struct Stage : StagePort {
    std::vector<std::shared_ptr<Work>> works;
    std::vector<std::shared_ptr<Work>> Works() const override { return works; }
};

struct InTheForest : FlowPort {
    bool IsStageScene() const override { return true; }
};

// A forest of every fixture work, each staffed, twice over.
void Build(Stage& stage) {
    // The first copy of the rows is at level 1 and the second at level 51. The third argument is
    // the list's size so far, so it keeps counting through both copies and no two works get the
    // same number.
    DataManager& dm = DataManager::Instance();
    for (int copy = 0; copy < 2; ++copy)
        for (const Entity_Work::Param* row : AssetManager::Instance().asset_work.list) {
            auto work = std::make_shared<Work>();
            work->_asset = row;
            work->_data = dm.AddWorkData(*row, 1 + copy * 50, int(stage.works.size()), copy);
            work->_data->_targetWorkIndex = 0;
            work->_unit = std::make_shared<Unit>();
            work->_unit->_data = std::make_shared<UnitData>();
            work->_unit->_work = work;
            stage.works.push_back(work);
        }
}

void CatchUp(benchmark::State& state) {
    const double awaySeconds = double(state.range(0));
    // The fixtures are found beside the shipped content, and the root is set before Build reads
    // the work rows.
    Content::SetRoot(
        (std::filesystem::path(Content::ShippedRoot()).parent_path() / "tests/economy/fixtures").string());
    // Static, so one folder serves every call of this function, for both lengths of absence.
    static const TemporaryFolder folder("mossbrook-bench-economy");
    DataFolder::Set(folder.Path());
    Engine::Reset();
    auto owned = std::make_unique<VirtualClock>(DateTime::FromParts(2027, 3, 1, 10));
    // The clock's owner is moved into Clock below, so the plain pointer is taken first; the loop
    // uses it to set the time.
    VirtualClock* clock = owned.get();
    Clock::Install(std::move(owned));
    Stage stage;
    InTheForest flow;
    StagePort::Attach(&stage);
    FlowPort::Attach(&flow);
    UnbiasedTime::Instance().thisIsServerTime = true;
    DataManager& dm = DataManager::Instance();
    dm.ResetAllData();
    Build(stage);
    dm.UpdateAbilityAll();
    DateTime start = clock->UtcNow();
    for (auto _ : state) {
        // Outside the timing, every work's last target time goes back to the start, the food is
        // removed, and the clock is set to the start plus the absence. Each pass thus measures the
        // same absence, not what an earlier pass left over.
        state.PauseTiming();
        for (const auto& work : stage.works)
            work->_data->_lastTargetTime = start;
        // Walks a copy of the list, since removing foods from the list being walked could
        // invalidate the loop.
        for (auto food : std::vector(dm.mGameData.ltFoodData))
            dm.RemoveFood(food);
        dm.mGameData.offlineTime = 0;
        clock->Set(start.AddSeconds(awaySeconds));
        state.ResumeTiming();
        dm.CatchUpAll();
        dm.ServerTimeOn(0);
    }
    // The stage and flow are locals attached by address, so they are detached before they go out
    // of scope.
    StagePort::Detach(&stage);
    FlowPort::Detach(&flow);
    Engine::Reset();
    Clock::Reset();
}
BENCHMARK(CatchUp)->Arg(3600)->Arg(30 * 86400)->Unit(benchmark::kMicrosecond);

} // namespace
