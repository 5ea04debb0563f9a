#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"
#include "tower/TowerTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mb {

class BoxCollider;
class GameObject;
class Tower_DB;
class Tower_GridRect;
class Tower_Manager;
class Tower_UserData;

// The room on screen: its floor, walls and background, the invisible ground the cats walk on and
// the planes that catch a finger outside the room, and the grid of cells shown while a prop is
// arranged. It turns cells into positions and back, colours the cells by what a prop may do there,
// keeps a dragged prop inside its plane and says whether it may stand where it is.
//
// The room's corner, where the walls meet on the floor, is the scene's origin; the floor spans +x
// and +z, the left wall stands in z = 0 along +x and the right wall in x = 0 along +z.
class Tower_Stage {
public:
    static constexpr float GroundCollDiff = 0.7f;
    // Each larger room's walking ground keeps a little further from the walls.
    static constexpr float GroundCollStep = 0.0075f;
    static constexpr int OutBoundCount = 3;
    // Layers: the grid cells (rays of a drag), the planes round the room, the cats' ground.
    static constexpr int TileLayer = 8, OutboundLayer = 12, GroundLayer = 14;
    static constexpr const char* GroundName = "Ground Colider";
    static inline const Vec3 Nowhere{-1000, -1000, -1000};
    // How far a drag must lean towards the other wall before the prop changes wall.
    static constexpr int WallSwitchCells = 3;

    Tower_Manager* Manager = nullptr;
    Tower_UserData* UserData = nullptr;
    Tower_DB* DB = nullptr;
    Vector2Int SelectCell_Pos{-1, -1};
    std::shared_ptr<ObjectInfo> SelectInfo;
    int EndFloorX = 0, EndFloorY = 0, EndLeftWallX = 0, EndRightWallX = 0, EndWallY = 0;

    void SetModule(Tower_Manager* manager, Tower_DB* db, Tower_UserData* userData);
    void Remake();
    // 0 all, 1 the floor, 2 the wallpaper, 3 the background.
    void MakeStruct(int mode);
    void MakeGrid();
    void RemoveOldData();
    const GridState& GetGridState() const { return _gridState; }

    // Visits every cell of the grid arrays, x outer; isActive says whether it lies on the plane.
    // Stops when the callback answers true.
    void ForEachGrid(GridCoord plane, const std::function<bool(int, int, bool)>& callback) const;
    Vec3 GamePosition(GridCoord plane, int x, int y, int forceEdgeMode, float cellSize) const;
    Vector2Int RoundPos(GridCoord plane, Vec3 localPosition) const;
    // A grid cell's own position, laid out as the left wall (z below 0.01) or the floor.
    Vector2Int RoundPos(Vec3 localPosition) const;
    // The cell for a finger on one of the planes round the room; may move the prop to the other wall.
    Vector2Int GlobalPosToRoundPos(GridCoord hitPlane, Vec3 position, GridCoord& target) const;

    const std::vector<Vector2Int>& ValidFloorCell();
    void SetValidFloorCell();

    GridDisplayCondition GetGridDisplayCondition(const ObjectInfo* record, Vector2Int cell, bool check) const;
    GridDisplayCondition GetGridDisplayCondition(int x, int y) const;
    Color GetGridColor(GridDisplayCondition condition) const;
    // Filled, or drawn as a border only.
    static bool GetGridType(GridDisplayCondition condition) {
        return condition != GridDisplayCondition::Empty;
    }
    bool CheckGridCollision(int x, int y, bool isActive) const;

    void DisplayGrid(bool isShow, GridCoord plane);
    void UpdateGrid();
    void OnUpdate();

    // Where the record's prop fits inside its plane when aimed at target.
    Vector2Int CheckEnablePos(const ObjectInfo& record, Vector2Int target);
    bool CanArrangement(const ObjectInfo& record) const;

private:
    Ref<GameObject> TakeTile();
    void MakeOutBounds(int cells);
    void ShowOutBounds(GridCoord plane);
    void PaintTile(int x, int y, GridDisplayCondition condition) const;
    std::pair<int, int> PlaneSize(GridCoord plane) const;

    GridState _gridState;
    int _oneLineCellCount = 0;
    Ray _currentFrameRay{};
    Ref<GameObject> _groundCollider;
    std::vector<Vector2Int> _validFloorCell;
    // Copies of the manager's tile template, made over a hidden copy of it when the modules are set.
    std::optional<Pool> pool_grid;
    bool keyDown = false;
    std::shared_ptr<ObjectInfo> _checkInfo;
};

} // namespace mb
