/*
 * Runs each frame as a fixed sequence of built-in steps and registered systems, and returns the
 * engine to its starting state on Reset(). Systems are kept in one list per phase and run in the
 * order they were added. Reset hooks sit in a separate list and run after the built-in resets.
 */
#include "engine/core/Engine.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

#include <array>
#include <vector>

namespace mb {
namespace {

struct System {
    std::string name;
    std::function<void()> run;
};

// Phase::Count is not a phase to register under; it only sizes the array.
std::array<std::vector<System>, size_t(Engine::Phase::Count)>& Systems() {
    static std::array<std::vector<System>, size_t(Engine::Phase::Count)> systems;
    return systems;
}

std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

bool drawing = false;

void Run(Engine::Phase phase) {
    // A system must not add a new one to its own phase while running, as growing the vector would
    // invalidate this loop.
    for (const System& system : Systems()[size_t(phase)])
        system.run();
}

} // namespace

void Engine::AddSystem(Phase phase, std::string name, std::function<void()> run) {
    auto& list = Systems()[size_t(phase)];
    for (System& system : list)
        if (system.name == name) {
            // Adding a name again swaps the function but keeps its place in the order, so repeated
            // setup does not run a system twice.
            system.run = std::move(run);
            return;
        }
    list.push_back({std::move(name), std::move(run)});
}

void Engine::Frame(double realDelta, bool draw) {
    Time::BeginFrame(realDelta);
    Run(Phase::Input);
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Routines::ResumeFrame();
    Run(Phase::Animation);
    Lifecycle::RunLateUpdates();
    if (draw) {
        drawing = true;
        Run(Phase::Draw);
        drawing = false;
    }
    Routines::ResumeEndOfFrame();
    Run(Phase::EndOfFrame);
    Lifecycle::EndFrame();
    // Comes last, so that scene changes wait until the frame's other steps are over.
    SceneManager::ProcessPending();
}

bool Engine::IsDrawing() {
    return drawing;
}

void Engine::OnReset(std::function<void()> hook) {
    ResetHooks().push_back(std::move(hook));
}

// Systems and hooks stay registered; only state is dropped.
void Engine::Reset() {
    SceneManager::Reset();
    Routines::Reset();
    Lifecycle::Reset();
    Templates::ClearCache();
    Time::Reset();
    for (auto& hook : ResetHooks())
        hook();
}

} // namespace mb
