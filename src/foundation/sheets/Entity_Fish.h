/*
 * Describes the fish, one per row, with their draw probability, size and reward, and holds the
 * list of them. The index and type columns are integers with enum views.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"

#include <string>

namespace mb {

// Fish that can be caught.
struct Entity_Fish {
    struct Param {
        int index = 0;
        std::string name;
        int type = 0;
        int probability = 0;
        int heartValue = 0;
        int grade = 0;
        float size = 0;
        int group = 0;
        int rewardType = 0;
        int rewardValue = 0;

        FishKind K_index() const { return FishKind(index); }
        void K_index(FishKind value) { index = int(value); }
        // A cast in both directions without a range check; grade and group have no such view and
        // are compared as plain integers.
        FishTypeKind K_type() const { return FishTypeKind(type); }
        void K_type(FishTypeKind value) { type = int(value); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(type), MB_FIELD(probability),
                  MB_FIELD(heartValue), MB_FIELD(grade), MB_FIELD(size), MB_FIELD(group),
                  MB_FIELD(rewardType), MB_FIELD(rewardValue))
    };

    SheetList<Param> list{"Fish"};
};

} // namespace mb
