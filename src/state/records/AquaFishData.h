#pragma once
#include "engine/core/Fields.h"

namespace mb {

// Saved: fish in the aquarium. Field names are stored (hashed) in the slot; never rename them.
struct AquaFishData {
    int _assetIndex = 0;
    int _count = 0;

    MB_FIELDS(AquaFishData, MB_FIELD(_assetIndex), MB_FIELD(_count))
};

} // namespace mb
