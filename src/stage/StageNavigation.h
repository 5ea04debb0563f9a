#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"

namespace mb {

// The walkable ground of the stage: the field's floor tiles, baked into one navigation mesh after
// every rebuild of the ground.
class StageNavigation : public MethodGroup<StageNavigation> {
public:
    // The ground a place stands on: a route crosses it only where going round costs more. In a
    // grown town the lamps behind the places close many of the ways between them, so crossing is
    // made dear enough that a walker goes the long way round rather than over a cook at its pot.
    static constexpr int PlaceArea = 1;
    static constexpr float PlaceAreaCost = 20;

    // Bakes the field: the stage's first bake at once, later ones in the background.
    void RefreshNavMesh();
    void RemoveNavMesh();

private:
    NavMeshData m_NavMesh;
    NavMesh::Instance m_Instance = 0;
    NavMeshAsyncOperation m_Operation;
    bool added_ = false, baked_ = false;
};

} // namespace mb
