/*
 * Turns a theme's text into its kind by handing it to the shared name lookup.
 */
#include "foundation/sheets/Entity_Furniture.h"

#include "foundation/sheets/KindNames.h"

namespace mb {

FurnitureThemeKind Entity_Furniture::Param::ThemeToFurnitureThemeKind(std::string_view text) {
    return FurnitureThemeByName(text);
}

} // namespace mb
