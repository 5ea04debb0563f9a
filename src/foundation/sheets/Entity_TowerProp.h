/*
 * Describes a tower prop with its kinds, size, storage and price, and offers small readers that
 * turn raw columns into vectors and flags. The readers store nothing, so each call shows the
 * current columns.
 */
#pragma once
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"

#include <glm/vec3.hpp>
#include <string>

namespace mb {

// Props of the cat tower: floors, wallpapers and furniture.
struct Entity_TowerProp {
    struct Param {
        int index = 0;
        std::string name;
        std::string resName;
        PropTheme theme{};
        PropType type{};
        PropDetailType detail{};
        int objectSize_X = 0;
        int objectSize_Y = 0;
        int objectSize_Z = 0;
        int forceEdge = 0;
        int maxStorage = 0;
        std::string actionType;
        float shopScale = 0;
        int uiPos_X = 0;
        int uiPos_Y = 0;
        int uiPos_Z = 0;
        int costType = 0;
        int cost = 0;
        int eventType = 0;
        int navSupport = 0;

        // Whole numbers as they stand in the columns, without the scaling that UI_Pos applies.
        glm::ivec3 ObjectSize() const { return {objectSize_X, objectSize_Y, objectSize_Z}; }
        // Exactly 1 means yes; another number, such as 2 or -1, reads as no.
        bool IsForceEdge() const { return forceEdge == 1; }
        // The columns are hundredths, which lets whole numbers carry fractions: 150, -25 and 0
        // become 1.5, -0.25 and 0.
        Vec3 UI_Pos() const { return Vec3(uiPos_X * 0.01f, uiPos_Y * 0.01f, uiPos_Z * 0.01f); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(resName), MB_FIELD(theme), MB_FIELD(type),
                  MB_FIELD(detail), MB_FIELD(objectSize_X), MB_FIELD(objectSize_Y), MB_FIELD(objectSize_Z),
                  MB_FIELD(forceEdge), MB_FIELD(maxStorage), MB_FIELD(actionType), MB_FIELD(shopScale),
                  MB_FIELD(uiPos_X), MB_FIELD(uiPos_Y), MB_FIELD(uiPos_Z), MB_FIELD(costType), MB_FIELD(cost),
                  MB_FIELD(eventType), MB_FIELD(navSupport))
    };

    SheetList<Param> list{"TowerProp"};
};

} // namespace mb
