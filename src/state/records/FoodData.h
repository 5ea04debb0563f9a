#pragma once
#include "engine/core/Fields.h"
#include "state/BigNumberSlotCodec.h"

#include <cstdint>

namespace mb {

// Saved: one cooked dish waiting to be sold. Field names are stored (hashed) in the slot; never rename them.
struct FoodData {
    int _assetIndex = 0;
    BigNumber _price{};
    int64_t _creatTimeTick = 0;
    bool _critical = false;

    MB_FIELDS(FoodData, MB_FIELD(_assetIndex), MB_FIELD(_price), MB_FIELD(_creatTimeTick),
              MB_FIELD(_critical))
};

} // namespace mb
