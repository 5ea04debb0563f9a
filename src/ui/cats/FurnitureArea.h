#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace mb {

// The footprint of a piece standing in a cat's room, in the room's world units round the piece's
// own point: a table-top piece set down inside it is drawn in front of the piece.
class FurnitureArea : public Component {
public:
    float minX = -0.1f, maxX = 0.1f, minY = -0.05f, maxY = 0.05f;
    MB_FIELDS(FurnitureArea, MB_FIELD(minX), MB_FIELD(maxX), MB_FIELD(minY), MB_FIELD(maxY))

    // Whether a point of the room lies within the area (its depth is not looked at).
    bool IsInside(Vec3 _pos) const;
};

} // namespace mb
