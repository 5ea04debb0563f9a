/*
 * Describes one row of the ability sheet and holds the list of such rows. Columns are kept as
 * plain integers and text, and the K_ methods present three of them as enums by casting on each
 * call, so the integer remains the only stored value.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/WorkKinds.h"

#include <string>

namespace mb {

// Abilities that equipment, cat skills and collections grant.
struct Entity_Ability {
    struct Param {
        int index = 0;
        std::string name;
        std::string category;
        std::string description;
        int type = 0;
        int subIndex = 0;
        int initValue = 0;
        int maxLv = 0;
        int eventType = 0;

        // The cast does not check that the number names a member, so a caller that switches on the
        // kind has to cope with an unknown one.
        AbilityKind K_index() const { return AbilityKind(index); }
        void K_index(AbilityKind value) { index = int(value); }
        AbilityTypeKind K_type() const { return AbilityTypeKind(type); }
        void K_type(AbilityTypeKind value) { type = int(value); }
        EventTypeEnableKind K_eventType() const { return EventTypeEnableKind(eventType); }
        void K_eventType(EventTypeEnableKind value) { eventType = int(value); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(category), MB_FIELD(description),
                  MB_FIELD(type), MB_FIELD(subIndex), MB_FIELD(initValue), MB_FIELD(maxLv),
                  MB_FIELD(eventType))
    };

    SheetList<Param> list{"Ability"};
};

} // namespace mb
