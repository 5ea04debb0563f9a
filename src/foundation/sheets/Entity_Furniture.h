/*
 * Describes the furniture for the rooms and holds the list of rows. Most typed methods are views
 * over integer columns, but the theme is a text column, so reading its kind means a lookup by name
 * instead of a cast.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"
#include "foundation/sheets/WorkKinds.h"

#include <string>
#include <string_view>

namespace mb {

// Furniture for the cats' rooms.
struct Entity_Furniture {
    struct Param {
        int index = 0;
        std::string theme;
        std::string name;
        std::string resName;
        int type = 0;
        int onTable = 0;
        int eventType = 0;
        int subType = 0;
        int cost = 0;

        FurnitureKind K_index() const { return FurnitureKind(index); }
        void K_index(FurnitureKind value) { index = int(value); }
        // The names cross over here: type holds the short type kind, while subType holds the
        // FurnitureTypeKind. Taking one for the other gives a valid-looking but unrelated member.
        FurnitureShortTypeKind K_type() const { return FurnitureShortTypeKind(type); }
        void K_type(FurnitureShortTypeKind value) { type = int(value); }
        EventTypeEnableKind K_eventType() const { return EventTypeEnableKind(eventType); }
        void K_eventType(EventTypeEnableKind value) { eventType = int(value); }
        FurnitureTypeKind K_subType() const { return FurnitureTypeKind(subType); }
        void K_subType(FurnitureTypeKind value) { subType = int(value); }
        // Only exactly 1 counts as true.
        bool is_onTable() const { return onTable == 1; }
        void is_onTable(bool value) { onTable = value ? 1 : 0; }
        // The lookup runs on each call and its result is not kept, so a loop that needs the kind
        // repeatedly does better to hold on to it. A name that is not known gives Invalid.
        FurnitureThemeKind K_theme() const { return ThemeToFurnitureThemeKind(theme); }
        void K_theme(FurnitureThemeKind value) { theme = int(value); }
        // The theme by member name, spaces around it ignored; Invalid when no member has that name.
        static FurnitureThemeKind ThemeToFurnitureThemeKind(std::string_view text);

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(theme), MB_FIELD(name), MB_FIELD(resName), MB_FIELD(type),
                  MB_FIELD(onTable), MB_FIELD(eventType), MB_FIELD(subType), MB_FIELD(cost))
    };

    SheetList<Param> list{"Furniture"};
};

} // namespace mb
