#pragma once
#include <string>

namespace mb {

// How each cat type looks, by the lists of the resource registry (content/templates/ResourceManager.xml):
// its coat is bodyTex[type] (the palette colours <coat>.fur, .ear, .ear2, .paw of
// content/models/cats/breeds.xml and the tiles <coat>.face, .back, .body, .tail); its open eyes are
// tex_eyeType[eye colour]; the other eye looks, tex_eye[1] to [3], are shared by every cat.
class CatLooks {
public:
    // Worn by a type the list does not reach.
    static constexpr const char* DefaultCoat = "ginger";
    // The eye tiles a body can show: 0 its open eyes, 1 closed (a blink), 2 happy, 3 a wink.
    static constexpr int EyeTiles = 4;
    static constexpr int ClosedEyes = 1;

    static std::string CoatOf(int catType);
    // Open eyes of that colour; a colour out of the list shows colour 0.
    static std::string OpenEyes(int eyeColour);
    // Eye tile `index` of a cat of that eye colour; an index out of range shows its open eyes.
    static std::string EyeTile(int eyeColour, int index);
};

} // namespace mb
