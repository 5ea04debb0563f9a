// What saving costs the frame, and what a stage-sized navigation bake costs its thread.
#include "engine/core/Engine.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"
#include "engine/device/TemporaryFolder.h"
#include "engine/navigation/NavMeshBaked.h"

#include <benchmark/benchmark.h>
#include <filesystem>

using namespace mb;

namespace {

constexpr size_t SaveBytes = 512 * 1024;

// A whole saved game stored every frame: the frame pays only for the copy, never for the disk.
void SaveEveryFrame(benchmark::State& state) {
    static const TemporaryFolder run("mossbrook-bench-prefs");
    auto folder = std::filesystem::path(run.Path()) / "prefs";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    DataFolder::Set(folder.string());
    Preferences::Open();
    std::string save(SaveBytes, 's');
    for (auto _ : state) {
        save[0] = char('a' + state.iterations() % 26);
        Preferences::SetString("save", save);
        Engine::Frame(1.0 / 30.0, false);
    }
    Preferences::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveEveryFrame)->Unit(benchmark::kMicrosecond);

// The forest stage's settings over its whole volume, with a 24 x 24 field of ground tiles.
void BakeStage(benchmark::State& state) {
    NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    settings.voxelSize = 0.05f;
    settings.tileSize = 64;
    settings.minRegionArea = 400;
    std::vector<NavMeshBuildSource> sources;
    for (int x = -12; x < 12; ++x)
        for (int z = -12; z < 12; ++z) {
            NavMeshBuildSource tile;
            tile.transform = glm::translate(Mat4(1), Vec3(x * 1.5f, -0.1f, z * 1.5f));
            tile.size = {1.5f, 0.2f, 1.5f};
            sources.push_back(tile);
        }
    std::atomic<bool> never{false};
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMeshBaked::Bake(settings, sources, {{0, 0, 0}, {80, 20, 80}}, never));
}
BENCHMARK(BakeStage)->Unit(benchmark::kMillisecond);

} // namespace
