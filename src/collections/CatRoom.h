#pragma once
#include "engine/core/Math.h"
#include "foundation/sheets/Entity_Furniture.h"
#include "state/records/FurnitureData.h"
#include "state/records/UnitData.h"

#include <memory>
#include <vector>

namespace mb {

// A cat's little room as it is saved: a floor and a wall covering and up to 51 placed pieces, each
// with its world position in the room view, its facing and its lock. Coverings and pieces come out
// of the furniture stock and go back into it; the default floor and wall are the room's own and
// never go to the stock. Saving the cat list is the caller's business.
class CatRoom {
public:
    static constexpr int MaxPieces = 51;
    static constexpr int DefaultFloor = 0, DefaultWall = 1;
    // A piece's _dir: its facing (1 mirrored) plus 100 while it is locked.
    static constexpr int LockAdd = 100;
    static constexpr int FloorType = 1, WallType = 2;
    // Pieces that stand anywhere on the floor, their depth following their height.
    static constexpr int FreePieceType = 5, OrnamentPieceType = 6;
    static bool StandsFree(int type) { return type == FreePieceType || type == OrnamentPieceType; }

    enum class Outcome { Unchanged, Full, Covering, Piece };

    // The stock of one room slot that the room lists may show: pieces of no event that is switched off.
    static std::vector<std::shared_ptr<FurnitureData>>& List(int slot);
    // Takes one of the record's pieces out of the stock and into the room: a covering replaces the
    // current one (given back unless it was the default), a piece is appended at zero with no facing.
    // A room of 51 pieces, the covering already in place or a record with none left change nothing.
    static Outcome Place(UnitData& cat, int slot, const std::shared_ptr<FurnitureData>& record);
    // The covering back to the default, the old one given back; false when it was the default.
    static bool TakeOffFloor(UnitData& cat);
    static bool TakeOffWall(UnitData& cat);
    // The piece with that id (its place in the list) back to the stock; the later ones move down.
    static const Entity_Furniture::Param* TakeBack(UnitData& cat, int id);
    // Every piece and both coverings back to the stock.
    static void TakeAllBack(UnitData& cat);

    static bool IsLocked(const RoomData& piece) { return piece._dir >= LockAdd; }
    static int Facing(const RoomData& piece) { return piece._dir % 2; }
    static void Mirror(RoomData& piece);
    static void ToggleLock(RoomData& piece);

    // Where a dragged piece of that furniture type may stand: x within the room, y within its band,
    // and its depth (which follows its height, or the cat's body for free-standing pieces).
    static Vec3 Clamp(int type, Vec3 wanted, float modelY);
    // The depth of a free-standing piece at a height: the higher, the farther back, level with the
    // cat's body a little behind it.
    static float FreeDepth(float y, float modelY);

    static const Entity_Furniture::Param* Row(int index);
};

} // namespace mb
