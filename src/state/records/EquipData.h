#pragma once
#include "engine/core/Fields.h"

namespace mb {

// Saved: one piece of equipment. Field names are stored (hashed) in the slot; never rename them.
struct EquipData {
    int _assetIndex = -1;
    int _exp = 0;
    int _level = 0;

    MB_FIELDS(EquipData, MB_FIELD(_assetIndex), MB_FIELD(_exp), MB_FIELD(_level))
};

} // namespace mb
