#include "stage/ForestTrees.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/render/Snapshot.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"
#include "stage/CellDraw.h"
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
// The flat trees: the view's band of cells in diagonal steps u = i + j, v = i - j from the camera's
// cell, reaching far ahead of it and a little behind.
constexpr int BandFirstI = -4, BandLastI = 14;
constexpr int BandFarReach = 15, BandNearReach = 4, BandFarTurn = 10;
// A flat tree stands a little behind and beside its cell, just above the ground.
constexpr float FarTreeShiftX = -0.1f, FarTreeShiftZ = 0.1f, FarTreeHeight = 0.21f;
// How far a spooky or autumn tree may be taken from its cell once the pool is full.
constexpr float FarTreeReuseDistance = 12;
constexpr int BeachTheme = 3, PinkBeachTheme = 5, SpookyTheme = 4, AutumnTheme = 6;
constexpr int Pumpkins = 0, Hut = 1, Graves = 2, Haystack = 3;
constexpr float SmallPumpkins = 0.9f;
// The share of the autumn and spooky forests' far pictures that are not trees.
constexpr float AutumnOthers = 0.3f, SpookyOthers = 0.2f, Half = 0.5f;
// What each of a cell's own draws decides.
enum CellPurpose : uint32_t { Pick, PickAgain, PickLast };
// The second ring's trees grow larger.
constexpr float OuterGrowth = 1.15f;
// The four shapes a flat tree takes by its cell, |x + 2y| mod 4: the picture's scale and offset.
struct FarShape {
    Vec3 scale;
    Vec3 position;
};
constexpr std::array<FarShape, 4> FarShapes = {{{{0.45f, 0.5f, 0.45f}, {-0.2f, 0, 0.3f}},
                                                {{0.4f, 0.45f, 0.4f}, {-0.1f, 0, 0.2f}},
                                                {{0.4f, 0.45f, 0.4f}, {-0.3f, 0, 0.2f}},
                                                {{0.35f, 0.4f, 0.35f}, {-0.2f, 0, 0.1f}}}};
// The pictures of the clumps, framed as the model viewer frames its forest.
constexpr int ClumpPixels = 256;
constexpr float ClumpFrame = 1.3f, ClumpAimHeight = 0.75f;

