#pragma once
#include "engine/core/Fields.h"
#include "state/SlotCodec.h"

namespace mb {

// Saved: one furniture piece in a cat's room. Field names are stored (hashed) in the slot; never rename them.
struct RoomData {
    int _assetIndex = 0;
    Vec3 _pos = Vec3(0);
    int _dir = 0;

    MB_FIELDS(RoomData, MB_FIELD(_assetIndex), MB_FIELD(_pos), MB_FIELD(_dir))
};

} // namespace mb
