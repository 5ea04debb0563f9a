/*
 * Resolves the glow and rim colours of a cat row from their text columns, through one cache per
 * colour.
 */
#include "foundation/sheets/Entity_CatType.h"

#include "foundation/sheets/SheetColor.h"

namespace mb {

Color Entity_CatType::Param::GlowColor() const {
    return CachedSheetColor(glowColorHash, _glowColorHash, _glowColor);
}

Color Entity_CatType::Param::RimColor() const {
    return CachedSheetColor(rimColorHash, _rimColorHash, _rimColor);
}

} // namespace mb
