// What the engine costs per frame when nothing happens: idle objects and waiting routines; and the
// visibility of a still town with a few walkers, under a still camera and under one that pans.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace mb;

namespace {

class Idle : public Component {};

class Sleeper : public Component {
public:
    Routine Doze(WaitSeconds pause) {
        for (;;)
            co_await pause;
    }
};

void IdleObjects(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < state.range(0); ++i)
        GameObject::Create("idle")->AddComponent<Idle>();
    Engine::Frame(1.0 / 30.0, false); // the first frame takes idle components off the lists
    for (auto _ : state)
        Engine::Frame(1.0 / 30.0, false);
    Engine::Reset();
}
BENCHMARK(IdleObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void WaitingRoutines(benchmark::State& state) {
    Engine::Reset();
    auto* owner = GameObject::Create("sleepers")->AddComponent<Sleeper>();
    for (int i = 0; i < state.range(0); ++i)
        owner->StartCoroutine(owner->Doze(WaitSeconds{1000}));
    for (auto _ : state)
        Engine::Frame(1.0 / 30.0, false);
    Engine::Reset();
}
BENCHMARK(WaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A town of still things in rows, range(0) of them, and a hundred walkers; range(1) pans the camera
// a little every frame, which asks every thing again.
void TownVisibility(benchmark::State& state) {
    constexpr int Walkers = 100;
    Engine::Reset();
    Graphics::SetScreenSize(540, 960);
    GameObject* eye = GameObject::Create("eye");
    eye->SetPosition(Vec3(0, 0, -10));
    eye->AddComponent<Camera>()->orthographicSize = 5;
    auto mesh = std::make_shared<Mesh>();
    mesh->Vertices() = {{.position = Vec3(-0.2f)}, {.position = Vec3(0.2f)}};
    mesh->Changed();
    auto place = [&](Vec3 at) {
        GameObject* thing = GameObject::Create("thing");
        thing->SetPosition(at);
        thing->AddComponent<MeshRenderer>()->SetMesh(mesh);
        return thing;
    };
    for (int i = 0; i < state.range(0); ++i)
        place(Vec3(float(i % 100) * 0.5f - 25, float(i / 100) * 0.5f - 25, 0));
    std::vector<GameObject*> walkers;
    for (int i = 0; i < Walkers; ++i)
        walkers.push_back(place(Vec3(float(i) * 0.3f - 15, 0, 0)));
    Engine::Frame(1.0 / 30.0, false);
    float step = 0;
    for (auto _ : state) {
        step += 0.01f;
        for (GameObject* walker : walkers)
            walker->Translate(Vec3(0.01f, 0, 0));
        if (state.range(1)) eye->SetPosition(Vec3(std::sin(step), 0, -10));
        Engine::Frame(1.0 / 30.0, false);
    }
    Engine::Reset();
}
BENCHMARK(TownVisibility)->Args({5000, 0})->Args({5000, 1})->Unit(benchmark::kMicrosecond);

} // namespace
