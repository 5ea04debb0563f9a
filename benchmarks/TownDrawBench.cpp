// A town at full size drawn from the stage camera: 140 places, 90 animated cats and the tree
// sprites round them. Counters report the draws and triangles submitted per frame, at the starting
// zoom and zoomed out; the budget is 300 draws and 300,000 triangles, and 600 and 650,000.
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Stats.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

using namespace mb;

namespace {

// With ten columns the 140 places fill 14 rows, and the 90 cats stand at the first nine of them.
constexpr int Places = 140, Cats = 90, TreeSprites = 260;
constexpr int Columns = 10;
// Places stand about as far apart as on the stage.
constexpr float Spacing = 2.4f;
constexpr float StartZoom = 4.75f, FarZoom = 13.0f;

// A flat picture of a clump of trees: two triangles facing the camera.
void AddSprite(Mesh& mesh, Vec3 at, float size, Vec4 color) {
    // Taken before the corners are added, so the indices below point at this sprite's own four
    // vertices in a mesh that already holds others.
    auto base = uint32_t(mesh.Vertices().size());
    // The corners run from 0 to 2 in height, so the sprite stands on its point. Offsetting x and z
    // equally turns it along the ground's diagonal, at right angles to the normal: size 0.9 gives
    // 0.63 each way on both axes and a height of 1.8.
    const Vec2 corners[] = {{-1, 0}, {1, 0}, {1, 2}, {-1, 2}};
    for (Vec2 c : corners)
        mesh.Vertices().push_back({.position = at + Vec3(c.x * size * 0.7f, c.y * size, c.x * size * 0.7f),
                                   .normal = Vec3(-0.7f, 0, 0.7f),
                                   .color = color,
                                   .params = Vec4(1, 0, 0, 0)});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.Indices().push_back(base + i);
}

void BuildTown() {
    Engine::Reset();
    Content::SetRoot(Content::ShippedRoot());
    for (int k = 0; k < Places; ++k) {
        // Place 25, for example, is in column 5 and row 2, at (12, 0, 4.8).
        Vec3 at(float(k % Columns) * Spacing, 0, float(k / Columns) * Spacing);
        GameObject* place = Models::Instantiate("soup", {{"lv", std::to_string(k + 1)}});
        place->SetPosition(at);
        place->SetLocalEulerAngles(Vec3(0, -45, 0));
        if (k < Cats) {
            // Cats whose number divides by three ask for the chef hat, 30 of the 90, so the town
            // mixes two variants of the model.
            GameObject* cat = Models::Instantiate("cat", {{"hat", k % 3 ? "" : "chef"}});
            cat->SetPosition(at + Vec3(0.3f, 0.14f, -0.1f));
            cat->SetLocalEulerAngles(Vec3(0, -60, 0));
            cat->AddComponent<ClipPlayer>()->clips = {"cat_idle"};
            cat->GetComponent<ClipPlayer>()->Play("cat_idle");
        }
    }
    // All 260 sprites share one mesh and one renderer: 1,040 vertices and 520 triangles.
    auto sprites = std::make_shared<Mesh>();
    for (int k = 0; k < TreeSprites; ++k) {
        float around = float(k) * 0.61f;
        // The sprites form a grid of 26 by 10, 1.92 apart in x and 6.24 in z, and the sine shifts
        // each by up to one unit in z so that the rows are not straight.
        Vec3 at(-3 + float(k % 26) * Spacing * 0.8f, 0,
                -3 + float(k / 26) * Spacing * 2.6f + std::sin(around));
        AddSprite(*sprites, at, 0.9f, Vec4(0.49f, 0.75f, 0.42f, 1));
    }
    sprites->Changed();
    GameObject::Create("tree sprites")->AddComponent<MeshRenderer>()->SetMesh(sprites);
    GameObject* eye = GameObject::Create("camera");
    eye->SetLocalEulerAngles(Vec3(30, 135, 0));
    Vec3 middle(float(Columns) * Spacing / 2, 0, float(Places / Columns) * Spacing / 2);
    // The angles must be set first, since the step back follows the camera's forward direction.
    // The middle is (12, 0, 16.8); under an orthographic view the 30 units change no sizes, they
    // only keep the town in front of the camera.
    eye->SetPosition(middle - eye->forward() * 30.0f);
    eye->AddComponent<Camera>()->farClip = 80;
}

void DrawTown(benchmark::State& state, float zoom) {
    std::string error;
    // Without a graphics context the benchmark is marked as skipped, and it must return before the
    // loop over the state.
    if (!Graphics::EnsureContext(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Graphics::SetScreenSize(540, 960);
    BuildTown();
    // The camera exists only once BuildTown has run, so the zoom is set after it.
    Camera::main()->orthographicSize = zoom;
    // One frame is drawn before the timed loop, so that first-draw work stays out of the times.
    Engine::Frame(1.0 / 30.0, true);
    for (auto _ : state)
        Engine::Frame(1.0 / 30.0, true);
    // These are the last frame's figures, not an average, read before the engine is reset.
    state.counters["draws"] = Stats::LastDraw().drawCalls;
    state.counters["triangles"] = Stats::LastDraw().triangles;
    Engine::Reset();
}

void BM_TownAtStartingZoom(benchmark::State& state) {
    DrawTown(state, StartZoom);
}
void BM_TownZoomedOut(benchmark::State& state) {
    DrawTown(state, FarZoom);
}
BENCHMARK(BM_TownAtStartingZoom)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TownZoomedOut)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
