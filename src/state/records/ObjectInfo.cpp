#include "state/records/ObjectInfo.h"

#include "foundation/AssetManager.h"

#include <algorithm>

namespace mb {
namespace {

bool OnWall(GridCoord coord) {
    return coord == GridCoord::LeftWall || coord == GridCoord::RightWall;
}

bool OnFloor(GridCoord coord) {
    return coord == GridCoord::Floor || coord == GridCoord::Carpet;
}

} // namespace

std::shared_ptr<ObjectInfo> ObjectInfo::Clone() const {
    auto copy = std::make_shared<ObjectInfo>();
    copy->Floor = Floor;
    copy->Coord = Coord;
    copy->RoundPos = RoundPos;
    copy->Rotation = Rotation;
    copy->AssetIndex = AssetIndex;
    return copy;
}

void ObjectInfo::ResetRangePos() {
    _lastRangePos = Vector2Int(-1, -1);
    _lastRotation = RotNone;
}

const Entity_TowerProp::Param* ObjectInfo::Asset() const {
    if (_asset && _asset->index == AssetIndex) return _asset;
    _asset = AssetManager::Instance().asset_TowerProp.list.Find(AssetIndex);
    return _asset;
}

const std::vector<Vector2Int>& ObjectInfo::ArrangementRange() const {
    // The prop and its plane are part of the key: a working record reused for another prop on the
    // same cell must not keep the last one's footprint.
    if (RoundPos == _lastRangePos && Rotation == _lastRotation && AssetIndex == _lastAsset &&
        Coord == _lastCoord)
        return _range;
    _range.clear();
    if (const Entity_TowerProp::Param* row = Asset()) {
        const glm::ivec3 size = row->ObjectSize();
        const int a = std::min(size.x, size.y), b = std::max(a - 1, 0);
        if (OnFloor(Coord)) {
            const bool left = Rotation == RotLeft;
            const int w = left ? size.y : size.x, h = left ? size.x : size.y;
            for (int x = RoundPos.x - b; x <= RoundPos.x + w - a; ++x)
                for (int y = RoundPos.y - b; y <= RoundPos.y + h - a; ++y)
                    _range.emplace_back(x, y);
        } else if (OnWall(Coord)) {
            for (int x = RoundPos.x; x < RoundPos.x + size.x; ++x)
                for (int y = RoundPos.y; y < RoundPos.y + size.y; ++y)
                    _range.emplace_back(x, y);
        }
    }
    _lastRangePos = RoundPos;
    _lastRotation = Rotation;
    _lastAsset = AssetIndex;
    _lastCoord = Coord;
    return _range;
}

int ObjectInfo::FloorCount() const {
    const Entity_TowerProp::Param* row = Asset();
    if (!row) return 0;
    if (Coord == GridCoord::Floor) return row->objectSize_X * row->objectSize_Y;
    if (OnWall(Coord)) return row->objectSize_Z > 0 ? row->objectSize_X : 0;
    return 0;
}

int ObjectInfo::ForceEdgeMode() const {
    const Entity_TowerProp::Param* row = Asset();
    if (!row || !row->IsForceEdge()) return 0;
    if (OnWall(Coord)) return 2;
    return Rotation == RotLeft ? 1 : 2;
}

} // namespace mb
