/*
 * Holds package contents as rows with one reward each, so a package with several items needs
 * several rows.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/ShopKinds.h"

#include <string>

namespace mb {

// Contents of packages, one item a row.
struct Entity_Package {
    struct Param {
        int index = 0;
        std::string name;
        int rewardType = 0;
        int rewardValue = 0;
        int period = 0;
        std::string subIndex;

        // A plain cast both ways: the number is kept as it is, also when PackageKind has no name
        // for it.
        PackageKind K_index() const { return PackageKind(index); }
        void K_index(PackageKind value) { index = int(value); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(rewardType), MB_FIELD(rewardValue),
                  MB_FIELD(period), MB_FIELD(subIndex))
    };

    SheetList<Param> list{"Package"};
};

} // namespace mb
