#pragma once
#include "foundation/sheets/CatKinds.h"

#include <string_view>

namespace mb {

// The furniture theme whose member name a sheet's theme text gives; Invalid for none.
FurnitureThemeKind FurnitureThemeByName(std::string_view text);

} // namespace mb
