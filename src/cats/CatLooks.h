#pragma once
#include <string>

namespace mb {

// How each cat type looks. Its coat (the palette colours <coat>.fur, .ear, .ear2, .paw of
// content/models/cats/breeds.xml and the tiles <coat>.face, .back, .body, .tail) comes from the
// rows of content/models/cats/coats.csv; a type without a row wears the default coat. Its open eyes
// are the tile of its eye colour; the other eye tiles are shared by every cat.
class CatLooks {
public:
    static constexpr const char* DefaultCoat = "ginger";
    // Open eyes of colour 0 to 6; any other colour shows colour 0.
    static constexpr int EyeColours = 7;
    // The eye tiles a body can show: 0 its open eyes, 1 closed (a blink), 2 happy, 3 a wink.
    static constexpr int EyeTiles = 4;
    static constexpr int ClosedEyes = 1;

    static std::string CoatOf(int catType);
    static std::string OpenEyes(int eyeColour);
    // Eye tile `index` of a cat of that eye colour; an index out of range shows its open eyes.
    static std::string EyeTile(int eyeColour, int index);
    static void Reset();
};

} // namespace mb
