#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mb {

// A sprite made by drawing a model: the icon of anything that has one. The model is drawn once,
// from the game's camera angle and framed to fit, into the named atlas under the sprite's name,
// where sprites find it like any other.
class ModelIcon {
public:
    static constexpr int DefaultPixels = 256;
    // Draws the model, with its variables and turned round y by turn degrees, into atlas/sprite at
    // size x size canvas units; false (and a fault) when the model is missing or there is no
    // context to draw with. Given keep, the pixels go there instead, for the caller to add.
    static bool Render(const std::string& atlas, const std::string& sprite, const std::string& model,
                       float size = 100, int pixels = DefaultPixels, std::vector<uint8_t>* keep = nullptr,
                       const std::map<std::string, std::string>& variables = {}, float turn = 0);
};

} // namespace mb
