#pragma once
#include "engine/core/Fields.h"

namespace mb {

// Saved: an unlocked recipe. Field names are stored (hashed) in the slot; never rename them.
struct RecipeData {
    int _assetIndex = 0;
    int _level = 0;

    MB_FIELDS(RecipeData, MB_FIELD(_assetIndex), MB_FIELD(_level))
};

} // namespace mb
