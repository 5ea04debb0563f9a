/*
 * Holds the event places as plain rows; the ability column stays a raw integer here, with no
 * AbilityKind view as in Entity_Equip.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// Event places put on the field.
struct Entity_EventPlace {
    struct Param {
        int index = 0;
        std::string resName;
        int baseTile = 0;
        int ability = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(baseTile), MB_FIELD(ability))
    };

    SheetList<Param> list{"EventPlace"};
};

} // namespace mb
