/*
 * Describes the framing of a travel photo and declares readers that work out its position and pet
 * range on demand. The results live in mutable members outside MB_FIELDS and are not cleared when
 * a column changes.
 */
#pragma once
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"

#include <string>

namespace mb {

// Camera and pose settings of travel photos.
struct Entity_TravelPictureInfo {
    struct Param {
        int index = 0;
        std::string pose;
        float zoom = 0;
        std::string pos;
        int petSide = 0;
        int pet_MinPos = 0;
        int pet_MaxPos = 0;

        Travel_PetSide K_petSide() const { return Travel_PetSide(petSide); }
        void K_petSide(Travel_PetSide value) { petSide = int(value); }
        // The photo's position from pos, three whole numbers; zero for none.
        Vec3 PicturePos() const;
        void PetPosInitialize() const;
        // The smaller of the two pet columns without their signs; adding PetPos_Diff gives the
        // larger one.
        int PetPos_Default() const;
        int PetPos_Diff() const;
        // Both results come from absolute values, which leaves -1 free as the mark for not yet
        // worked out.
        bool Need_PetPosInit() const { return _petPos_Default == -1 || _petPos_Diff == -1; }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(pose), MB_FIELD(zoom), MB_FIELD(pos), MB_FIELD(petSide),
                  MB_FIELD(pet_MinPos), MB_FIELD(pet_MaxPos))

    private:
        // Marks a position not yet stored; zero could not serve, as a single coordinate may well
        // be zero.
        static constexpr float Unparsed = -100000;
        mutable Vec3 _p_Pos{Unparsed, Unparsed, Unparsed};
        mutable int _petPos_Default = -1, _petPos_Diff = -1;
    };

    SheetList<Param> list{"TravelPictureInfo"};
};

} // namespace mb
