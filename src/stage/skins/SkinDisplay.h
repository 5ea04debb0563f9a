#pragma once
#include "stage/skins/SkinObjects.h"

namespace mb {

class GameObject;

// Dresses a work place, or its copy in a screen, in one of its skins.
class SkinDisplay {
public:
    // Applies skin position equipSkinIndex of skinObjs to the place (placeTrans) and, when given,
    // to its screen copy (uiTrans): colours, shapes, effect colours, object groups (only group i
    // when matchIndex, else every group before i) and hung parts. -1 changes nothing; lists too
    // short for the position, and missing parts, are passed over.
    static void DisplayEquipedSkin(const SkinObjects& skinObjs, int equipSkinIndex, GameObject& placeTrans,
                                   GameObject* uiTrans, bool matchIndex);

    // The two shaders whose parts a screen copy recolours one by one.
    static constexpr const char* Outline_Light_Color = "Custom/OutlineLightColor";
    static constexpr const char* Unlit_Ambient_Color = "Custom/UnlitAmbientColor";
    // The material property a skin colour sets.
    static constexpr const char* MainColor = "_MainColor";
    static constexpr const char* BirdPoint = "d_bird";
};

} // namespace mb
