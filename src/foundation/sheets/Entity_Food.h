/*
 * Describes the food and links each one to the work that makes it. The enum views read and write
 * the integer columns directly.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/WorkKinds.h"

#include <string>

namespace mb {

// The food that cooking works produce; its index is also the recipe that makes it.
struct Entity_Food {
    struct Param {
        int index = 0;
        std::string name;
        std::string resName;
        int type = 0;
        int grade = 0;
        float cost = 0;
        int price = 0;
        int costDigit = 0;
        int workIndex = 0;

        FoodKind K_index() const { return FoodKind(index); }
        void K_index(FoodKind value) { index = int(value); }
        // index and workIndex number different things, a food and a work, so the two are not
        // interchangeable even when the integers are equal; the separate enums help to keep them
        // apart.
        WorkKind K_workIndex() const { return WorkKind(workIndex); }
        void K_workIndex(WorkKind value) { workIndex = int(value); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(resName), MB_FIELD(type), MB_FIELD(grade),
                  MB_FIELD(cost), MB_FIELD(price), MB_FIELD(costDigit), MB_FIELD(workIndex))
    };

    SheetList<Param> list{"Food"};
};

} // namespace mb
