#pragma once
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace mb {

class GameObject;
class Material;
class ParticleSystem;

// How one kind of skin (the work's looks, or its timer's) changes a place: every list is indexed
// by the skin's position in the row's skin list, and an entry list too short for a position leaves
// its object as it is. The template's skin entries (SkinMaterialColor, SkinMeshChange, ...) and
// its look group ("skins" or "timers") fill it; SkinDisplay carries it out.
struct SkinObjects {
    // Which lists are filled; a record made by Of() sets them. Applying a skin reads the lists alone.
    enum ModeSelect {
        None = 0,
        MaterialColor = 1,
        MeshChange = 2,
        Effect_StartColor = 4,
        Effect_ColorGradient = 8,
        Object_Actives = 16,
        Transform_ChangeParent = 32,
    };
    enum class Mode__Mesh_Change { MeshFilter = 0, SkinnedMeshRenderer = 1 };
    enum class Mode__Mesh_Change_Material { SingleMaterial = 0, MultipleMaterial = 1, None = 2147483647 };

    struct Material_Color_Change {
        std::shared_ptr<mb::Material> Material;
        std::vector<Color> Change_Colors;
    };
    struct Change_SharedMaterialList {
        std::vector<std::shared_ptr<mb::Material>> SharedMaterials;
    };
    // A mesh is a model by name with its variables ("deco_bat c=plum"); an empty one hides its holder.
    struct Mesh_Change {
        Mode__Mesh_Change ChangeMode = Mode__Mesh_Change::MeshFilter;
        Mode__Mesh_Change_Material MaterialMode = Mode__Mesh_Change_Material::None;
        Ref<GameObject> MeshFilter;
        Ref<GameObject> SkinnedMeshRenderer;
        std::vector<std::string> Change_Meshs;
        std::vector<std::shared_ptr<mb::Material>> Change_Materials;
        std::vector<Change_SharedMaterialList> Change_SharedMaterialLists;
    };
    struct Particle_StartColor_Change {
        Ref<mb::ParticleSystem> ParticleSystem;
        std::vector<Color> Change_StartColors;
    };
    struct Particle_ColorGradient_Change {
        Ref<mb::ParticleSystem> ParticleSystem;
        std::vector<Gradient> Change_ColorOverLifetimes;
    };
    struct Active_Change {
        std::vector<Ref<GameObject>> Trans;
    };
    struct Change_Parent {
        Ref<GameObject> Target;
        std::vector<Ref<GameObject>> Parents;
    };

    int Mode = None;
    std::vector<Material_Color_Change> MaterialColors;
    std::vector<Mesh_Change> MeshChanges;
    std::vector<Particle_StartColor_Change> StartColors;
    std::vector<Particle_ColorGradient_Change> ColorGradients;
    std::vector<Active_Change> Actives;
    std::vector<Change_Parent> ChangeParents;

    // The description a place (or its screen copy) carries for its work skins (timer false) or its
    // timer skins: the entries under it, and one object group per child of its look group.
    static SkinObjects Of(GameObject& place, bool timer);
};

} // namespace mb
