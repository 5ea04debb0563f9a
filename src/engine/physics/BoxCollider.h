#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

#include <vector>

namespace mb {

// A box that rays and pointers hit, in its object's frame: centre and size are local, so the
// object's rotation, scale and mirroring all apply. A size of zero on one axis makes a flat panel,
// which is how invisible touch planes are made.
class BoxCollider : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};
    bool isTrigger = false;
    MB_FIELDS(BoxCollider, MB_FIELD(center), MB_FIELD(size), MB_FIELD(isTrigger))

    // The world box around the collider as it stands now.
    Bounds bounds() const;
    // Enabled colliders in active objects, in the order they came alive.
    static const std::vector<BoxCollider*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace mb
