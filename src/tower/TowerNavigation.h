#pragma once
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"

namespace mb {

// The cats' walking ground in the tower: the room's ground box less what the furniture covers,
// baked in the background after every change; a new bake replaces one still running.
class TowerNavigation {
public:
    // A cat: 0.2 round and 0.78 tall; the room is voxelised finely enough for the gaps between props.
    static constexpr float AgentRadius = 0.2f, AgentHeight = 0.78f, VoxelSize = 0.05f;
    static constexpr int TileSize = 32;
    // The bake's box reaches this far round the largest room and this high.
    static constexpr float Reach = 8, Height = 4;

    void UpdateNavMesh();
    void Remove();
    bool IsBaking() const { return baking_ && !bake_.isDone(); }

private:
    NavMeshData data_;
    NavMesh::Instance instance_ = 0;
    NavMeshAsyncOperation bake_;
    bool added_ = false, baking_ = false;
};

} // namespace mb