bool Contains(const std::vector<Vector2Int>& cells, Vector2Int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The ring behind the edge trees: forest cells beside an edge cell that are neither field nor edge.
bool BehindTheEdge(Vector2Int cell, const std::vector<Vector2Int>& cells,
                   const std::vector<Vector2Int>& edge) {
    if (Contains(cells, cell) || Contains(edge, cell)) return false;
    std::array<Vector2Int, StageField::Sides> around;
    StageField::GetAroundArea_Perpendicular(cell, around);
    return std::any_of(around.begin(), around.end(),
                       [&edge](Vector2Int next) { return Contains(edge, next); });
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
    for (TreeObj& tree : trees)
        if (GameObject* far = tree._trans.TryGet()) GameObject::Destroy(far);
    trees.clear();
}

void ForestTrees::SetTrees() {
    if (treeRoot) GameObject::Destroy(treeRoot.Get());
    GameObject* root = GameObject::Create("trees");
    treeRoot = Ref<GameObject>(root);
    // The shores have no forest round them: the edge sinks to the water there.
    const int theme = DataManager::Instance().mGameData.themeType;
    const Entity_Theme::Param* row = AssetManager::Instance().asset_theme.list.Find(theme);
    const bool forested = !row || row->height >= ForestAboveEdgeHeight;
    root->SetActive(forested);
    Tree_Root().SetActive(forested);
    const StageField& field = StageField::Instance();
    for (Vector2Int cell : field.edgeArea)
        PlantTree(*root, cell, 1);
    const std::vector<Vector2Int>& cells = DataManager::Instance().GetFieldData(true);
    std::vector<Vector2Int> outer;
    for (Vector2Int cell : field.edgeArea) {
        std::array<Vector2Int, StageField::Sides> around;
        StageField::GetAroundArea_Perpendicular(cell, around);
        for (Vector2Int next : around)
            if (BehindTheEdge(next, cells, field.edgeArea) && !Contains(outer, next)) outer.push_back(next);
    }
    for (Vector2Int cell : outer)
        PlantTree(*root, cell, OuterGrowth);
    // The flat trees take the theme's pictures where they stand.
    for (TreeObj& tree : trees)
        if (SpriteRenderer* sprite = tree._spr.TryGet()) SetFarTreeSprite(*sprite, theme, tree._pos);
    if (lastCenter_) PlaceFarTrees(*lastCenter_);
}

GameObject& ForestTrees::Tree_Root() {
    if (!tree_Root) tree_Root = Ref<GameObject>(GameObject::Create("TreeRoot"));
    return *tree_Root;
}

void ForestTrees::RefreshBgObj(Vec3 _center) {
    lastCenter_ = _center;
    PlaceFarTrees(_center);
}

void ForestTrees::PlaceFarTrees(Vec3 center) {
    const int theme = DataManager::Instance().mGameData.themeType;
    // The beaches have no forest: their trees stay as they were.
    if (theme == BeachTheme || theme == PinkBeachTheme) return;
    for (TreeObj& tree : trees)
        if (!tree._isEdgeObj) {
            tree._isActive = false;
            if (GameObject* object = tree._trans.TryGet()) object->SetActive(false);
        }
    const std::vector<Vector2Int>& cells = DataManager::Instance().GetFieldData(true);
    const std::vector<Vector2Int>& edge = StageField::Instance().edgeArea;
    // The band follows the camera's oblique view, laid from the cell under the camera itself.
    const float cx = center.x / StageField::CellSize, cz = center.z / StageField::CellSize;
    for (int i = BandFirstI; i <= BandLastI; ++i)
        for (int j = std::abs(i - BandFarTurn) - BandFarReach; j <= BandNearReach - std::abs(i); ++j) {
            const Vector2Int cell(math::RoundToInt(cx + float(i)), math::RoundToInt(cz + float(j)));
            // The field and its edge carry trees of their own.
            if (Contains(cells, cell) || Contains(edge, cell)) continue;
            GameObject* node = AddNewTree(cell, false);
            auto record = std::find_if(trees.begin(), trees.end(),
                                       [node](const TreeObj& tree) { return tree._trans.TryGet() == node; });
            if (record->_pos != cell) {
                record->_pos = cell;
                const FarShape& shape =
                    FarShapes[size_t(std::abs(cell.x + 2 * cell.y) % int(FarShapes.size()))];
                if (GameObject* picture = node->TryGetChild(0)) {
                    picture->SetLocalScale(shape.scale);
                    picture->SetLocalPosition(shape.position);
                }
                node->SetParent(&Tree_Root(), true);
            }
            node->SetPosition(Vec3((float(cell.x) + FarTreeShiftX) * StageField::CellSize, FarTreeHeight,
                                   (float(cell.y) + FarTreeShiftZ) * StageField::CellSize));
        }
}

GameObject* ForestTrees::AddNewTree(Vector2Int _pos, bool _isEdge) {
    const int theme = DataManager::Instance().mGameData.themeType;
    auto found = trees.end();
    if (theme != SpookyTheme && theme != AutumnTheme) {
        found = std::find_if(trees.begin(), trees.end(), [](const TreeObj& tree) { return !tree._isActive; });
    } else {
        // These forests mix their pictures, so a cell keeps its own tree and the mix stays put.
        found = std::find_if(trees.begin(), trees.end(),
                             [_pos](const TreeObj& tree) { return tree._pos == _pos; });
        if (found == trees.end() && trees.size() >= size_t(Max_Trees))
            found = std::find_if(trees.begin(), trees.end(), [_pos](const TreeObj& tree) {
                const Vec2 apart(float(tree._pos.x - _pos.x), float(tree._pos.y - _pos.y));
                return !tree._isActive && glm::length(apart) > FarTreeReuseDistance;
            });
    }
    if (found != trees.end()) {
        found->_isEdgeObj = _isEdge;
        found->_isActive = true;
        found->_trans->SetActive(true);
        return found->_trans.Get();
    }
    TreeObj tree;
    GameObject* node = Templates::Instantiate(ResourceManager::Instance().farObj);
    tree._trans = Ref<GameObject>(node);
    tree._isEdgeObj = _isEdge;
    tree._isActive = true;
    GameObject* picture = node->TryGetChild(0);
    if (SpriteRenderer* sprite = picture ? picture->GetComponent<SpriteRenderer>() : nullptr) {
        tree._spr = Ref<SpriteRenderer>(sprite);
        if (theme != tree._curThemeIndex) {
            SetFarTreeSprite(*sprite, theme, _pos);
            tree._curThemeIndex = theme;
        }
    }
    trees.push_back(tree);
    return node;
}

void ForestTrees::SetFarTreeSprite(SpriteRenderer& renderer, int curThemeType, Vector2Int cell) {
    const ResourceManager& resources = ResourceManager::Instance();
    auto pick = [](const std::vector<std::string>& list, int index) -> std::string {
        return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : std::string();
    };
    float scale = 1;
    std::string model = pick(resources.spr_farTree, curThemeType);
    // The mix is drawn from the cell, so that moving the camera changes nothing of the game's chances.
    const float draw = CellDraw(cell, Pick), second = CellDraw(cell, PickAgain);
    if (curThemeType == AutumnTheme && draw <= AutumnOthers) {
        model = pick(resources.spr_farObj, Haystack);
    } else if (curThemeType == SpookyTheme && draw <= SpookyOthers) {
        const int kind = second > Half ? Graves : CellDraw(cell, PickLast) > Half ? Hut : Pumpkins;
        model = pick(resources.spr_farObj, kind);
        if (kind == Pumpkins) scale = SmallPumpkins;
    }
    if (GameObject* tree = renderer.transform().parent()) tree->SetLocalScale(Vec3(scale));
    if (std::shared_ptr<Texture> picture = model.empty() ? nullptr : ClumpPicture(model))
        renderer.SetTexture(std::move(picture));
}

std::shared_ptr<Texture> ForestTrees::ClumpPicture(const std::string& model) {
    auto kept = clumps_.find(model);
    if (kept != clumps_.end()) return kept->second;
    // Without a picture to draw into (a rules test) the trees stand bare.
    std::string error;
    if (!Graphics::EnsureContext(error)) return nullptr;
    Snapshot::Framing framing;
    framing.lookAt = Vec3(0, ClumpAimHeight, 0);
    framing.orthographicSize = ClumpFrame;
    auto picture = Snapshot::Model(model, {}, ClumpPixels, ClumpPixels, framing);
    clumps_[model] = picture;
    return picture;
}

} // namespace mb
