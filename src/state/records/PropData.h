#pragma once
#include "engine/core/Fields.h"

namespace mb {

// Saved: tower furniture in stock. Field names are stored (hashed) in the slot; never rename them.
struct PropData {
    int assetIndex = 0;
    int haveCount = 0;

    MB_FIELDS(PropData, MB_FIELD(assetIndex), MB_FIELD(haveCount))
};

} // namespace mb
