/*
 * Holds milestone rows whose limitValue is a list, so one row can carry several limits or none,
 * beside a single reward.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"

#include <string>
#include <vector>

namespace mb {

// Picture-book milestones.
struct Entity_PictureBook {
    struct Param {
        int index = 0;
        std::string name;
        // The empty braces start the enum at its zero value until the row is filled.
        PictureBookType type{};
        std::vector<int> limitValue;
        int textIndex = 0;
        int rewardType = 0;
        int rewardValue = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(type), MB_FIELD(limitValue),
                  MB_FIELD(textIndex), MB_FIELD(rewardType), MB_FIELD(rewardValue))
    };

    SheetList<Param> list{"PictureBook"};
};

} // namespace mb
