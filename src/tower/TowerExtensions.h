#pragma once
#include "foundation/sheets/Entity_TowerProp.h"
#include "tower/TowerTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mb {

class GameObject;
class Texture;

// Operations on the tower's prop rows that the scene and the tower screens share: which plane a prop
// goes to, the built-in floor, wallpaper and background, the sorted lists of one kind, the
// background pictures, and the building of a room's floor and walls out of tile pieces.
class TowerExtensions {
public:
    // The three built-in rows (index 0) stand for a floor whose floor, wallpaper or background is
    // still the first one.
    static constexpr const char* DefaultFloor = "default_floor";
    static constexpr const char* DefaultWall = "default_wall";
    static constexpr const char* DefaultPattern = "default_pattern";
    static constexpr const char* PropFolder = "TowerProps/";
    static constexpr const char* FloorEdge = "TowerTheme/floor_edge";
    // Background pictures are SVG files drawn at this size.
    static constexpr int PatternPixels = 1024;

    static Coord ToCoord(GridCoord gridCoord);
    // Where a prop taken from storage goes: the sign of a wall prop's shop scale picks its wall.
    static GridCoord ToDefaultGridCoord(const Entity_TowerProp::Param* asset);
    static const Entity_TowerProp::Param* CreateDefaultData(PropDetailType type);
    // The rows of one kind, the built-in one first, then the newest themes; the same list each call.
    static const std::vector<const Entity_TowerProp::Param*>& FindData(PropDetailType type);
    static int SortPropList(const Entity_TowerProp::Param* a, const Entity_TowerProp::Param* b);
    // A background row's picture, loaded once (a missing one is remembered as none).
    static std::shared_ptr<Texture> PatternTexture(const Entity_TowerProp::Param* asset);

    // Lays a floor (tiles of 4 by 4 cells) or two walls (corner, middle and end pieces) of a room of
    // endFloorX by endFloorY cells under mainRoot and merges them into one mesh. With subRoot the
    // same object as mainRoot it builds the small preview of a screen instead of the scene's room.
    // Answers the merged object and, for a floor, the floor's edge.
    static std::pair<GameObject*, GameObject*> MakeStruct(const Entity_TowerProp::Param* asset,
                                                          GameObject* mainRoot, GameObject* subRoot,
                                                          int endFloorX, int endFloorY);
};

} // namespace mb
