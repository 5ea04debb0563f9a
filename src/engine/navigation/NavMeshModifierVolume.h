#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"

#include <vector>

namespace mb {

// Gives the walkable ground inside a box another area, whose cost (NavMesh::SetAreaCost) a route
// weighs it by: a walker goes round it when that is cheaper, and still crosses it when there is no
// other way. The box is `size`, centred on the object and placed by its pose, standing upright.
class NavMeshModifierVolume : public Component {
public:
    Vec3 size{1};
    int area = NavMeshAreas::Walkable;
    MB_FIELDS(NavMeshModifierVolume, MB_FIELD(size), MB_FIELD(area))

    // Every active volume as a source of the bake, in the order they came alive.
    static std::vector<NavMeshBuildSource> Collect();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace mb
