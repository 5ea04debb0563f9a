#pragma once
#include <string>
#include <string_view>

namespace mb {

// The share sheet of a desktop: a text goes to the clipboard, a picture to the pictures folder.
class Share {
public:
    static void Text(std::string_view text);
    // Saves PNG bytes as <pictures>/Mossbrook/<name>.png; the path written, or empty on failure.
    static std::string Picture(std::string_view png, std::string_view name);
    // $XDG_PICTURES_DIR/Mossbrook, or ~/Pictures/Mossbrook.
    static std::string PicturesFolder();
};

} // namespace mb
