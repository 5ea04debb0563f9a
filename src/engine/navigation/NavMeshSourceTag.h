#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"

#include <vector>

namespace mb {

// Marks an object whose collider is walkable ground for the navigation mesh. While the object is
// active its box collider is a build source: a box of the collider's size placed by the object's
// pose (the collider's centre offset is not applied). Without a collider, a `box` size gives a box of
// that size by the same pose: something that stands in the walkers' way (a lamp post) but takes no
// taps as a collider would. With neither, the object's drawn mesh is the source, by its pose.
class NavMeshSourceTag : public Component {
public:
    int area = 0;
    Vec3 box{0};
    MB_FIELDS(NavMeshSourceTag, MB_FIELD(area), MB_FIELD(box))

    // Every active marked object's sources: mesh sources first, then boxes, each in the order the
    // markers came alive.
    static std::vector<NavMeshBuildSource> Collect();
    bool HasBox() const { return box.x > 0 && box.y > 0 && box.z > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace mb
