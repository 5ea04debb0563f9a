#include "stage/StageField.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "flow/StageWeather.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "foundation/ResourceManager.h"
#include "stage/CellDraw.h"
#include "stage/EdgePiece.h"
#include "stage/FieldMap.h"
#include "stage/ForestTrees.h"
#include "stage/PlaceCopies.h"
#include "stage/Spawn.h"
#include "stage/WorkRegistry.h"
#include "stage/WorkWorker.h"
#include "state/DataManager.h"

#include <algorithm>
#include <cstdlib>

namespace mb {
namespace {

constexpr std::array<Vector2Int, StageField::Neighbours> Steps = {
    Vector2Int(0, 1), Vector2Int(1, 0),  Vector2Int(0, -1),  Vector2Int(-1, 0),
    Vector2Int(1, 1), Vector2Int(1, -1), Vector2Int(-1, -1), Vector2Int(-1, 1)};
constexpr std::array<float, StageField::Sides> SideYaws = {180, 270, 0, 90};
constexpr int RightDown = 5;
constexpr float GroundHeight = -0.03f;
// Tiles above this index are laid as drawn, never turned.
constexpr int LastTurnedTile = 6;
constexpr int PlainTiles = 2;
const Vec3 TileBox(StageField::CellSize, 0.04f, StageField::CellSize);

constexpr int FirstFloor = 0, SecondFloor = 1, EdgeGroup = 2;
// The land beyond the field's edges, under the forest: wide enough to fill the view at any zoom.
constexpr const char* BeyondModel = "ground_beyond";
constexpr float BeyondHeight = -0.04f;
// What the sea leaves on the beaches' free cells, by |x + 2y| mod 4 (the fourth kind of cell stays bare),
// laid up to this far off the cell's centre, at these sizes. The group hangs under the ground, after
// its floors and edges, and goes with it.
constexpr std::array<const char*, 3> scatterObj = {"beach_shell", "beach_starfish", "beach_driftwood"};
constexpr float ScatterReach = 0.7f, ScatterMinScale = 0.5f, ScatterMaxScale = 0.9f;
constexpr const char* ScatterName = "scatter";
constexpr const char* GoneScatterName = "scatter (gone)";

// Every drawn part under a ground group takes the theme's material.
void SetGround_Material(GameObject* group, const std::shared_ptr<Material>& material) {
    if (!group || !material) return;
    for (MeshRenderer* renderer : group->GetComponentsInChildren<MeshRenderer>(true))
        renderer->SetSharedMaterial(material);
}

bool IsShore(int theme) {
    return theme == defThemeType::Beach_Standard || theme == defThemeType::Beach_Pink;
}

// The shells, starfish and driftwood washed up on the free cells of the beaches.
void ScatterShore(GameObject& ground, int theme) {
    // The old scatter goes at the frame's end; renamed, it is not taken for the new one meanwhile.
    for (const auto& child : ground.Children())
        if (child->GetName() == ScatterName) {
            child->SetName(GoneScatterName);
            child->SetActive(false);
            GameObject::Destroy(child.get());
        }
    if (!IsShore(theme)) return;
    GameObject* scatterParent = GameObject::Create(ScatterName, &ground);
    for (Vector2Int cell : DataManager::Instance().GetFieldData(true)) {
        const size_t kind = size_t(std::abs(cell.x + 2 * cell.y) % StageField::Sides);
        if (kind >= scatterObj.size() || WorkRegistry::Instance().FindWork(cell)) continue;
        GameObject* piece = Models::Instantiate(scatterObj[kind], {}, scatterParent);
        if (!piece) continue;
        const Vec3 offset(math::Lerp(-ScatterReach, ScatterReach, CellDraw(cell, 0)), 0,
                          math::Lerp(-ScatterReach, ScatterReach, CellDraw(cell, 1)));
        piece->SetPosition(StageField::CellCentre(cell) + offset);
        piece->SetEulerAngles(Vec3(0, CellDraw(cell, 2) < 0.5f ? 0.0f : 180.0f, 0));
        piece->SetLocalScale(Vec3(math::Lerp(ScatterMinScale, ScatterMaxScale, CellDraw(cell, 3))));
    }
}

// The current theme on the ground as it stands: the floors and the edge pieces take the theme's
// pictures, the land beyond the edges its outer picture, and the edge pieces the theme's height,
// lower on the shores.
void SetThemeGround(GameObject& ground, GameObject* beyond, bool changeMesh) {
    const int theme = DataManager::Instance().mGameData.themeType;
    ResourceManager& resources = ResourceManager::Instance();
    SetGround_Material(ground.TryGetChild(FirstFloor), resources.GetMat_GroundBase(theme, FirstFloor));
    SetGround_Material(ground.TryGetChild(SecondFloor), resources.GetMat_GroundBase(theme, SecondFloor));
    SetGround_Material(ground.TryGetChild(EdgeGroup), resources.GetMat_GroundBack(theme));
    SetGround_Material(beyond, resources.GetMat_GroundBack(theme));
    StageWeather::Instance().SetWind(theme);
    ScatterShore(ground, theme);
    PlaceCopies::Instance().FollowTheme(changeMesh);
    const Entity_Theme::Param* row = AssetManager::Instance().asset_theme.list.Find(theme);
    if (!row || ground.childCount() <= EdgeGroup) return;
    ground.GetChild(EdgeGroup)->SetLocalScale(Vec3(1, row->height, 1));
}

bool Contains(const std::vector<Vector2Int>& cells, Vector2Int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

std::pair<int, int> StageField::TileOf(Vector2Int cell) {
    const int s = std::abs(cell.x + 2 * cell.y);
    const int turns = s % StageField::Sides;
    std::shared_ptr<Work> work = WorkRegistry::Instance().FindWork(cell);
    if (!work || !work->_asset) return {s % PlainTiles, turns};
    // A festival square lies on the floor of the event place its record names.
    // Without a decor it keeps the cell's turn, whatever its floor. Other works lie on their own
    // floor (a skin may bring its own), turned only when it is a plain one.
    const bool festival =
        work->Index() == defWorkIndex::EventPlace || work->Index() == defWorkIndex::EventPlace2;
    if (festival)
        if (const Entity_EventPlace::Param* decor =
                AssetManager::Instance().asset_eventPlace.list.Find(work->_data->_currentValue))
            return {decor->baseTile, 0};
    const int tile = work->BaseTile();
    return {tile, festival || tile <= LastTurnedTile ? turns : 0};
}

Vector2Int StageField::CellOf(Vec3 world) {
    return Vector2Int(math::RoundToInt(world.x / CellSize), math::RoundToInt(world.z / CellSize));
}

void StageField::GetAroundArea(Vector2Int center, std::array<Vector2Int, Neighbours>& outArea) {
    for (int i = 0; i < Neighbours; ++i)
        outArea[i] = center + Steps[i];
}

void StageField::GetAroundArea_Perpendicular(Vector2Int center, std::array<Vector2Int, Sides>& outArea) {
    for (int i = 0; i < Sides; ++i)
        outArea[i] = center + Steps[i];
}

void StageField::PerpendicularRotation(int index, GameObject& trans) {
    if (index < 0 || index >= Sides) return;
    trans.SetEulerAngles(Vec3(0, SideYaws[index], 0));
}

void StageField::LoadColorMap() {
    DataManager& dm = DataManager::Instance();
    std::vector<Vector2Int> cells = FieldMap::Load(dm.GetMapSize());
    dm.SetFieldData(cells, false);
    dm.SetFieldData(cells, true);
    dm.CheckEmptyField();
}

int StageField::ColorMapCount() const {
    return FieldMap::Count();
}

void StageField::SetFieldAll(bool changeThemeGround) {
    if (ground) GameObject::Destroy(ground.Get());
    GameObject* root = GameObject::Create("ground");
    GameObject* floor0 = GameObject::Create("parentTrans_field_0", root);
    GameObject::Create("parentTrans_field_1", root);
    GameObject* edges = GameObject::Create("parentTrans_edge", root);
    ground = Ref<GameObject>(root);
    edgeArea.clear();
    aroundField.clear();
    const std::vector<Vector2Int>& visual = DataManager::Instance().GetFieldData(true);
    for (Vector2Int cell : visual)
        SetField(cell, visual, *root, *edges);
    root->SetPosition(Vec3(0, GroundHeight, 0));
    (void)floor0;
    if (!beyond) {
        beyond = Ref<GameObject>(Models::Instantiate(BeyondModel));
        if (beyond) beyond->SetPosition(Vec3(0, BeyondHeight, 0));
    }
    SetThemeGround(*root, beyond.TryGet(), changeThemeGround);
}

void StageField::ChangeThemeType(int type) {
    DataManager& dm = DataManager::Instance();
    const int old = dm.mGameData.themeType;
    dm.SaveThemeType(type);
    if ((old == HalloweenTheme) != (type == HalloweenTheme)) {
        SetFieldAll(true);
        if (Spawn* stage = Spawn::Instance()) stage->RefreshNavMesh();
    } else if (ground) {
        SetThemeGround(*ground, beyond.TryGet(), false);
    }
    for (const std::shared_ptr<Work>& work : WorkRegistry::Instance().works)
        if (work->Worker) work->Worker->Check_ChangeSprite(type);
    // The forest round the field grows the theme's trees.
    ForestTrees::Instance().SetTrees();
}

GameObject* StageField::AddBaseTile(int index, GameObject& fieldParent) {
    GameObject* group = fieldParent.GetChild(index <= LastFirstGroupTile ? 0 : 1);
    GameObject* tile = Models::Instantiate(Format("tile{0}", index), {}, group);
    if (tile) tile->SetName(Format("tile{0}", index));
    return tile;
}

void StageField::SetField(Vector2Int targetPos, const std::vector<Vector2Int>& fieldData,
                          GameObject& parentField, GameObject& parentEdge) {
    auto [tileIndex, turns] = TileOf(targetPos);
    if (GameObject* tile = AddBaseTile(tileIndex, parentField)) {
        tile->SetPosition(CellCentre(targetPos));
        tile->SetEulerAngles(Vec3(0, 90.0f * turns, 0));
        // The tile's collider is what taps hit and what the navigation bake walks on.
        tile->AddComponent<BoxCollider>()->size = TileBox;
        tile->AddComponent<NavMeshSourceTag>();
    }
    std::array<Vector2Int, Neighbours> around;
    GetAroundArea(targetPos, around);
    bool forestRightDown = false;
    for (int i = 0; i < Neighbours; ++i) {
        if (Contains(fieldData, around[i])) continue;
        if (i == RightDown) forestRightDown = true;
        if (Contains(edgeArea, around[i])) continue;
        edgeArea.push_back(around[i]);
        AddEdgePiece(around[i], fieldData, parentEdge);
    }
    if (forestRightDown) aroundField.push_back(targetPos);
}

std::optional<EdgePiece> StageField::EdgePieceAt(Vector2Int outside,
                                                 const std::vector<Vector2Int>& fieldData) {
    std::array<Vector2Int, Neighbours> around;
    GetAroundArea(outside, around);
    std::vector<int> sides, corners;
    for (int j = 0; j < Neighbours; ++j)
        if (Contains(fieldData, around[j])) (j < Sides ? sides : corners).push_back(j);
    return EdgePiece::Choose(sides, corners);
}

void StageField::AddEdgePiece(Vector2Int outside, const std::vector<Vector2Int>& fieldData,
                              GameObject& parentEdge) {
    std::optional<EdgePiece> choice = EdgePieceAt(outside, fieldData);
    if (!choice) return;
    GameObject* piece = Models::Instantiate(Format("edge{0}", choice->piece), {}, &parentEdge);
    if (!piece) return;
    piece->SetName(Format("edge{0}", choice->piece));
    PerpendicularRotation(choice->rotation, *piece);
    piece->SetPosition(CellCentre(outside));
}

} // namespace mb
