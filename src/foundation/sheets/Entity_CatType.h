/*
 * Describes the look of a cat breed and decides which shader effects it needs. The sheet columns
 * are public, and GlowColor and RimColor turn the two text columns into colours through private
 * caches. Active_Glow and Active_Rim combine a factor with its colour, and Enable_GlowRimShader is
 * true when either of them is.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"
#include "foundation/sheets/WorkKinds.h"

#include <string>

namespace mb {

// Cat breeds and their body shape.
struct Entity_CatType {
    struct Param {
        int index = 0;
        std::string resName;
        float fatFactor = 0;
        float earSizeX = 0;
        float earSizeY = 0;
        float earSizeZ = 0;
        float headSize = 0;
        float neckSize = 0;
        float cheekSize = 0;
        int eyeColor = 0;
        int skill = 0;
        std::string type;
        int tail = 0;
        int eventType = 0;
        float alphaFactor = 0;
        std::string glowColorHash;
        float glowFactor = 0;
        std::string rimColorHash;
        float rimFactor = 0;

        CatTypeKind K_index() const { return CatTypeKind(index); }
        void K_index(CatTypeKind value) { index = int(value); }
        SeasonEventTimeKind K_eventType() const { return SeasonEventTimeKind(eventType); }
        void K_eventType(SeasonEventTimeKind value) { eventType = int(value); }
        // A factor of 1 counts as opaque, and the margin below it absorbs rounding: 0.995 is still
        // opaque, 0.98 is not. A row left at the default of 0 reports true.
        bool Active_Alpha() const { return alphaFactor < 0.99f; }
        // Colours written as six hexadecimal digits; an empty column is white.
        Color GlowColor() const;
        Color RimColor() const;
        // Either sign is enough: a factor of 0 with a colour other than white still counts as
        // glowing. The factor is tested first, so a positive one skips the colour lookup.
        bool Active_Glow() const { return glowFactor > 0 || GlowColor() != Color::White(); }
        bool Active_Rim() const { return rimFactor > 0 || RimColor() != Color::White(); }
        bool Enable_GlowRimShader() const { return Active_Glow() || Active_Rim(); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(fatFactor), MB_FIELD(earSizeX),
                  MB_FIELD(earSizeY), MB_FIELD(earSizeZ), MB_FIELD(headSize), MB_FIELD(neckSize),
                  MB_FIELD(cheekSize), MB_FIELD(eyeColor), MB_FIELD(skill), MB_FIELD(type), MB_FIELD(tail),
                  MB_FIELD(eventType), MB_FIELD(alphaFactor), MB_FIELD(glowColorHash), MB_FIELD(glowFactor),
                  MB_FIELD(rimColorHash), MB_FIELD(rimFactor))

    private:
        // Mutable because the const colour getters pass them to the cache helper. They are working
        // state, not columns, and so are left out of the MB_FIELDS list.
        mutable std::string _glowColorHash, _rimColorHash;
        mutable Color _glowColor = Color::White(), _rimColor = Color::White();
    };

    SheetList<Param> list{"CatType"};
};

} // namespace mb
