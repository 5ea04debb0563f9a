#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <vector>

namespace mb {

// A rectangle in its object's x-y plane, for flat things a pointer picks.
class BoxCollider2D : public Component {
public:
    Vec2 offset{0};
    Vec2 size{1};
    MB_FIELDS(BoxCollider2D, MB_FIELD(offset), MB_FIELD(size))

    // Whether a world point (x, y) lies inside, with the object's pose as it is at this moment.
    bool OverlapPoint(Vec2 point) const;
    static const std::vector<BoxCollider2D*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Point queries on 2D colliders. They read each object's pose when asked, so a collider moved
// earlier in the same frame is found where it now is.
class Physics2D {
public:
    // The first collider (in the order they came alive) under the point whose layer is in the mask.
    static BoxCollider2D* OverlapPoint(Vec2 point, int layerMask = -1);
    static std::vector<BoxCollider2D*> OverlapPointAll(Vec2 point, int layerMask = -1);
};

} // namespace mb
