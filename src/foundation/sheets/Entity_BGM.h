/*
 * Describes one music track per row, with its cost and event column, and holds the list of rows.
 * The K_ methods are enum views over the stored integers.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/WorkKinds.h"

#include <string>

namespace mb {

// Background music that can be chosen.
struct Entity_BGM {
    struct Param {
        int index = 0;
        std::string resName;
        int cost = 0;
        int costType = 0;
        int eventType = 0;

        BGMKind K_index() const { return BGMKind(index); }
        void K_index(BGMKind value) { index = int(value); }
        // Here eventType is read as a SeasonEventTimeKind, whereas Entity_Ability reads its column
        // of the same name as an EventTypeEnableKind.
        SeasonEventTimeKind K_eventType() const { return SeasonEventTimeKind(eventType); }
        void K_eventType(SeasonEventTimeKind value) { eventType = int(value); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(cost), MB_FIELD(costType),
                  MB_FIELD(eventType))
    };

    SheetList<Param> list{"BGM"};
};

} // namespace mb
