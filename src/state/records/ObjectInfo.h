#pragma once
#include "engine/core/Fields.h"
#include "foundation/sheets/Entity_TowerProp.h"
#include "state/SlotCodec.h"
#include "state/records/GridCoord.h"

#include <memory>
#include <vector>

namespace mb {

// Saved: one piece of furniture placed in the cat tower. Field names are stored (hashed) in the slot; never
// rename them. Only the five saved fields travel; the cells it covers are worked out again on demand.
struct ObjectInfo {
    // Rotation: as modelled, or mirrored across the room's diagonal.
    static constexpr int RotNone = -1, RotLeft = 0, RotRight = 1;

    int Floor = 0;
    GridCoord Coord = GridCoord::Invalid;
    Vector2Int RoundPos = Vector2Int(0, 0);
    int Rotation = RotLeft;
    int AssetIndex = 0;

    MB_FIELDS(ObjectInfo, MB_FIELD(Floor), MB_FIELD(Coord), MB_FIELD(RoundPos), MB_FIELD(Rotation),
              MB_FIELD(AssetIndex))

    // The five saved fields, with nothing worked out yet.
    std::shared_ptr<ObjectInfo> Clone() const;
    // Forgets the covered cells, so that the next ArrangementRange works them out again.
    void ResetRangePos();
    // The cells the prop covers on its plane. Floor and carpet: its footprint, turned by Rotation,
    // with the anchor as far in from the corner as the shorter side allows; walls: from the anchor
    // along the wall and up. The list is kept until the anchor, turn, prop or plane changes.
    const std::vector<Vector2Int>& ArrangementRange() const;
    // Its row of the prop sheet, or none.
    const Entity_TowerProp::Param* Asset() const;
    // Floor cells the prop takes from the cats.
    int FloorCount() const;
    // 0 free; 1 pins the anchor's x to 0, 2 its y (a prop that stands against an edge).
    int ForceEdgeMode() const;

private:
    mutable std::vector<Vector2Int> _range;
    mutable Vector2Int _lastRangePos{-1, -1};
    mutable int _lastRotation = RotNone;
    mutable int _lastAsset = -1;
    mutable GridCoord _lastCoord = GridCoord::Invalid;
    mutable const Entity_TowerProp::Param* _asset = nullptr;
};

} // namespace mb
