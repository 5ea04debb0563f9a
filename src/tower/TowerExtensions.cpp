/*
 * Sorts the tower's prop rows into shop lists and lays a room's floor and walls from tile pieces.
 * Lists, built-in rows and background pictures are made on first request and kept in one shared
 * cache until the engine resets. FindData adds the row from CreateDefaultData to the asset rows
 * and orders them by SortPropList. MakeStruct hands the work to MakeFloor or MakeWalls, which
 * place pieces under the main root and then have Merge join them, so the pieces must be laid
 * before the merge.
 */
#include "tower/TowerExtensions.h"

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "foundation/AssetManager.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_MapCombine.h"

#include <algorithm>
#include <map>

namespace mb {
namespace {

// Background pictures lie beside the models.
constexpr const char* PatternFolder = "models/tower/patterns/";
// A floor tile covers 4 by 4 cells, and so does a middle piece of wall.
constexpr int TileCells = 4;
// Piece positions are worked out for this scale, so the two have to change together.
constexpr float PieceScale = 2;
// The scene's floor edge reaches half a cell under the walls.
constexpr float SceneEdgeMargin = 0.5f;
constexpr int PreviewEdgeChildren = 2;

// The lists hold bare pointers, some of them into defaults. Map entries don't move when others are
// added, so those pointers hold until the whole cache is cleared, which empties all three maps
// together.
struct Caches {
    std::map<PropDetailType, Entity_TowerProp::Param> defaults;
    std::map<PropDetailType, std::vector<const Entity_TowerProp::Param*>> lists;
    std::map<std::string, std::shared_ptr<Texture>> patterns;
};

// The reset hook is registered once, on the first call; later calls skip it because hooked is
// already initialised.
Caches& Cache() {
    static Caches caches;
    static const bool hooked = [] {
        Engine::OnReset([] { caches = {}; });
        return true;
    }();
    (void)hooked;
    return caches;
}

// Any type other than Floor and Wallpaper gets the background row, so CreateDefaultData has to
// turn the remaining kinds away first.
Entity_TowerProp::Param DefaultRow(PropDetailType type) {
    Entity_TowerProp::Param row;
    row.maxStorage = 1;
    row.detail = type;
    switch (type) {
    case PropDetailType::Floor:
        row.resName = TowerExtensions::DefaultFloor;
        row.type = PropType::Floor;
        row.shopScale = 0.4f;
        row.uiPos_X = -40, row.uiPos_Y = 25, row.uiPos_Z = -40;
        break;
    case PropDetailType::Wallpaper:
        row.resName = TowerExtensions::DefaultWall;
        row.type = PropType::Wallpaper;
        row.shopScale = 0.18f;
        row.uiPos_X = -30, row.uiPos_Y = 5;
        break;
    default:
        row.resName = TowerExtensions::DefaultPattern;
        row.type = PropType::Background;
        break;
    }
    return row;
}

Vec2 CellInterval() {
    return Tower_DB::CellGridInterval(Constants{});
}

// Position, rotation and scale are local to the parent. Answers null when nothing could be
// instantiated; the floor and wall builders go on regardless, leaving that spot empty.
GameObject* Piece(const std::string& path, GameObject& parent, Vec3 position, Quat rotation, Vec3 scale) {
    GameObject* piece = Templates::Instantiate(path, &parent);
    if (!piece) return nullptr;
    piece->SetLocalPosition(position);
    piece->SetLocalRotation(rotation);
    piece->SetLocalScale(scale);
    return piece;
}

// Merges what was laid under root into one object named `name`, left under root.
GameObject* Merge(GameObject& root, const std::string& holderName, const std::string& name) {
    // Without a combiner in the scene the answer is null and the laid pieces stay under root
    // unmerged.
    auto* combiner = GameObject::FindObjectOfType<Tower_MapCombine>(true);
    if (!combiner) return nullptr;
    GameObject* holder = GameObject::Create(holderName);
    GameObject* merged = combiner->CombineTiles(*holder, {&root}, name);
    // Moved under root before the temporary holder is destroyed, so the result can't go down with
    // it.
    if (merged) merged->SetParent(&root, true);
    GameObject::DestroyImmediate(holder);
    return merged;
}

std::pair<GameObject*, GameObject*> MakeFloor(const Entity_TowerProp::Param& asset, GameObject& mainRoot,
                                              GameObject* subRoot, int endX, int endY) {
    const Vec2 cell = CellInterval();
    const bool preview = subRoot == &mainRoot;
    const std::string path = std::string(TowerExtensions::PropFolder) + asset.resName;
    // A tile is placed by its centre: with endX 8, i = 0 and 1 give 2 and 6 cells. The division
    // drops a remainder, so 10 cells also get two tiles, and a room under 4 cells either way gets
    // none.
    if (endY >= TileCells && endX >= TileCells)
        for (int r = 0; r < endY / TileCells; ++r)
            for (int i = 0; i < endX / TileCells; ++i)
                Piece(path, mainRoot, {2 * cell.x * float(2 * i + 1), 0, 2 * cell.y * float(2 * r + 1)},
                      Quat(1, 0, 0, 0), Vec3(PieceScale));
    GameObject* floor = Merge(mainRoot, "combine_floor", "base_ground");
    // The preview hangs the edge on the merged floor, the scene on subRoot. If that parent is
    // null, the floor is returned without an edge.
    GameObject* edgeParent = preview ? floor : subRoot;
    if (!edgeParent) return {floor, nullptr};
    const int needed = preview ? PreviewEdgeChildren : 1;
    // In the scene an edge is created only while subRoot has no child. A later call finds the
    // earlier edge as child 0 and just moves and resizes it, so that first place must stay the
    // edge's.
    if (edgeParent->childCount() < needed) {
        if (GameObject* edge = Templates::Instantiate(TowerExtensions::FloorEdge))
            edge->SetParent(edgeParent, true);
    }
    GameObject* edge = edgeParent->TryGetChild(0);
    if (edge) {
        const float margin = preview ? 0 : SceneEdgeMargin;
        // The position is set in world space, unlike that of the tiles, while the size is local.
        // For endX 8 the x scale is 8.5 in the scene and 8 in the preview.
        edge->SetPosition({float(endX) * cell.x, 0, float(endY) * cell.y});
        edge->SetLocalScale({float(endX) + margin, PieceScale, float(endY) + margin});
    }
    return {floor, edge};
}

std::pair<GameObject*, GameObject*> MakeWalls(const Entity_TowerProp::Param& asset, GameObject& mainRoot,
                                              GameObject* subRoot, int endX, int endY) {
    const Vec2 cell = CellInterval();
    const bool preview = subRoot == &mainRoot;
    const std::string base = std::string(TowerExtensions::PropFolder) + asset.resName;
    const std::string end = base + "_1", middle = base + "_2", corner = base + "_3";
    const Quat along = math::Euler(0, -90, 0), none(1, 0, 0, 0);
    // Negative z mirrors a piece. After the quarter turn of along, local z runs along the x wall,
    // so a flipped end closes the side opposite a plain one.
    const Vec3 plain(PieceScale), flipped(PieceScale, PieceScale, -PieceScale);
    // The preview shows only the wall along x, so it starts with an end piece where the scene has
    // the corner joining both walls.
    if (preview)
        Piece(end, mainRoot, {cell.x, 0, 0}, along, flipped);
    else
        Piece(corner, mainRoot, {0, 0, 0}, none, plain);
    // On the x wall, endX 12 puts middle pieces at cells 4 and 8 and the end piece at 11. With
    // fewer than 8 cells there is no middle piece.
    if (endX >= 2 * TileCells)
        for (int k = 1; k < endX / TileCells; ++k) {
            if (!preview) Piece(middle, mainRoot, {0, 0, TileCells * cell.y * float(k)}, none, flipped);
            Piece(middle, mainRoot, {TileCells * cell.x * float(k), 0, 0}, along, plain);
        }
    if (!preview) Piece(end, mainRoot, {0, 0, float(endY - 1) * cell.y}, none, flipped);
    Piece(end, mainRoot, {float(endX - 1) * cell.x, 0, 0}, along, plain);
    return {Merge(mainRoot, "combine_wall", "base_wall"), nullptr};
}

} // namespace

// Whatever IsWallPlane doesn't accept counts as Floor.
Coord TowerExtensions::ToCoord(GridCoord gridCoord) {
    return IsWallPlane(gridCoord) ? Coord::Wall : Coord::Floor;
}

GridCoord TowerExtensions::ToDefaultGridCoord(const Entity_TowerProp::Param* asset) {
    if (!asset) return GridCoord::Invalid;
    switch (asset->type) {
    case PropType::Furniture_floor:
        return GridCoord::Floor;
    case PropType::Furniture_carpet:
        return GridCoord::Carpet;
    case PropType::Furniture_wall:
        // A scale of 0 goes to the right wall, like a negative one.
        return asset->shopScale > 0 ? GridCoord::LeftWall : GridCoord::RightWall;
    default:
        return GridCoord::Invalid;
    }
}

// Answers null for kinds without a built-in row. The row is made once, and its address stays good
// until the cache is reset.
const Entity_TowerProp::Param* TowerExtensions::CreateDefaultData(PropDetailType type) {
    if (type != PropDetailType::Floor && type != PropDetailType::Wallpaper && type != PropDetailType::Pattern)
        return nullptr;
    auto& defaults = Cache().defaults;
    auto found = defaults.find(type);
    if (found == defaults.end()) found = defaults.emplace(type, DefaultRow(type)).first;
    return &found->second;
}

// Index 0 comes first, then higher themes, then lower indexes within a theme. Rows given as
// theme/index 2/1, 3/9 and 3/7 come out as 3/7, 3/9, 2/1. Neither pointer may be null.
int TowerExtensions::SortPropList(const Entity_TowerProp::Param* a, const Entity_TowerProp::Param* b) {
    if (a->index == b->index) return 0;
    if (a->index == 0) return -1;
    if (b->index == 0) return 1;
    if (a->theme == b->theme) return a->index < b->index ? -1 : 1;
    return int(b->theme) < int(a->theme) ? -1 : 1;
}

// The list is built on the first call for a type, so rows added to the asset later don't show
// until a reset. Callers shouldn't keep the reference beyond that reset.
const std::vector<const Entity_TowerProp::Param*>& TowerExtensions::FindData(PropDetailType type) {
    auto& lists = Cache().lists;
    if (auto found = lists.find(type); found != lists.end()) return found->second;
    std::vector<const Entity_TowerProp::Param*> rows;
    for (const Entity_TowerProp::Param* row : AssetManager::Instance().asset_TowerProp.list)
        if (row->detail == type) rows.push_back(row);
    if (const Entity_TowerProp::Param* builtIn = CreateDefaultData(type)) rows.push_back(builtIn);
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return SortPropList(a, b) < 0; });
    return lists[type] = std::move(rows);
}

