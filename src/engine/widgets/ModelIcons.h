#pragma once
#include "engine/core/Math.h"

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
    // Draws the sprite as shown across that many canvas units into the atlas under the name into,
    // averaged down from the large render the cache keeps; false when it cannot.
    static bool MakeShown(std::string_view folder, const std::string& sprite, const std::string& into,
                          Vec2 units);
    static void Reset();
};

} // namespace mb
