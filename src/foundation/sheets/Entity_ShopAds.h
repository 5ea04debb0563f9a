/*
 * Keeps the stamp shop's rows in a single list, where category is an enum and not an int; a reader
 * after one category has to pick out its rows.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/ShopKinds.h"

#include <string>

namespace mb {

// The advertisement-stamp shop, one list per tab.
struct Entity_ShopAds {
    struct Param {
        int index = 0;
        std::string name;
        ShopAdsKind category{};
        int requireValue = 0;
        int rewardType = 0;
        int rewardValue = 0;
        int slotIndex = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(category), MB_FIELD(requireValue),
                  MB_FIELD(rewardType), MB_FIELD(rewardValue), MB_FIELD(slotIndex))
    };

    SheetList<Param> list{"ShopAds"};
};

} // namespace mb