std::shared_ptr<Texture> TowerExtensions::PatternTexture(const Entity_TowerProp::Param* asset) {
    if (!asset || asset->type != PropType::Background || asset->detail != PropDetailType::Pattern)
        return nullptr;
    auto& patterns = Cache().patterns;
    auto found = patterns.find(asset->resName);
    if (found != patterns.end()) return found->second;
    const std::string file = std::string(PatternFolder) + asset->resName + ".svg";
    std::shared_ptr<Texture> texture =
        Content::Exists(file) ? Texture::FromSvgFile(file, PatternPixels, PatternPixels) : nullptr;
    // A null result is stored as well, so a missing file isn't looked up again before the next
    // reset.
    return patterns[asset->resName] = texture;
}

std::pair<GameObject*, GameObject*> TowerExtensions::MakeStruct(const Entity_TowerProp::Param* asset,
                                                                GameObject* mainRoot, GameObject* subRoot,
                                                                int endFloorX, int endFloorY) {
    // A missing row or root, or a row that is neither floor nor wallpaper, builds nothing and
    // answers two nulls.
    if (!asset || !mainRoot) return {nullptr, nullptr};
    if (asset->type == PropType::Floor) return MakeFloor(*asset, *mainRoot, subRoot, endFloorX, endFloorY);
    if (asset->type == PropType::Wallpaper)
        return MakeWalls(*asset, *mainRoot, subRoot, endFloorX, endFloorY);
    return {nullptr, nullptr};
}

} // namespace mb
