#pragma once
#include "tower/TowerObjInfo.h"
#include "tower/TowerTypes.h"

#include <memory>
#include <vector>

namespace mb {

class GameObject;
class Tower_DB;
class Tower_InteractionPoint;
class Tower_Manager;
class Tower_PropsInfo;
class Tower_Stage;
class Tower_UserData;

// The furniture of the floor on screen: one object for every placed prop, per plane, kept in line
// with the saved lists; which cells a prop about to be placed may not use (its exist field), with
// wall props and floor props keeping each other's room in depth and round the corner; and the
// props' colliders and the cats' spots on them.
class Tower_Props {
public:
    // The corner and floor scans look at this many anchor rows and distances from a wall.
    static constexpr int ScanReach = 6;

    Tower_Manager* Manager = nullptr;
    Tower_UserData* UserData = nullptr;
    Tower_DB* DB = nullptr;
    Tower_Stage* Stage = nullptr;

    void SetModule(Tower_Manager* manager, Tower_DB* db, Tower_UserData* userData, Tower_Stage* stage);
    // Brings one plane (all four for Invalid) in line with the saved lists.
    void Remake(GridCoord plane);
    void Remake() { Remake(GridCoord::Invalid); }

    // The cells of the floor or carpet plane taken for a prop `objectHeight` cells tall, leaving
    // `ignore` out; the same list each call, valid until the next.
    const std::vector<Vector2Int>& GetFloorExistField(GridCoord plane, int objectHeight,
                                                      const ObjectInfo* ignore);
    // The same for a wall, for a prop standing `objectHeight` cells out of it.
    const std::vector<Vector2Int>& GetWallExistField(GridCoord plane, int objectHeight,
                                                     const ObjectInfo* ignore);

    TowerObjInfo* GetFloorTowerObjInfo(GridCoord plane, Vector2Int cell);
    TowerObjInfo* GetWallTowerObjInfo(GridCoord plane, Vector2Int cell);
    TowerObjInfo* GetWallTowerObjInfo(const GameObject* object);
    // Every placed prop of the shown floor, for the driver and tests.
    const std::vector<std::unique_ptr<TowerObjInfo>>& Instances(GridCoord plane) const;

    void FloorObjectColliderActive(bool on);
    void WallObjectColliderActive(bool on);
    GameObject* LoadProp(const ObjectInfo& record);
    void Remove_TowerPropObject(TowerObjInfo& instance);
    // Floor props, then left-wall, then right-wall props; carpets have no spots.
    std::vector<Tower_PropsInfo*> GetAllTower_PropsInfo() const;
    std::vector<Tower_InteractionPoint*> GetInteractionPoints() const;

private:
    using Records = std::vector<std::shared_ptr<ObjectInfo>>;
    using InstanceList = std::vector<std::unique_ptr<TowerObjInfo>>;
    // The records of the shown floor on a plane, in saved order.
    Records FloorRecords(GridCoord plane) const;
    static const ObjectInfo* AnchoredAt(const Records& records, Vector2Int cell);
    InstanceList* ListOf(GridCoord plane);
    void RemakePlane(GridCoord plane);
    static void ColliderActive(InstanceList& list, bool on);

    InstanceList _leftObjInfos, _rightObjInfos, _baseObjInfos, _carpetObjInfos;
    std::vector<Vector2Int> _checkList, _checkListFloor;
};

} // namespace mb
