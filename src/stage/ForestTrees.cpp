#include "stage/ForestTrees.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Model.h"
#include "foundation/AssetManager.h"
#include "stage/StageField.h"
#include "state/DataManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace mb {
namespace {

struct TreeKind {
    const char* model;
    const char* crown;
};
// Twelve kinds drawn by cell: firs and green crowns, one pink and one gold.
constexpr const char* Pink = "#f08ea0 #ffc4cc";
constexpr const char* Gold = "#e9b44c #ffd97a";
constexpr std::array<TreeKind, 12> Kinds = {{{"oak", ""},
                                             {"fir", ""},
                                             {"oak", Pink},
                                             {"fir", ""},
                                             {"oak", ""},
                                             {"fir", ""},
                                             {"oak", ""},
                                             {"fir", ""},
                                             {"oak", Gold},
                                             {"oak", ""},
                                             {"fir", ""},
                                             {"oak", ""}}};
// What each theme grows in place of the round crowns and the firs, by theme number.
struct ThemeTrees {
    const char* crown;
    const char* fir;
};
constexpr std::array<ThemeTrees, 7> ByTheme = {{{"oak", "fir"},
                                                {"tree_snowfir", "tree_snowfir"},
                                                {"tree_blossom", "fir"},
                                                {"tree_palm", "tree_palm"},
                                                {"tree_spooky", "fir"},
                                                {"tree_palm", "tree_palm"},
                                                {"tree_autumn", "fir"}}};
constexpr const char* Crowned = "oak";
constexpr float ForestAboveEdgeHeight = 0.9f;

// Spreads neighbouring cells over the kinds, so that no colour gathers in one stretch.
constexpr uint32_t MixX = 73856093u, MixY = 19349663u;
constexpr float Jitter = 0.3f;
constexpr float OutwardShift = 0.7f;
constexpr float MinScale = 0.8f, MaxScale = 1.05f;
// The second ring's trees grow larger.
constexpr float OuterGrowth = 1.15f;

bool Contains(const std::vector<Vector2Int>& cells, Vector2Int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void PlantTree(GameObject& root, Vector2Int cell, float growth) {
    const uint32_t mixed = (uint32_t(cell.x) * MixX) ^ (uint32_t(cell.y) * MixY);
    const TreeKind& kind = Kinds[(mixed >> 4) % Kinds.size()];
    const int theme = DataManager::Instance().mGameData.themeType;
    const ThemeTrees& grown = ByTheme[size_t(std::clamp(theme, 0, int(ByTheme.size()) - 1))];
    const bool crowned = std::string_view(kind.model) == Crowned;
    const char* model = crowned ? grown.crown : grown.fir;
    Models::Variables variables;
    // The pink and gold crowns are the green forest's own.
    if (*kind.crown && std::string_view(model) == Crowned) variables["c"] = kind.crown;
    GameObject* tree = Models::Instantiate(model, variables, &root);
    if (!tree) return;
    // Trees lean back from the field, so that a crown in front hides no place behind it.
    Vec3 centre = StageField::CellCentre(cell);
    Vec3 outward = math::Magnitude(centre) > 0 ? math::Normalized(centre) * OutwardShift : Vec3(0);
    Vec3 at = centre + outward + Vec3(Random::Range(-Jitter, Jitter), 0, Random::Range(-Jitter, Jitter));
    tree->SetPosition(at);
    tree->SetLocalEulerAngles(Vec3(0, Random::Range(0.0f, 360.0f), 0));
    tree->SetLocalScale(Vec3(growth * Random::Range(MinScale, MaxScale)));
}

} // namespace

void ForestTrees::DeleteAllTree() {
    if (treeRoot) GameObject::Destroy(treeRoot.Get());
    treeRoot = Ref<GameObject>();
}

void ForestTrees::SetTrees() {
    DeleteAllTree();
    GameObject* root = GameObject::Create("trees");
    treeRoot = Ref<GameObject>(root);
    // The shores have no forest round them: the edge sinks to the water there.
    const Entity_Theme::Param* theme =
        AssetManager::Instance().asset_theme.list.Find(DataManager::Instance().mGameData.themeType);
    if (theme && theme->height < ForestAboveEdgeHeight) root->SetActive(false);
    const StageField& field = StageField::Instance();
    for (Vector2Int cell : field.edgeArea)
        PlantTree(*root, cell, 1);
    // The ring behind: forest cells beside the edge that are neither field nor edge.
    const std::vector<Vector2Int>& cells = DataManager::Instance().GetFieldData(true);
    std::vector<Vector2Int> outer;
    for (Vector2Int cell : field.edgeArea) {
        std::array<Vector2Int, StageField::Sides> around;
        StageField::GetAroundArea_Perpendicular(cell, around);
        for (Vector2Int next : around)
            if (!Contains(cells, next) && !Contains(field.edgeArea, next) && !Contains(outer, next))
                outer.push_back(next);
    }
    for (Vector2Int cell : outer)
        PlantTree(*root, cell, OuterGrowth);
}

} // namespace mb
