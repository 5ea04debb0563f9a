#pragma once
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshData.h"

#include <memory>
#include <vector>

namespace mb {

// A bake running in the background. Wait for it in a routine with WaitUntil on isDone.
class NavMeshAsyncOperation {
public:
    bool isDone() const;
    // The bake's result is dropped; the data keeps what it had.
    void Cancel();

    // What the builder and its thread share; known to the builder alone.
    struct State;

private:
    friend class NavMeshBuilder;
    std::shared_ptr<State> state_;
};

// Bakes navigation-mesh data from sources. A background bake is finished by the engine at the start of
// a frame: as soon as it is ready, or, when a fixed number of frames is set (the play driver and
// tests), exactly that many frames after it started, so that runs repeat. Bakes of the same data may
// overlap: each lands in start order, and one that finishes after a later one is dropped.
class NavMeshBuilder {
public:
    static bool UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                                  const std::vector<NavMeshBuildSource>& sources, Bounds bounds);
    static NavMeshAsyncOperation UpdateNavMeshDataAsync(NavMeshData data,
                                                        const NavMeshBuildSettings& settings,
                                                        std::vector<NavMeshBuildSource> sources,
                                                        Bounds bounds);
    // 0: a bake lands when it is ready.
    static void SetCompletionFrames(int frames);
    static int CompletionFrames();
    // Lands the bakes that are due; the engine calls it at the start of every frame.
    static void Pump();
    static size_t Running();

private:
    static void Land(NavMeshAsyncOperation::State& op);
};

} // namespace mb
