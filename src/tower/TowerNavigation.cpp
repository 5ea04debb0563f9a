/*
 * Registers the mesh data once and rebakes it in place from the sources collected at that call.
 */
#include "tower/TowerNavigation.h"

#include "engine/navigation/NavMeshSourceTag.h"

namespace mb {

void TowerNavigation::UpdateNavMesh() {
    if (!added_) {
        instance_ = NavMesh::AddNavMeshData(data_);
        added_ = true;
    }
    bake_.Cancel();
    NavMeshBuildSettings settings;
    settings.agentRadius = AgentRadius;
    settings.agentHeight = AgentHeight;
    settings.voxelSize = VoxelSize;
    settings.tileSize = TileSize;
    const Bounds box{{Reach / 2, 0, Reach / 2}, {Reach, Height, Reach}};
    bake_ = NavMeshBuilder::UpdateNavMeshDataAsync(data_, settings, NavMeshSourceTag::Collect(), box);
    baking_ = true;
}

void TowerNavigation::Remove() {
    // The bake is stopped before its data is taken out. Clearing added_ lets a later UpdateNavMesh
    // register the data again.
    bake_.Cancel();
    if (added_) NavMesh::RemoveNavMeshData(instance_);
    added_ = false;
    baking_ = false;
}

} // namespace mb
