#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/navigation/NavMeshBuildSettings.h"

#include <vector>

namespace mb {

// Marks an object whose collider is walkable ground for the navigation mesh. While the object is
// active its box collider is a build source: a box of the collider's size placed by the object's
// pose (the collider's centre offset is not applied). A marked object with no box gives its drawn
// mesh instead, placed by the same pose.
class NavMeshSourceTag : public Component {
public:
    int area = 0;
    MB_FIELDS(NavMeshSourceTag, MB_FIELD(area))

    // Every active marked object's sources: mesh sources first, then boxes, each in the order the
    // markers came alive.
    static std::vector<NavMeshBuildSource> Collect();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace mb
