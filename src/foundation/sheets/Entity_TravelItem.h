/*
 * Gives itemValue its meaning through the item's type: a snack kind, a destination kind or a
 * decrease in time. Each reader checks the type first and falls back to None or 0, so callers may
 * ask an item of another type.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"

#include <string>

namespace mb {

// Items packed for a trip: snacks, essentials and transport tickets.
struct Entity_TravelItem {
    struct Param {
        int index = 0;
        std::string name;
        std::string resName;
        int type = 0;
        int itemValue = 0;
        int price = 0;

        Travel_ItemType K_Type() const { return Travel_ItemType(type); }
        void K_Type(Travel_ItemType value) { type = int(value); }
        // The cast has to wait for the type check, since the same column holds unrelated numbers:
        // a ticket with itemValue 30 gives None here and 30 from DecreaseTime.
        Travel_SnackType SnackType() const {
            return K_Type() == Travel_ItemType::Snack ? Travel_SnackType(itemValue) : Travel_SnackType::None;
        }
        Travel_DestType DestType() const {
            return K_Type() == Travel_ItemType::Essential ? Travel_DestType(itemValue)
                                                          : Travel_DestType::None;
        }
        int DecreaseTime() const { return K_Type() == Travel_ItemType::Transport_Ticket ? itemValue : 0; }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(resName), MB_FIELD(type),
                  MB_FIELD(itemValue), MB_FIELD(price))
    };

    SheetList<Param> list{"TravelItem"};
};

} // namespace mb
