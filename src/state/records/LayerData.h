#pragma once
#include "engine/core/Fields.h"

namespace mb {

// Saved: one floor of the cat tower. Field names are stored (hashed) in the slot; never rename them.
struct LayerData {
    int layer = 0;
    int level_CellArea = 0;
    int level_CatCount = 0;
    int floorIndex = 0;
    int wallIndex = 0;
    int bgIndex = 0;

    MB_FIELDS(LayerData, MB_FIELD(layer), MB_FIELD(level_CellArea), MB_FIELD(level_CatCount),
              MB_FIELD(floorIndex), MB_FIELD(wallIndex), MB_FIELD(bgIndex))
};

} // namespace mb
