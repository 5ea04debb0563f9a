/*
 * Moves furniture between the stock and a cat's room, and works out where a piece may stand. Each
 * change of coverings or pieces has two sides, the room data and the stock, and both are updated
 * in the same call so that nothing is lost or doubled. Facing and lock share one number in the
 * piece, and Clamp ties a piece's depth to its type and height. Nothing here saves the cat, so the
 * caller has to do it after a change.
 */
#include "collections/CatRoom.h"

#include "collections/Furniture.h"
#include "foundation/AssetManager.h"

#include <algorithm>

namespace mb {
namespace {

constexpr float HalfWidth = 0.35f;
// The bands pieces of types 3 and 4 keep to, and the one free-standing pieces (5 and 6) keep to.
constexpr float LowMin = -0.38f, LowMax = -0.13f;
// The high band starts where the low one ends, at -0.13.
constexpr float HighMin = -0.13f, HighMax = 0.4f;
constexpr float FreeMin = -0.5f, FreeMax = 0.4f;
constexpr float LowDepth = 1, DepthPerHeight = 3, DepthLift = 0.01f;
enum PieceType {
    LowPiece = 3,
    HighPiece = 4,
    FreePiece = CatRoom::FreePieceType,
    OrnamentPiece = CatRoom::OrnamentPieceType
};

Furniture& Stock() {
    return Furniture::Instance();
}

} // namespace

const Entity_Furniture::Param* CatRoom::Row(int index) {
    return AssetManager::Instance().asset_furniture.list.Find(index);
}

// Pieces with a negative eventType are erased from the stock list itself, not just hidden from
// view. A record without a sheet row stays.
std::vector<std::shared_ptr<FurnitureData>>& CatRoom::List(int slot) {
    auto& list = Stock().GetFurnitureList(slot);
    std::erase_if(list, [](const auto& record) {
        const Entity_Furniture::Param* row = Row(record->_assetIndex);
        return row && row->eventType < 0;
    });
    return list;
}

CatRoom::Outcome CatRoom::Place(UnitData& cat, int slot, const std::shared_ptr<FurnitureData>& record) {
    const Entity_Furniture::Param* row = record ? Row(record->_assetIndex) : nullptr;
    if (!row) return Outcome::Unchanged;
    const bool floor = row->type == FloorType, wall = row->type == WallType;
    // Coverings replace one another and take no place among the pieces, so a full room still
    // accepts them.
    if (!floor && !wall && int(cat._furniture.size()) >= MaxPieces) return Outcome::Full;
    int* covering = floor ? &cat._room_floor : wall ? &cat._room_wall : nullptr;
    if (covering && *covering == row->index) return Outcome::Unchanged;
    // Taking the piece out of the stock is the last step that can fail. All refusals come before
    // the room is touched, so a failed call leaves it as it was.
    if (!Stock().RemoveFurniture(slot, record, false)) return Outcome::Unchanged;
    if (covering) {
        const int standard = floor ? DefaultFloor : DefaultWall;
        // The old covering goes back before its index is overwritten; the default one has no place
        // in the stock.
        if (*covering != standard) Stock().ReturnFurniture(Row(*covering));
        *covering = row->index;
        return Outcome::Covering;
    }
    RoomData piece;
    piece._assetIndex = row->index;
    cat._furniture.push_back(piece);
    return Outcome::Piece;
}

bool CatRoom::TakeOffFloor(UnitData& cat) {
    if (cat._room_floor == DefaultFloor) return false;
    const int old = cat._room_floor;
    cat._room_floor = DefaultFloor;
    Stock().ReturnFurniture(Row(old));
    return true;
}

bool CatRoom::TakeOffWall(UnitData& cat) {
    if (cat._room_wall == DefaultWall) return false;
    const int old = cat._room_wall;
    cat._room_wall = DefaultWall;
    Stock().ReturnFurniture(Row(old));
    return true;
}

// The id is a position in the list, so ids held for later pieces are one too high after this. A
// piece without a sheet row stays in the room.
const Entity_Furniture::Param* CatRoom::TakeBack(UnitData& cat, int id) {
    if (id < 0 || id >= int(cat._furniture.size())) return nullptr;
    const Entity_Furniture::Param* row = Row(cat._furniture[size_t(id)]._assetIndex);
    if (!row) return nullptr;
    cat._furniture.erase(cat._furniture.begin() + id);
    Stock().ReturnFurniture(row);
    return row;
}

void CatRoom::TakeAllBack(UnitData& cat) {
    for (const RoomData& piece : cat._furniture)
        if (const Entity_Furniture::Param* row = Row(piece._assetIndex)) Stock().ReturnFurniture(row);
    cat._furniture.clear();
    TakeOffWall(cat);
    TakeOffFloor(cat);
}

// LockAdd is even, so the remainder by 2 gives the facing, locked or not. Mirroring turns 101 into
// 100 and 0 into 1.
void CatRoom::Mirror(RoomData& piece) {
    const int facing = (piece._dir + 1) % 2;
    piece._dir = IsLocked(piece) ? facing + LockAdd : facing;
}

// The facing survives the change: 1 becomes 101 and then 1 again.
void CatRoom::ToggleLock(RoomData& piece) {
    piece._dir = IsLocked(piece) ? piece._dir % 2 : piece._dir % 2 + LockAdd;
}

// At the model's own height the depth is 0.01 * 3 = 0.03; a piece 0.1 higher gets 0.33.
float CatRoom::FreeDepth(float y, float modelY) {
    return (y - modelY + DepthLift) * DepthPerHeight;
}

Vec3 CatRoom::Clamp(int type, Vec3 wanted, float modelY) {
    Vec3 at = wanted;
    at.x = std::clamp(wanted.x, -HalfWidth, HalfWidth);
    switch (type) {
    case LowPiece:
        at.y = std::clamp(wanted.y, LowMin, LowMax);
        at.z = LowDepth;
        break;
    case HighPiece:
        at.y = std::clamp(wanted.y, HighMin, HighMax);
        // Depth falls as the piece rises: 1.13 at the bottom of the band, 0.6 at the top.
        at.z = 1 - at.y;
        break;
    case FreePiece:
    case OrnamentPiece:
        at.y = std::clamp(wanted.y, FreeMin, FreeMax);
        at.z = FreeDepth(at.y, modelY);
        break;
    default:
        // Other types get the wanted position back unchanged, without even the limit on x.
        return wanted;
    }
    return at;
}

} // namespace mb
