#pragma once
#include <string>

namespace mb {

// A cat's name as the screens show it: the player's own words, never read as markup. Inside a label
// that reads markup, every "[" of the name is followed by an invisible word joiner, so "[b]" or
// "[ff0000]" show as typed; labels of a name alone read no markup at all.
struct CatNames {
    static std::string AsText(const std::string& name);
    // The name, or the text of "noName" when it has none.
    static std::string NameOrNone(const std::string& name);
};

} // namespace mb
