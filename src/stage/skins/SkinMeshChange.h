#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace mb {

class GameObject;

// A skin's shape for one part of a place: each skin draws the part as a model of its own ("deco_bat
// c=plum": the model and its variables), or hides it where its entry is empty. The material entries
// name materials of the place's SkinMaterialColor parts, given to the part with its shape.
// <SkinMeshChange meshFilter="model/deco" meshes=";deco_kitty c=honey;deco_bat c=plum"/>
class SkinMeshChange : public Component {
public:
    // 0: the part is a plain mesh (meshFilter), 1: a boned one (skinnedMeshRenderer).
    int changeMode = 0;
    // 0: one material per skin (materials), 1: a list per skin (sharedMaterialLists, names joined by
    // ','), anything else: the part keeps its material.
    int materialMode = 2147483647;
    Ref<GameObject> meshFilter;
    Ref<GameObject> skinnedMeshRenderer;
    std::vector<std::string> meshes;
    std::vector<std::string> materials;
    std::vector<std::string> sharedMaterialLists;
    bool timer = false;
    MB_FIELDS(SkinMeshChange, MB_FIELD(changeMode), MB_FIELD(materialMode), MB_FIELD(meshFilter),
              MB_FIELD(skinnedMeshRenderer), MB_FIELD(meshes), MB_FIELD(materials),
              MB_FIELD(sharedMaterialLists), MB_FIELD(timer))
};

} // namespace mb
