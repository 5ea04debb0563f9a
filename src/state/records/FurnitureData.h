#pragma once
#include "engine/core/Fields.h"

namespace mb {

// Saved: furniture in stock. Field names are stored (hashed) in the slot; never rename them.
struct FurnitureData {
    int _assetIndex = 0;
    int _count = 0;

    MB_FIELDS(FurnitureData, MB_FIELD(_assetIndex), MB_FIELD(_count))
};

} // namespace mb
