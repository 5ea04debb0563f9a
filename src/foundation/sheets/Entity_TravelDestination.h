/*
 * Describes a travel place with its names, its kind, a color kept as text and the list of its
 * pictures. LightColor and GetRandomInfoIndex work on a const row, so the list can hand out
 * read-only rows.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"

#include <string>
#include <vector>

namespace mb {

// Places kittens travel to.
struct Entity_TravelDestination {
    struct Param {
        int index = 0;
        std::string name;
        std::string resName;
        std::string displayName;
        int type = 0;
        std::string colorHash;
        std::vector<int> pictureInfos;

        Travel_DestType K_type() const { return Travel_DestType(type); }
        void K_type(Travel_DestType value) { type = int(value); }
        Color LightColor() const;
        // A position in pictureInfos, drawn at random when there is more than one.
        int GetRandomInfoIndex() const;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(resName), MB_FIELD(displayName),
                  MB_FIELD(type), MB_FIELD(colorHash), MB_FIELD(pictureInfos))

    private:
        // Storage that LightColor passes to CachedSheetColor together with colorHash. It is
        // mutable because LightColor is const, and it stays out of MB_FIELDS because it is no
        // sheet column.
        mutable std::string _lightColorHash;
        mutable Color _lightColor = Color::White();
    };

    SheetList<Param> list{"TravelDestination"};
};

} // namespace mb
