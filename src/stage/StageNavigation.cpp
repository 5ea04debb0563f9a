#include "stage/StageNavigation.h"

#include "engine/core/Faults.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "stage/StageField.h"
#include "state/DataManager.h"

#include <algorithm>
#include <iterator>

namespace mb {
namespace {

// A cat is a 0.3 radius, 2 high agent; the field is voxelised finely enough for the gaps between places.
NavMeshBuildSettings StageSettings() {
    NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    settings.agentHeight = 2;
    settings.voxelSize = 0.05f;
    settings.tileSize = 64;
    settings.minRegionArea = 400;
    return settings;
}
constexpr float BakeHeight = 6;

// The box round every cell of the field, one cell of margin all round.
Bounds FieldBounds() {
    const std::vector<Vector2Int>& cells = DataManager::Instance().GetFieldData(true);
    int reach = 1;
    for (Vector2Int cell : cells)
        reach = std::max({reach, std::abs(cell.x) + 1, std::abs(cell.y) + 1});
    const float size = 2 * reach * StageField::CellSize;
    return Bounds{{0, 0, 0}, {size, BakeHeight, size}};
}

// The floor tiles and the posts standing on them, and the ground of the places.
std::vector<NavMeshBuildSource> Sources() {
    std::vector<NavMeshBuildSource> sources = NavMeshSourceTag::Collect();
    std::vector<NavMeshBuildSource> volumes = NavMeshModifierVolume::Collect();
    sources.insert(sources.end(), std::make_move_iterator(volumes.begin()),
                   std::make_move_iterator(volumes.end()));
    return sources;
}

} // namespace

void StageNavigation::RefreshNavMesh() {
    NavMesh::SetAreaCost(PlaceArea, PlaceAreaCost);
    if (!added_) {
        m_Instance = NavMesh::AddNavMeshData(m_NavMesh);
        added_ = true;
    }
    // The first bake is waited for: no cat walks before the field is walkable. Every later one runs
    // in the background, so the frame that rebuilt the field does not wait for it.
    if (baked_) {
        m_Operation =
            NavMeshBuilder::UpdateNavMeshDataAsync(m_NavMesh, StageSettings(), Sources(), FieldBounds());
        return;
    }
    baked_ = true;
    if (!NavMeshBuilder::UpdateNavMeshData(m_NavMesh, StageSettings(), Sources(), FieldBounds()))
        Faults::Report("navigation", "main", "the field could not be baked");
}

void StageNavigation::RemoveNavMesh() {
    m_Operation.Cancel();
    if (added_) NavMesh::RemoveNavMeshData(m_Instance);
    added_ = false;
    baked_ = false;
}

} // namespace mb
