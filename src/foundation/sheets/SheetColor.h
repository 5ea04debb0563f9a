#pragma once
#include "engine/core/Color.h"

#include <string>

namespace mb {

// A colour column written as six hexadecimal digits without "#" (empty: white), read once into
// the row's cache; a text that does not read leaves the cached colour as it was.
inline Color CachedSheetColor(const std::string& column, std::string& cachedHash, Color& cached) {
    if (column.empty()) return Color::White();
    if (cachedHash.empty()) {
        cachedHash = "#" + column;
        if (auto parsed = Color::ParseHtml(cachedHash)) cached = *parsed;
    }
    return cached;
}

} // namespace mb
