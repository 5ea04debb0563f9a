// What the engine costs per frame when nothing happens: idle objects and waiting routines.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <benchmark/benchmark.h>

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

} // namespace
