#pragma once
#include "state/records/GridCoord.h"
#include "state/records/ObjectInfo.h"

namespace mb {

// Which way a prop shows: as modelled (Right) or mirrored across the room's diagonal (Left).
enum class CatTower_Rot : int {
    None = ObjectInfo::RotNone,
    Left = ObjectInfo::RotLeft,
    Right = ObjectInfo::RotRight
};

// A plane seen as one of the two layouts: the floor (and carpet) or a wall.
enum class Coord : int { Floor = 0, Wall = 1 };

// Which working record a prop is: the one being placed from storage, or the placed one being moved.
enum class TowerObjInfo_Type : int { None = 0, Temp_Add = 1, Arrange_Obj = 2 };

// Whether a floor, a larger room or more cats can be bought now. The misspelling is the saved one's.
enum class AppendState : int { Invaild = 0, Enable = 1, Complete = 2 };

// How a grid cell shows while a prop is arranged.
enum class GridDisplayCondition : int { Valid = 0, Invalid = 1, Working = 2, Empty = 3 };

// The plane whose grid shows.
struct GridState {
    bool IsShow = false;
    GridCoord gridCoord = GridCoord::Invalid;
};

inline bool IsWallPlane(GridCoord coord) {
    return coord == GridCoord::LeftWall || coord == GridCoord::RightWall;
}

inline bool IsFloorPlane(GridCoord coord) {
    return coord == GridCoord::Floor || coord == GridCoord::Carpet;
}

} // namespace mb
