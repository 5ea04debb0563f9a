/*
 * Resolves a destination's light color from its text column and draws a position in its picture
 * list.
 */
#include "foundation/sheets/Entity_TravelDestination.h"

#include "foundation/RandomHelpers.h"
#include "foundation/sheets/SheetColor.h"

namespace mb {

Color Entity_TravelDestination::Param::LightColor() const {
    return CachedSheetColor(colorHash, _lightColorHash, _lightColor);
}

int Entity_TravelDestination::Param::GetRandomInfoIndex() const {
    // An empty list gives 0 as well, so check that pictureInfos has entries before using the
    // result as an index.
    return pictureInfos.size() > 1 ? RandomHelpers::GetRandom(int(pictureInfos.size())) : 0;
}

} // namespace mb
