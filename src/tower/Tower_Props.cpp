/*
 * Keeps the shown floor's prop objects matched to the saved records, and works out which cells of
 * a plane are already taken. The records in UserData lead: Remake compares them with the instance
 * lists, loads what is new, places it, and destroys what no longer has a record. The exist fields
 * read the records directly, so they do not wait for a Remake, while lookups, collider switches
 * and spot queries go by the instance lists. SetModule must come first, since the rest reads
 * through the pointers it sets.
 */
#include "tower/Tower_Props.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/physics/BoxCollider.h"
#include "tower/Props_DynamicDirecting.h"
#include "tower/Tower_InteractionPoint.h"
#include "tower/Tower_Manager.h"
#include "tower/Tower_PropsInfo.h"

#include <algorithm>

namespace mb {
namespace {

// Footprints and scans can reach the same cell more than once; the linear search keeps one entry,
// in the order first found.
void AddUnique(std::vector<Vector2Int>& cells, Vector2Int cell) {
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

// Size Z is how far a prop stands off its own plane: out from the wall for a wall prop, up from
// the floor for a floor prop. Without a sheet row it is 0, so the loops that count up to it add no
// cells.
int DepthOf(const ObjectInfo& info) {
    const Entity_TowerProp::Param* row = info.Asset();
    return row ? row->objectSize_Z : 0;
}

int HeightOf(const ObjectInfo& info) {
    const Entity_TowerProp::Param* row = info.Asset();
    return row ? row->objectSize_Y : 0;
}

// Matches the record by address, not by cell or prop, so an equal prop elsewhere stays. Callers
// pass their own copy of the list, and the saved one is untouched.
void Drop(std::vector<std::shared_ptr<ObjectInfo>>& records, const ObjectInfo* ignore) {
    if (ignore) std::erase_if(records, [&](const auto& info) { return info.get() == ignore; });
}

} // namespace

void Tower_Props::SetModule(Tower_Manager* manager, Tower_DB* db, Tower_UserData* userData,
                            Tower_Stage* stage) {
    Manager = manager;
    DB = db;
    UserData = userData;
    Stage = stage;
    _leftObjInfos.clear();
    _rightObjInfos.clear();
    _baseObjInfos.clear();
    _carpetObjInfos.clear();
}

// Returns a new list that shares ownership of the records, so a caller may drop entries from it,
// or remove a record from the saved lists while walking it.
Tower_Props::Records Tower_Props::FloorRecords(GridCoord plane) const {
    Records records;
    if (const Tower_UserData::Placed* slot = UserData->PlaneSlot(plane))
        for (const auto& info : *slot)
            if (info->Floor == Manager->CurrentLayer) records.push_back(info);
    return records;
}

// Finds a prop by its anchor cell alone; the other cells it covers do not match. If two records
// share an anchor, the first in saved order wins.
const ObjectInfo* Tower_Props::AnchoredAt(const Records& records, Vector2Int cell) {
    for (const auto& info : records)
        if (info->RoundPos == cell) return info.get();
    return nullptr;
}

Tower_Props::InstanceList* Tower_Props::ListOf(GridCoord plane) {
    switch (plane) {
    case GridCoord::Floor:
        return &_baseObjInfos;
    case GridCoord::Carpet:
        return &_carpetObjInfos;
    case GridCoord::LeftWall:
        return &_leftObjInfos;
    case GridCoord::RightWall:
        return &_rightObjInfos;
    default:
        return nullptr;
    }
}

// The const_cast lets ListOf serve here too; it just picks an address and changes nothing. A plane
// without a list gets the shared empty one, so the returned reference is valid for it as well.
const std::vector<std::unique_ptr<TowerObjInfo>>& Tower_Props::Instances(GridCoord plane) const {
    static const InstanceList none;
    const InstanceList* list = const_cast<Tower_Props*>(this)->ListOf(plane);
    return list ? *list : none;
}

// Walks the plane's cells looking for anchors, and adds the whole footprint of each prop found.
// Passing the record being moved as ignore keeps a prop from blocking itself. A wall plane gives
// an empty list.
const std::vector<Vector2Int>& Tower_Props::GetFloorExistField(GridCoord plane, int h,
                                                               const ObjectInfo* ignore) {
    _checkListFloor.clear();
    const int endX = Stage->EndFloorX, endY = Stage->EndFloorY;
    if (plane == GridCoord::Carpet) {
        Records carpets = FloorRecords(GridCoord::Carpet);
        if (ignore && ignore->Coord == GridCoord::Carpet) Drop(carpets, ignore);
        for (int x = 0; x < endX; ++x)
            for (int y = 0; y < endY; ++y)
                if (const ObjectInfo* info = AnchoredAt(carpets, {x, y}))
                    for (Vector2Int cell : info->ArrangementRange())
                        AddUnique(_checkListFloor, cell);
        return _checkListFloor;
    }
    if (plane != GridCoord::Floor) return _checkListFloor;
    Records left = FloorRecords(GridCoord::LeftWall), right = FloorRecords(GridCoord::RightWall),
            floor = FloorRecords(GridCoord::Floor);
    if (ignore) {
        if (ignore->Coord == GridCoord::LeftWall) Drop(left, ignore);
        if (ignore->Coord == GridCoord::RightWall) Drop(right, ignore);
        if (ignore->Coord == GridCoord::Floor) Drop(floor, ignore);
    }
    // Wall props are looked up from the row of floor cells along their wall, at anchor rows 0 to h
    // - 1. With h = 2, a wall prop anchored at row 2 leaves the floor before it free, while one at
    // row 1 takes it.
    for (int x = 0; x < endX; ++x)
        for (int y = 0; y < endY; ++y) {
            // The floor before a wall prop is taken as deep as it stands out, for a floor prop
            // tall enough to reach its lowest row.
            if (y == 0)
                for (int k = 0; k < h; ++k)
                    if (const ObjectInfo* wall = AnchoredAt(left, {x, k}); wall && DepthOf(*wall) >= 1)
                        for (Vector2Int cell : wall->ArrangementRange())
                            for (int t = 0; t < DepthOf(*wall); ++t)
                                AddUnique(_checkListFloor, {cell.x, t});
            // A right-wall column runs along the floor's y, so the coordinates swap: a prop on
            // column 3 that stands out 2 cells takes floor cells {0, 3} and {1, 3}.
            if (x == 0)
                for (int k = 0; k < h; ++k)
                    if (const ObjectInfo* wall = AnchoredAt(right, {y, k}); wall && DepthOf(*wall) >= 1)
                        for (Vector2Int cell : wall->ArrangementRange())
                            for (int t = 0; t < DepthOf(*wall); ++t)
                                AddUnique(_checkListFloor, {t, cell.x});
            if (const ObjectInfo* info = AnchoredAt(floor, {x, y}))
                for (Vector2Int cell : info->ArrangementRange())
                    AddUnique(_checkListFloor, cell);
        }
    return _checkListFloor;
}

// A wall's taken cells come from three sources: props on the wall itself, props on the other wall
// near the corner, and floor props touching this wall. The last two count only when h is above 0;
// its exact size makes no difference here.
const std::vector<Vector2Int>& Tower_Props::GetWallExistField(GridCoord plane, int h,
                                                              const ObjectInfo* ignore) {
    _checkList.clear();
    if (!IsWallPlane(plane)) return _checkList;
    Records left = FloorRecords(GridCoord::LeftWall), right = FloorRecords(GridCoord::RightWall),
            floor = FloorRecords(GridCoord::Floor);
    if (ignore) {
        if (ignore->Coord == GridCoord::LeftWall) Drop(left, ignore);
        if (ignore->Coord == GridCoord::RightWall) Drop(right, ignore);
        if (ignore->Coord == GridCoord::Floor) Drop(floor, ignore);
    }
    const bool onRight = plane == GridCoord::RightWall;
    const Records& own = onRight ? right : left;
    const Records& other = onRight ? left : right;
    const int columns = onRight ? Stage->EndFloorY : Stage->EndFloorX;
    // The corner scan depends on x alone, so it repeats for each y and AddUnique absorbs the
    // repeats. A prop on the other wall anchored at {0, 2}, 2 high and 1 deep, takes {0, 2} and
    // {0, 3} on this wall.
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < Stage->EndWallY; ++y) {
            // Round the corner: what stands out of the other wall's first column.
            if (h > 0 && x == 0)
                for (int k = 0; k < ScanReach; ++k)
                    if (const ObjectInfo* corner = AnchoredAt(other, {0, k}))
                        for (Vector2Int cell : corner->ArrangementRange())
                            if (cell.x == 0)
                                for (int r = 0; r < HeightOf(*corner); ++r)
                                    for (int t = 0; t < DepthOf(*corner); ++t)
                                        AddUnique(_checkList, {t, corner->RoundPos.y + r});
            // Below: floor props standing against this wall, as high as they are.
            if (h > 0 && y == 0)
                for (int k = 0; k < ScanReach; ++k) {
                    // Here k is the anchor's distance from the wall and x the wall column, which
                    // is floor y on the right wall and floor x on the left. Anchors away from the
                    // wall are tried too, because a footprint may still reach it.
                    const ObjectInfo* below =
                        AnchoredAt(floor, onRight ? Vector2Int(k, x) : Vector2Int(x, k));
                    if (!below) continue;
                    for (Vector2Int cell : below->ArrangementRange()) {
                        const bool touches = onRight ? cell.x == 0 : cell.y == 0;
                        if (!touches) continue;
                        // For a floor prop this depth is its height. On the left wall, one
                        // covering {3, 0} and {4, 0} with depth 2 takes wall columns 3 and 4 in
                        // rows 0 and 1.
                        for (int t = 0; t < DepthOf(*below); ++t)
                            AddUnique(_checkList, {onRight ? cell.y : cell.x, t});
                    }
                }
            if (const ObjectInfo* info = AnchoredAt(own, {x, y}))
                for (Vector2Int cell : info->ArrangementRange())
                    AddUnique(_checkList, cell);
        }
    return _checkList;
}

// The cell must be the prop's anchor, not just one it covers. Floor reads its own list, and any
// other plane that is not a wall reads the carpets.
TowerObjInfo* Tower_Props::GetFloorTowerObjInfo(GridCoord plane, Vector2Int cell) {
    if (IsWallPlane(plane)) return nullptr;
    InstanceList& list = plane == GridCoord::Floor ? _baseObjInfos : _carpetObjInfos;
    for (auto& instance : list)
        if (instance->Info->Floor == Manager->CurrentLayer && instance->Info->RoundPos == cell)
            return instance.get();
    return nullptr;
}

TowerObjInfo* Tower_Props::GetWallTowerObjInfo(GridCoord plane, Vector2Int cell) {
    if (!IsWallPlane(plane)) return nullptr;
    for (auto& instance : *ListOf(plane))
        if (instance->Info->Floor == Manager->CurrentLayer && instance->Info->RoundPos == cell)
            return instance.get();
    return nullptr;
}

// Compares with the prop's root object, so a child that was hit has to be traced to its root
// before asking.
TowerObjInfo* Tower_Props::GetWallTowerObjInfo(const GameObject* object) {
    for (InstanceList* list : {&_leftObjInfos, &_rightObjInfos})
        for (auto& instance : *list)
            if (instance->trans.TryGet() == object) return instance.get();
    return nullptr;
}

void Tower_Props::Remake(GridCoord plane) {
    if (plane == GridCoord::Invalid) {
        for (GridCoord each :
             {GridCoord::Floor, GridCoord::Carpet, GridCoord::LeftWall, GridCoord::RightWall})
            RemakePlane(each);
        return;
    }
    RemakePlane(plane);
}

// Starts by taking each instance as left over and strikes out those a record still claims. With
// instances for A and B and records B and C, B is kept, C is loaded and A is destroyed. After a
// change of floor the old floor's records are not listed, so its objects go the same way.
void Tower_Props::RemakePlane(GridCoord plane) {
    InstanceList* list = ListOf(plane);
    if (!list) return;
    std::vector<TowerObjInfo*> leftOver;
    for (auto& instance : *list)
        leftOver.push_back(instance.get());
    for (const std::shared_ptr<ObjectInfo>& record : FloorRecords(plane)) {
        TowerObjInfo* instance = nullptr;
        // Matches the very same record, and needs an object that still exists. An instance that
        // lost its object stays left over, and a fresh one is made for its record.
        for (auto& each : *list)
            if (each->Info == record && each->Info->Floor == Manager->CurrentLayer && each->trans)
                instance = each.get();
        if (instance) {
            std::erase(leftOver, instance);
        } else {
            GameObject* object = LoadProp(*record);
            if (!object) {
                // A prop that cannot be shown cannot be used: it leaves the saved lists.
                UserData->RemoveObjectInfo(record);
                continue;
            }
            auto made = std::make_unique<TowerObjInfo>();
            made->Info = record;
            made->SetOrignalTrans(object);
            // The plain pointer outlives the move, because the list holds unique_ptrs: growing it
            // moves the pointers, not the instances.
            instance = made.get();
            list->push_back(std::move(made));
        }
        // Kept and new instances both pass here, so a record whose cell or rotation changed moves
        // its existing object without a reload.
        GameObject* object = instance->trans.TryGet();
        object->SetLocalPosition(Stage->GamePosition(plane, record->RoundPos.x, record->RoundPos.y, 0, 1));
        // Wall props always face the room.
        if (plane == GridCoord::LeftWall) record->Rotation = ObjectInfo::RotLeft;
        if (plane == GridCoord::RightWall) record->Rotation = ObjectInfo::RotRight;
        // Comes after the wall rotation is written to the record, since it is handed that record
        // to work from.
        TowerUserDataExtention::UpdateLocalScale(*record, object, instance);
    }
    for (TowerObjInfo* instance : leftOver) {
        // The object goes first, because the erase below frees the instance that refers to it.
        Remove_TowerPropObject(*instance);
        std::erase_if(*list, [&](const auto& each) { return each.get() == instance; });
    }
}

// A missing sheet row or a negative eventType yields null, which RemakePlane answers by removing
// the record from the saved lists.
GameObject* Tower_Props::LoadProp(const ObjectInfo& record) {
    const Entity_TowerProp::Param* row = record.Asset();
    if (!row || row->eventType < 0) return nullptr;
    return Manager->LoadProp(row, record.Coord);
}

// Destroys the object but leaves the instance in its list; erasing that is up to the caller.
void Tower_Props::Remove_TowerPropObject(TowerObjInfo& instance) {
    GameObject* object = instance.trans.TryGet();
    if (!object) return;
    // A tool a cat still holds goes with its prop, not with the cat.
    if (auto* info = object->GetComponent<Tower_PropsInfo>())
        if (Props_DynamicDirecting* directing = info->DynamicDirecting()) directing->ToolHome();
    GameObject::Destroy(object);
}

void Tower_Props::ColliderActive(InstanceList& list, bool on) {
    for (auto& instance : list) {
        GameObject* object = instance->trans.TryGet();
        if (!object) continue;
        for (BoxCollider* collider : object->GetComponentsInChildren<BoxCollider>(true)) {
            if (!collider->gameObject().activeInHierarchy()) continue;
            // Boxes tagged for navigation keep their state, so switching taps off does not take
            // away the cats' walking ground.
            if (collider->gameObject().GetComponent<NavMeshSourceTag>()) continue;
            collider->SetEnabled(on);
        }
    }
}

void Tower_Props::FloorObjectColliderActive(bool on) {
    ColliderActive(_baseObjInfos, on);
    ColliderActive(_carpetObjInfos, on);
}

void Tower_Props::WallObjectColliderActive(bool on) {
    ColliderActive(_leftObjInfos, on);
    ColliderActive(_rightObjInfos, on);
}

std::vector<Tower_PropsInfo*> Tower_Props::GetAllTower_PropsInfo() const {
    std::vector<Tower_PropsInfo*> all;
    for (const InstanceList* list : {&_baseObjInfos, &_leftObjInfos, &_rightObjInfos})
        for (const auto& instance : *list)
            if (GameObject* object = instance->trans.TryGet())
                if (auto* info = object->GetComponent<Tower_PropsInfo>()) all.push_back(info);
    return all;
}

// Spots come in the order of the props, then in each prop's own order; references whose spot is
// gone are skipped.
std::vector<Tower_InteractionPoint*> Tower_Props::GetInteractionPoints() const {
    std::vector<Tower_InteractionPoint*> points;
    for (Tower_PropsInfo* info : GetAllTower_PropsInfo())
        for (const Ref<Tower_InteractionPoint>& point : info->InteractionPoints)
            if (Tower_InteractionPoint* spot = point.TryGet()) points.push_back(spot);
    return points;
}

} // namespace mb
