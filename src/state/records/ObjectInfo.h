#pragma once
#include "engine/core/Fields.h"
#include "state/SlotCodec.h"
#include "state/records/GridCoord.h"

namespace mb {

// Saved: one piece of furniture placed in the cat tower. Field names are stored (hashed) in the slot; never
// rename them.
struct ObjectInfo {
    int Floor = 0;
    GridCoord Coord = GridCoord::Invalid;
    Vector2Int RoundPos = Vector2Int(0, 0);
    int Rotation = 0;
    int AssetIndex = 0;

    MB_FIELDS(ObjectInfo, MB_FIELD(Floor), MB_FIELD(Coord), MB_FIELD(RoundPos), MB_FIELD(Rotation),
              MB_FIELD(AssetIndex))
};

} // namespace mb
