#pragma once
#include "engine/core/Fields.h"

namespace mb {

// Saved: a catalogue purchase. Field names are stored (hashed) in the slot; never rename them.
struct CatalogData {
    int _assetIndex = 0;
    int _subType = 0;

    MB_FIELDS(CatalogData, MB_FIELD(_assetIndex), MB_FIELD(_subType))
};

} // namespace mb
