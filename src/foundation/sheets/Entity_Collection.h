/*
 * Describes collections and the ability, with its level, that each one grants. The index and
 * ability columns have enum views over their integers.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"
#include "foundation/sheets/WorkKinds.h"

#include <string>

namespace mb {

// Collections whose completion grants an ability; value lists the items, each by its slot.
struct Entity_Collection {
    struct Param {
        int index = 0;
        std::string resName;
        int type = 0;
        // Kept as the raw text of the sheet; nothing in this type splits or checks it, so a
        // malformed list shows up only where it is read.
        std::string value;
        int subindex = 0;
        int ability = 0;
        int abilityLv = 0;

        CollectionKind K_index() const { return CollectionKind(index); }
        void K_index(CollectionKind value) { index = int(value); }
        AbilityKind K_ability() const { return AbilityKind(ability); }
        void K_ability(AbilityKind value) { ability = int(value); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(type), MB_FIELD(value),
                  MB_FIELD(subindex), MB_FIELD(ability), MB_FIELD(abilityLv))
    };

    SheetList<Param> list{"Collection"};
};

} // namespace mb
