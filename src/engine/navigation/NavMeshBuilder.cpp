/*
 * Runs bakes at once or on a thread each, and puts their results into the shared data. Each bake
 * takes a rising number when it starts, and Land uses it to keep an older result from replacing a
 * newer one. Background bakes wait in the registry until Pump lands them, so the data changes on
 * the thread that calls Pump and not on a worker.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaked.h"

#include <atomic>
#include <thread>

namespace mb {

struct NavMeshAsyncOperation::State {
    std::thread worker;
    std::atomic<bool> finished{false};
    std::atomic<bool> cancelled{false};
    // Written by the worker; the other side may read it only after joining the thread, as Land
    // does.
    std::shared_ptr<NavMeshBaked> result;
    NavMeshData data;
    Bounds bounds;
    uint64_t bake = 0;
    int64_t startFrame = 0;
    bool done = false;
};

namespace {

using Operation = NavMeshAsyncOperation::State;

struct Registry {
    std::vector<std::shared_ptr<Operation>> running;
    // The first bake gets number 1, above the landedBake of 0 that new data starts with.
    uint64_t lastBake = 0;
    int completionFrames = 0;
};

Registry& R() {
    static Registry registry;
    return registry;
}

void JoinAll() {
    for (auto& op : R().running) {
        // On a reset nothing is landed: the bakes are told to stop, waited for and marked done, so
        // that no handle stays pending.
        op->cancelled = true;
        if (op->worker.joinable()) op->worker.join();
        op->done = true;
    }
    R().running.clear();
}

const bool registered = [] {
    Engine::AddSystem(Engine::Phase::Input, "navigation bakes", [] { NavMeshBuilder::Pump(); });
    Engine::OnReset(JoinAll);
    return true;
}();

} // namespace

// Lands a finished bake into its data, unless it was cancelled or a later bake landed first.
void NavMeshBuilder::Land(NavMeshAsyncOperation::State& op) {
    // Waits if the worker is still busy. This is what lets a bake land on its fixed frame however
    // slow the machine is.
    if (op.worker.joinable()) op.worker.join();
    op.done = true;
    auto& state = *op.data.state_;
    // If bake 2 landed first, landedBake is 2 and bake 1 is dropped here. A failed bake also
    // leaves the old mesh in place.
    if (op.cancelled || !op.result || op.bake < state.landedBake) return;
    state.baked = std::move(op.result);
    state.bounds = op.bounds;
    state.landedBake = op.bake;
    ++state.version;
    NavMesh::Touch();
}

bool NavMeshAsyncOperation::isDone() const {
    // A handle that never got a bake counts as done, so waiting on it ends at once.
    return !state_ || state_->done;
}

void NavMeshAsyncOperation::Cancel() {
    if (state_) state_->cancelled = true;
}

bool NavMeshBuilder::UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                                       const std::vector<NavMeshBuildSource>& sources, Bounds bounds) {
    std::atomic<bool> never{false};
    Operation op;
    op.data = data;
    op.bounds = bounds;
    // Taking a number here too means that a background bake started earlier cannot overwrite this
    // result when it lands later.
    op.bake = ++R().lastBake;
    op.result = NavMeshBaked::Bake(settings, sources, bounds, never);
    // Read before Land, which moves the result away.
    bool ok = op.result != nullptr;
    Land(op);
    return ok;
}

NavMeshAsyncOperation NavMeshBuilder::UpdateNavMeshDataAsync(NavMeshData data,
                                                             const NavMeshBuildSettings& settings,
                                                             std::vector<NavMeshBuildSource> sources,
                                                             Bounds bounds) {
    (void)registered;
    auto op = std::make_shared<Operation>();
    op->data = std::move(data);
    op->bounds = bounds;
    op->bake = ++R().lastBake;
    op->startFrame = Time::frameCount();
    // The thread owns a share of the operation, so nothing it touches can go away under it.
    op->worker = std::thread([op, settings, sources = std::move(sources), bounds] {
        op->result = NavMeshBaked::Bake(settings, sources, bounds, op->cancelled);
        op->finished = true;
    });
    R().running.push_back(op);
    NavMeshAsyncOperation handle;
    handle.state_ = op;
    return handle;
}

void NavMeshBuilder::SetCompletionFrames(int frames) {
    R().completionFrames = std::max(frames, 0);
}

int NavMeshBuilder::CompletionFrames() {
    return R().completionFrames;
}

void NavMeshBuilder::Pump() {
    auto& running = R().running;
    int fixed = R().completionFrames;
    // In start order: with fixed frames an earlier bake is always due first.
    for (auto& op : running) {
        // With 5 fixed frames, a bake started on frame 100 is due on frame 105, even if its worker
        // was ready sooner.
        bool due = fixed > 0 ? Time::frameCount() - op->startFrame >= fixed : op->finished.load();
        if (due || op->cancelled) Land(*op);
    }
    // Removed after the loop, which must not have its vector changed under it. These threads are
    // already joined, as a std::thread must be before it is destroyed.
    std::erase_if(running, [](const auto& op) { return op->done; });
}

size_t NavMeshBuilder::Running() {
    return R().running.size();
}

} // namespace mb
