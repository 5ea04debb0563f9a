#pragma once
#include <string>
#include <string_view>

namespace mb {

// The sprites that are renders of models: content/ui/renders.csv names, per atlas folder, the
// sprites (a `#` stands for a number) and the model each is drawn from ("item,skinwork#,skinwork#":
// the sprite skinwork3 is the model skinwork3). The model may be followed by its variables
// ("garment_icon cloth=cloth/equip#"). Of the rows a sprite fits, the first whose model exists
// draws it. An atlas asked for such a sprite draws it on first use and keeps the picture in the
// user's cache folder until the models change.
class ModelIcons {
public:
    // The model that the sprite of that folder is drawn from, with its variables; empty when it is
    // no render.
    static std::string ModelOf(std::string_view folder, std::string_view sprite);
    // Whether any sprite of the folder is a render (such an atlas needs no folder of files).
    static bool Names(std::string_view folder);
    // Draws the sprite into its atlas from the cache, or from its model; false when it cannot.
    static bool Make(std::string_view folder, const std::string& sprite);
    static void Reset();
};

} // namespace mb
