#pragma once
#include "engine/core/Fields.h"
#include "state/SlotCodec.h"

namespace mb {

// Saved: one piece of furniture placed in the cat tower. Field names are stored (hashed) in the slot; never
// rename them.
struct ObjectInfo {
    int Floor = 0;
    int Coord = 0;
    GridCoord RoundPos = GridCoord(0, 0);
    int Rotation = 0;
    int AssetIndex = 0;

    MB_FIELDS(ObjectInfo, MB_FIELD(Floor), MB_FIELD(Coord), MB_FIELD(RoundPos), MB_FIELD(Rotation),
              MB_FIELD(AssetIndex))
};

} // namespace mb
