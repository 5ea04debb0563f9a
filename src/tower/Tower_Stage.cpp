/*
 * Builds the tower room from the current layer's saved levels and indexes, then turns one set of
 * pooled tiles into the grid for whichever plane a prop is being arranged on. SetModule has to run
 * first, because the later steps read Manager and DB without testing them. MakeStruct sets the
 * room's sizes, which the grid, the out-of-bounds planes and the placement tests then share, and
 * ends by laying a fresh hidden grid in the manager's arrays. DisplayGrid records the plane and
 * lets UpdateGrid lay and colour the tiles; OnUpdate recolours them when input is released.
 */
#include "tower/Tower_Stage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Input.h"
#include "foundation/AssetManager.h"
#include "tower/TowerExtensions.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_GridRect.h"
#include "tower/Tower_Manager.h"

#include <algorithm>

namespace mb {
namespace {

// The lifts raise the tiles just off the floor and walls they lie on. WallLift is also the
// threshold by which RoundPos(Vec3) tells a wall layout from a floor layout.
constexpr float TileLift = 0.02f, WallLift = 0.01f, RayReach = 100;
constexpr const char* OutBoundNames[] = {"OutBound_Base", "OutBound_Left", "OutBound_Right"};
// Child indexes under StructRoot. MakeStruct creates the children in this order and later fetches
// them by index, so the numbers and the creation loop must agree.
enum StructChild { EdgeChild = 0, FloorChild = 1, WallChild = 2, StructChildren = 3 };
enum StructMode { AllParts = 0, FloorPart = 1, WallPart = 2, BackgroundPart = 3 };

bool Contains(const std::vector<Vector2Int>& cells, Vector2Int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Destroys from the last child backwards until none is left. The loop reads childCount afresh each
// time, so it needs the immediate destroy: a delayed one would leave the count unchanged and the
// loop would not end.
void ClearChildren(GameObject* node) {
    if (!node) return;
    while (node->childCount() > 0)
        GameObject::DestroyImmediate(node->GetChild(node->childCount() - 1));
}

// Index 0 stands for the built-in look of the given type; another index is looked up in the prop
// table. Callers test the result before using it.
const Entity_TowerProp::Param* InteriorRow(int index, PropDetailType builtIn) {
    if (index == 0) return TowerExtensions::CreateDefaultData(builtIn);
    return AssetManager::Instance().asset_TowerProp.list.Find(index);
}

} // namespace

// Stores the modules and rebuilds the tile pool from the manager's template. Without a manager or
// an instance of the template the pool stays empty, and TakeTile then hands out empty references.
void Tower_Stage::SetModule(Tower_Manager* manager, Tower_DB* db, Tower_UserData* userData) {
    Manager = manager;
    DB = db;
    UserData = userData;
    pool_grid.reset();
    GameObject* og = Manager ? Templates::Instantiate(Manager->GridTemplete) : nullptr;
    if (!og) return;
    // The copy is the pool's model and not a tile of the grid, so it is hidden before the pool is
    // made over it.
    og->SetActive(false);
    pool_grid.emplace(*og);
}

// Forgets the shown plane, then rebuilds everything. The free cells come last because they are
// gathered from the grid arrays and floor sizes that MakeStruct has just set.
void Tower_Stage::Remake() {
    _gridState = GridState{};
    MakeStruct(AllParts);
    SetValidFloorCell();
}

void Tower_Stage::RemoveOldData() {
    if (pool_grid) pool_grid->ReturnCacheAll();
}

// A tile from the pool, hidden until its grid is shown.
Ref<GameObject> Tower_Stage::TakeTile() {
    // The result may be empty, with no pool or no tile to give, so MakeGrid tests each one it
    // takes.
    GameObject* tile = pool_grid ? pool_grid->GetTransFromCache() : nullptr;
    if (tile) tile->SetActive(false);
    return Ref<GameObject>(tile);
}

// Width and height of a plane in cells. The right wall runs along the room's depth, so its width
// is EndFloorY. An unlisted plane measures 0 by 0, which makes ForEachGrid report each of its
// cells as off the plane.
std::pair<int, int> Tower_Stage::PlaneSize(GridCoord plane) const {
    switch (plane) {
    case GridCoord::Floor:
    case GridCoord::Carpet:
        return {EndFloorX, EndFloorY};
    case GridCoord::LeftWall:
        return {EndFloorX, EndWallY};
    case GridCoord::RightWall:
        return {EndFloorY, EndWallY};
    default:
        return {0, 0};
    }
}

// The mode picks which visible parts are rebuilt, but the sizes, the out-of-bounds planes and the
// grid are redone for any mode. Changing just the wallpaper therefore also replaces the tiles and
// leaves the grid hidden.
void Tower_Stage::MakeStruct(int mode) {
    // Every tile goes back to the pool first; the grid is laid afresh at the end.
    if (pool_grid) {
        // Tiles leave the manager's roots before they are returned, and the return waits until the
        // loop is done so that the pool's active list isn't changed while it is walked.
        for (const Ref<GameObject>& tile : pool_grid->trans_active)
            if (tile) tile->SetParent(nullptr, false);
        pool_grid->ReturnCacheAll();
    }
    const std::shared_ptr<LayerData> layer = Manager->CurrentLayerUserData();
    // The saved value is a level, not a size; the table turns it into the number of cells along
    // one side. The floor is square, so this one number serves both directions.
    const int cells = AssetManager::Instance().asset_TowerInfo.GetLevelValue(Tower_UserData::CellAreaRow,
                                                                             layer->level_CellArea);
    _oneLineCellCount = cells;
    EndFloorX = EndFloorY = cells;
    EndWallY = DB->constants.WallYLength;
    // These two wall extents only grow: after a room of 10 cells, a rebuild with 8 leaves them at
    // 10, while EndFloorX and EndFloorY drop to 8.
    EndLeftWallX = std::max(cells, EndLeftWallX);
    EndRightWallX = std::max(EndFloorY, EndRightWallX);
    // Out-of-range modes fall to the nearest end: -1 rebuilds all parts, 7 rebuilds the
    // background.
    mode = std::clamp(mode, int(AllParts), int(BackgroundPart));

    GameObject* structRoot = Manager->StructRoot.TryGet();
    if (structRoot && structRoot->childCount() == 0)
        for (int i = 0; i < StructChildren; ++i)
            GameObject::Create("struct_" + std::to_string(i), structRoot);
    const Vec2 interval = DB->Cell_GridInterval();
    if (structRoot && (mode == AllParts || mode == WallPart)) {
        GameObject* walls = structRoot->GetChild(WallChild);
        ClearChildren(walls);
        if (const Entity_TowerProp::Param* row = InteriorRow(layer->wallIndex, PropDetailType::Wallpaper))
            TowerExtensions::MakeStruct(row, walls, nullptr, EndFloorX, EndFloorY);
    }
    if (mode == AllParts || mode == FloorPart) {
        // The old floor is cleared once a row has been found, so an unknown floor index keeps the
        // floor that is there. The walls above are cleared before their row is looked up.
        if (const Entity_TowerProp::Param* row = InteriorRow(layer->floorIndex, PropDetailType::Floor);
            row && structRoot) {
            GameObject* floor = structRoot->GetChild(FloorChild);
            ClearChildren(floor);
            TowerExtensions::MakeStruct(row, floor, structRoot->GetChild(EdgeChild), EndFloorX, EndFloorY);
        }
        // The ground is made once, beside StructRoot and not under it, so clearing the visible
        // parts doesn't touch it. Later rebuilds just move and resize it.
        if (!_groundCollider && structRoot) {
            GameObject* ground = GameObject::Create(GroundName, structRoot->parent());
            ground->SetLayer(GroundLayer);
            ground->AddComponent<BoxCollider>();
            ground->AddComponent<NavMeshSourceTag>();
            _groundCollider = Ref<GameObject>(ground);
        }
        if (GameObject* ground = _groundCollider.TryGet()) {
            // The share of the room's side that can be walked. At level 4 it is 0.7 - 4 * 0.0075 =
            // 0.67, so a side of 10 units gets a collider 6.7 long, centred on the floor.
            const float f = GroundCollDiff - GroundCollStep * float(layer->level_CellArea);
            ground->SetLocalPosition({interval.x * float(cells) / 2, 0, interval.y * float(cells) / 2});
            ground->GetComponent<BoxCollider>()->size =
                Vec3(f * interval.x * float(cells), 0, f * interval.y * float(cells));
        }
        // Comes after the ground has its new size, since the collider carries the source tag for
        // the navigation mesh.
        Manager->RefreshNavMesh();
    }
    if (mode == AllParts || mode == BackgroundPart)
        if (const Entity_TowerProp::Param* row = InteriorRow(layer->bgIndex, PropDetailType::Pattern))
            Manager->SetBackground(row);
    // Both calls read the sizes set above, so they must stay after them.
    MakeOutBounds(cells);
    MakeGrid();
}

// Creates the three planes on the first call and refits them to the room on each call. Index 0
// covers the floor, 1 the left wall and 2 the right wall, the order ShowOutBounds relies on.
void Tower_Stage::MakeOutBounds(int cells) {
    GameObject* root = Manager->OutBound_Root.TryGet();
    if (!root) return;
    if (root->childCount() == 0)
        for (const char* name : OutBoundNames) {
            GameObject* plane = GameObject::Create(name, root);
            plane->SetLayer(OutboundLayer);
            plane->AddComponent<BoxCollider>()->isTrigger = true;
        }
    const Vec2 interval = DB->Cell_GridInterval();
    const float w = interval.x * float(cells), d = interval.y * float(cells),
                h = interval.y * float(EndWallY);
    // Centres of the planes, each with a zero size across its own thickness. With w = d = 10 and h
    // = 6 the floor sits at (5, 0, 5), the left wall at (5, 3, 0) and the right wall at (0, 3, 5).
    const Vec3 positions[] = {{w / 2, 0, d / 2}, {w / 2, h / 2, 0}, {0, h / 2, w / 2}};
    const Vec3 sizes[] = {{w, 0, d}, {w, h, 0}, {0, h, w}};
    for (int i = 0; i < OutBoundCount; ++i) {
        GameObject* plane = root->GetChild(i);
        plane->SetLocalPosition(positions[i]);
        plane->GetComponent<BoxCollider>()->size = sizes[i];
    }
}

// Fills parallel arrays indexed [x][y]: the main tiles, their colliders, and a second set that
// outlines the other wall. The arrays have the floor's dimensions whichever plane is shown later,
// and UpdateGrid moves the tiles instead of making new ones.
void Tower_Stage::MakeGrid() {
    // A negative size would become a huge number as size_t, so it is cut to zero first.
    const auto columns = size_t(std::max(EndFloorX, 0)), rows = size_t(std::max(EndFloorY, 0));
    Manager->Grids.assign(columns, std::vector<Ref<Tower_GridRect>>(rows));
    Manager->SideGrids.assign(columns, std::vector<Ref<Tower_GridRect>>(rows));
    Manager->GridsCollider.assign(columns, std::vector<Ref<BoxCollider>>(rows));
    const float scale = DB->constants.GridScale;
    for (size_t x = 0; x < columns; ++x)
        for (size_t y = 0; y < rows; ++y) {
            const std::string name = "g_grid_" + std::to_string(x) + "_" + std::to_string(y);
            Ref<GameObject> tile = TakeTile(), side;
            if (tile) tile->SetParent(Manager->TileRoot.TryGet(), false);
            side = TakeTile();
            if (side) side->SetParent(Manager->TileSide_Root.TryGet(), false);
            // A cell that lacks either tile keeps empty references in all three arrays, which is
            // why the readers test TryGet before use.
            if (!tile || !side) continue;
            tile->SetName(name);
            side->SetName(name);
            tile->SetActive(true);
            tile->SetLocalScale({scale, scale, 1});
            side->SetLocalScale({scale, scale, 1});
            Manager->Grids[x][y] = Ref<Tower_GridRect>(tile->GetComponent<Tower_GridRect>());
            Manager->GridsCollider[x][y] = Ref<BoxCollider>(tile->GetComponent<BoxCollider>());
            auto* outline = side->GetComponent<Tower_GridRect>();
            // The second set is drawn as borders in one fixed colour; PaintTile doesn't touch it.
            if (outline) outline->SetLook(false, DB->GridSideColor);
            Manager->SideGrids[x][y] = Ref<Tower_GridRect>(outline);
        }
    // Hiding switches off the two roots and returns before _gridState is written, so the plane
    // passed here has no effect.
    DisplayGrid(false, GridCoord::Invalid);
}

// Walks the whole arrays, not just the plane, so that callers can also switch off tiles beyond its
// edge. With a floor of 10 by 10 and walls 6 high, cell (3, 7) on the left wall is visited with
// false. The indexes fit the arrays of MakeGrid, so callbacks use them unchecked.
void Tower_Stage::ForEachGrid(GridCoord plane, const std::function<bool(int, int, bool)>& callback) const {
    const auto [width, height] = PlaneSize(plane);
    const auto& grids = Manager->Grids;
    for (size_t x = 0; x < grids.size(); ++x)
        for (size_t y = 0; y < grids[x].size(); ++y)
            if (callback(int(x), int(y), int(x) < width && int(y) < height)) return;
}

// Gives the centre of a cell: with an interval of 1, floor cell (2, 3) lies at (2.5, 0, 3.5) and
// the same cell on the right wall at (0, 3.5, 2.5). On the floor, edge mode 1 pushes the cell to x
// = 0 and 2 to y = 0; on a wall any nonzero mode drops it to the bottom row. cellSize scales the
// spacing.
Vec3 Tower_Stage::GamePosition(GridCoord plane, int x, int y, int forceEdgeMode, float cellSize) const {
    const Vec2 interval = DB->Cell_GridInterval() * cellSize;
    if (IsFloorPlane(plane)) {
        if (forceEdgeMode == 1) x = 0;
        if (forceEdgeMode == 2) y = 0;
        return {(float(x) + 0.5f) * interval.x, 0, (float(y) + 0.5f) * interval.y};
    }
    if (forceEdgeMode != 0) y = 0;
    if (plane == GridCoord::LeftWall)
        return {(float(x) + 0.5f) * interval.x, (float(y) + 0.5f) * interval.y, 0};
    if (plane == GridCoord::RightWall)
        return {0, (float(y) + 0.5f) * interval.y, (float(x) + 0.5f) * interval.x};
    return Nowhere;
}

// The reverse of GamePosition at cell size 1: half a cell is taken off so that a centre rounds to
// its own index. With an interval of 1, 2.9 gives 2 and -0.3 gives -1. Nothing is clamped, so the
// cell may lie outside the room.
Vector2Int Tower_Stage::RoundPos(GridCoord plane, Vec3 p) const {
    const Vec2 interval = DB->Cell_GridInterval();
    const float a = plane == GridCoord::RightWall ? p.z : p.x;
    const float b = IsWallPlane(plane) ? p.y : p.z;
    return {math::RoundToInt((a - interval.x / 2) / interval.x),
            math::RoundToInt((b - interval.y / 2) / interval.y)};
}

// Two layouts are enough because UpdateGrid places the tiles of both walls by the left wall's
// formula and turns their root for the right one.
Vector2Int Tower_Stage::RoundPos(Vec3 p) const {
    return RoundPos(p.z < WallLift ? GridCoord::LeftWall : GridCoord::Floor, p);
}

// target goes in as the prop's plane and may come out as the other wall. A finger on the prop's
// own plane keeps its cell, except that a wall prop is brought down to row 0. On a different plane
// the cell starts at (0, 0), and the switch fills in what the hit can tell.
Vector2Int Tower_Stage::GlobalPosToRoundPos(GridCoord hitPlane, Vec3 position, GridCoord& target) const {
    const Vector2Int r = RoundPos(hitPlane, position);
    Vector2Int result = hitPlane == target ? r : Vector2Int(0, 0);
    const bool floorHit = IsFloorPlane(hitPlane);
    switch (target) {
    case GridCoord::Floor:
    case GridCoord::Carpet:
        // The hit wall meets the floor along one edge, so the prop goes to that edge at the same
        // distance from the corner: column 4 of the right wall becomes floor cell (0, 4).
        if (hitPlane == GridCoord::RightWall) result = {0, r.x};
        if (hitPlane == GridCoord::LeftWall) result = {r.x, 0};
        break;
    case GridCoord::LeftWall:
        result.y = 0;
        if (floorHit) {
            result.x = r.x;
            // Over the floor the prop follows the finger's distance along its own wall until the
            // finger is 3 cells farther along the other. For a left wall prop, (2, 4) gives column
            // 2 and stays, while (1, 4) moves it to column 4 of the right wall. The margin keeps
            // it from flickering between walls near the diagonal.
            if (r.y - r.x >= WallSwitchCells) {
                target = GridCoord::RightWall;
                result.x = r.y;
            }
        }
        break;
    case GridCoord::RightWall:
        result.y = 0;
        if (floorHit) {
            result.x = r.y;
            if (r.x - r.y >= WallSwitchCells) {
                target = GridCoord::LeftWall;
                result.x = r.x;
            }
        }
        break;
    default:
        break;
    }
    return result;
}

// Gathers the cells on first use. A full floor leaves the list empty, so it is then gathered again
// on each call. The reference is to the member itself, which SetValidFloorCell rewrites.
const std::vector<Vector2Int>& Tower_Stage::ValidFloorCell() {
    if (_validFloorCell.empty()) SetValidFloorCell();
    return _validFloorCell;
}

void Tower_Stage::SetValidFloorCell() {
    _validFloorCell.clear();
    const std::vector<Vector2Int>& taken = Manager->Props.GetFloorExistField(GridCoord::Floor, 0, nullptr);
    ForEachGrid(GridCoord::Floor, [&](int x, int y, bool active) {
        if (active && !Contains(taken, {x, y})) _validFloorCell.emplace_back(x, y);
        return false;
    });
}

// A cell in ExistSlots is Invalid under the prop and Working elsewhere; a free cell is Valid under
// the prop, or Invalid when the floor count is exceeded, and Empty elsewhere. Without a record,
// the prop's footprint is just SelectCell_Pos. check turns on the count test, which CanArrangement
// makes for itself.
GridDisplayCondition Tower_Stage::GetGridDisplayCondition(const ObjectInfo* record, Vector2Int cell,
                                                          bool check) const {
    const bool inRange = record ? Contains(record->ArrangementRange(), cell) : cell == SelectCell_Pos;
    const bool overCount = inRange && check && record && !Manager->CompareFloorCount(record);
    if (Contains(Manager->ExistSlots, cell))
        return inRange || overCount ? GridDisplayCondition::Invalid : GridDisplayCondition::Working;
    if (overCount) return GridDisplayCondition::Invalid;
    return inRange ? GridDisplayCondition::Valid : GridDisplayCondition::Empty;
}

GridDisplayCondition Tower_Stage::GetGridDisplayCondition(int x, int y) const {
    return GetGridDisplayCondition(SelectInfo.get(), {x, y}, true);
}

Color Tower_Stage::GetGridColor(GridDisplayCondition condition) const {
    switch (condition) {
    case GridDisplayCondition::Valid:
        return DB->GridValidColor;
    case GridDisplayCondition::Invalid:
        return DB->GridInvalidColor;
    case GridDisplayCondition::Working:
        return DB->GridWorkingColor;
    default:
        return DB->GridEmptyColor;
    }
}

// The indexes must lie inside the grid arrays; only an empty tile reference is tolerated.
void Tower_Stage::PaintTile(int x, int y, GridDisplayCondition condition) const {
    if (Tower_GridRect* tile = Manager->Grids[size_t(x)][size_t(y)].TryGet())
        tile->SetLook(GetGridType(condition), GetGridColor(condition));
}

// Uses the ray OnUpdate stored at the last release. The hit must be this cell's own collider, so a
// ray that meets another tile doesn't count for this one.
bool Tower_Stage::CheckGridCollision(int x, int y, bool isActive) const {
    if (!isActive) return false;
    BoxCollider* collider = Manager->GridsCollider[size_t(x)][size_t(y)].TryGet();
    RaycastHit hit;
    return collider && Physics::Raycast(_currentFrameRay, hit, RayReach, Physics::LayerBit(TileLayer)) &&
           hit.collider.TryGet() == collider;
}

// Shows the planes the grid doesn't cover: the floor's while a wall is arranged, both walls' while
// the floor is.
void Tower_Stage::ShowOutBounds(GridCoord plane) {
    GameObject* root = Manager->OutBound_Root.TryGet();
    if (!root || root->childCount() < OutBoundCount) return;
    const bool wall = IsWallPlane(plane);
    root->GetChild(0)->SetActive(wall);
    root->GetChild(1)->SetActive(!wall);
    root->GetChild(2)->SetActive(!wall);
}

void Tower_Stage::DisplayGrid(bool isShow, GridCoord plane) {
    if (GameObject* tiles = Manager->TileRoot.TryGet()) tiles->SetActive(isShow);
    if (GameObject* side = Manager->TileSide_Root.TryGet()) side->SetActive(isShow && IsWallPlane(plane));
    if (!isShow) return;
    _gridState.gridCoord = plane;
    _gridState.IsShow = true;
    UpdateGrid();
}

// Moves the existing tiles onto the recorded plane. For the right wall the whole root is turned,
// while for the floor each tile is turned in place. On a wall, the side root takes the other wall.
// An unlisted plane returns before anything is moved.
void Tower_Stage::UpdateGrid() {
    const GridCoord plane = _gridState.gridCoord;
    GameObject* tiles = Manager->TileRoot.TryGet();
    GameObject* side = Manager->TileSide_Root.TryGet();
    if (!tiles || !side) return;
    const Quat none(1, 0, 0, 0), onRight = DB->constants.RightWallDeg;
    Quat tileRotation = none;
    if (IsFloorPlane(plane)) {
        tiles->SetPositionAndRotation({0, TileLift, 0}, none);
        tileRotation = DB->constants.LeftWallDeg;
    } else if (plane == GridCoord::LeftWall) {
        tiles->SetPositionAndRotation({0, 0, WallLift}, none);
        side->SetPositionAndRotation({WallLift, 0, 0}, onRight);
    } else if (plane == GridCoord::RightWall) {
        tiles->SetPositionAndRotation({WallLift, 0, 0}, onRight);
        side->SetPositionAndRotation({0, 0, WallLift}, none);
    } else {
        return;
    }
    ShowOutBounds(plane);
    const bool wall = IsWallPlane(plane);
    ForEachGrid(plane, [&](int x, int y, bool active) {
        Tower_GridRect* tile = Manager->Grids[size_t(x)][size_t(y)].TryGet();
        if (!tile) return false;
        // Both walls use the left wall's local layout; the rotation of the root, set above, brings
        // it to the right wall.
        const Vec3 position = GamePosition(wall ? GridCoord::LeftWall : GridCoord::Floor, x, y, 0, 1);
        GameObject& node = tile->gameObject();
        node.SetActive(active);
        node.SetLocalPosition(position);
        node.SetLocalRotation(tileRotation);
        PaintTile(x, y, GetGridDisplayCondition(x, y));
        if (wall)
            if (Tower_GridRect* outline = Manager->SideGrids[size_t(x)][size_t(y)].TryGet()) {
                GameObject& other = outline->gameObject();
                other.SetActive(active);
                other.SetLocalPosition(position);
                other.SetLocalRotation(tileRotation);
            }
        return false;
    });
}

// Acts once per press, on the first frame with no key held: if a key is down in frames 1 to 3, the
// grid is repainted in frame 4.
void Tower_Stage::OnUpdate() {
    if (Input::anyKey()) {
        keyDown = true;
        return;
    }
    if (!keyDown) return;
    keyDown = false;
    if (!_gridState.IsShow) return;
    if (Camera* camera = Camera::main()) {
        // The ray starts at the pointer's place in the world and runs along the camera's forward,
        // so rays from different screen points are parallel.
        const Vec3 near = camera->ScreenToWorldPoint(Vec3(Input::mousePosition(), 0));
        _currentFrameRay = Ray{near, camera->transform().forward()};
    }
    ForEachGrid(_gridState.gridCoord, [&](int x, int y, bool) {
        PaintTile(x, y, GetGridDisplayCondition(SelectInfo.get(), {x, y}, true));
        return false;
    });
}

// Tries the target on a scratch copy, so the caller's record is not altered. A spot that already
// works is returned as it is; otherwise the prop is pushed back inside its plane. The result isn't
// tested again and may still overlap another prop, which CanArrangement can tell.
Vector2Int Tower_Stage::CheckEnablePos(const ObjectInfo& record, Vector2Int target) {
    // The copy is made once and reused. Later calls refresh the fields listed here, and
    // ResetRangePos must follow them because the range depends on where the prop stands.
    if (!_checkInfo) _checkInfo = record.Clone();
    _checkInfo->AssetIndex = record.AssetIndex;
    _checkInfo->Coord = record.Coord;
    _checkInfo->Floor = record.Floor;
    _checkInfo->Rotation = record.Rotation;
    _checkInfo->RoundPos = target;
    _checkInfo->ResetRangePos();
    if (CanArrangement(*_checkInfo)) return target;
    int maxX = EndFloorX - 1, maxY = EndFloorY - 1;
    if (record.Coord == GridCoord::LeftWall) maxY = EndWallY - 1;
    if (record.Coord == GridCoord::RightWall) maxX = EndFloorY - 1, maxY = EndWallY - 1;
    // Finds the lowest and highest index of the footprint on one axis and hands both to the
    // correction. An empty footprint moves nothing.
    auto shift = [&](auto pick, auto apply) {
        const std::vector<Vector2Int>& range = _checkInfo->ArrangementRange();
        if (range.empty()) return;
        int low = pick(range.front()), high = low;
        for (Vector2Int cell : range)
            low = std::min(low, pick(cell)), high = std::max(high, pick(cell));
        apply(low, high);
    };
    shift([](Vector2Int c) { return c.x; },
          [&](int low, int) {
              // With a lowest column of -2 this adds 2. At the far side, a highest column of 11
              // against maxX 9 takes 2 off.
              if (low < 0) _checkInfo->RoundPos.x -= low;
          });
    shift([](Vector2Int c) { return c.x; },
          [&](int, int high) {
              if (high > maxX) _checkInfo->RoundPos.x -= high - maxX;
          });
    shift([](Vector2Int c) { return c.y; },
          [&](int low, int) {
              if (low < 0) _checkInfo->RoundPos.y -= low;
          });
    shift([](Vector2Int c) { return c.y; },
          [&](int, int high) {
              if (high > maxY) _checkInfo->RoundPos.y -= high - maxY;
          });
    return _checkInfo->RoundPos;
}

// Refuses the prop if one of its cells is taken or off the plane. A Temp_Add record must also pass
// the floor count. An empty footprint passes the cell tests.
bool Tower_Stage::CanArrangement(const ObjectInfo& record) const {
    if (Manager->GetObjectType(&record) == TowerObjInfo_Type::Temp_Add &&
        !Manager->CompareFloorCount(&record))
        return false;
    // EndFloorX serves as the width of the right wall too, since MakeStruct gives both floor sides
    // the same length.
    const int width = EndFloorX, height = IsWallPlane(record.Coord) ? EndWallY : EndFloorY;
    for (Vector2Int cell : record.ArrangementRange()) {
        // The count test is off here, so Invalid can only mean that the cell is in ExistSlots.
        if (GetGridDisplayCondition(&record, cell, false) == GridDisplayCondition::Invalid) return false;
        if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height) return false;
    }
    return true;
}

} // namespace mb
