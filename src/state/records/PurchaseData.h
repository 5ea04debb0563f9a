#pragma once
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

#include <string>

namespace mb {

// Saved: one purchase record. Field names are stored (hashed) in the slot; never rename them.
struct PurchaseData {
    int _assetIndex = 0;
    int _count = 0;
    std::string _productID;
    DateTime _buyTime = Clock::Current().UtcNow();

    MB_FIELDS(PurchaseData, MB_FIELD(_assetIndex), MB_FIELD(_count), MB_FIELD(_productID), MB_FIELD(_buyTime))
};

} // namespace mb
