// The arranging of furniture: a new prop from storage, a placed prop chosen, moved, turned, put
// back where it was or into storage.
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/physics/BoxCollider.h"
#include "flow/GameManager.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "tower/TowerExtensions.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_Manager.h"
#include "tower/Tower_PropsInfo.h"
#include "tower/UI_Tower.h"
#include "ui/framework/CommonPopupManager.h"

#include <algorithm>

namespace mb {
namespace {

// FindEnablePos answers with this when no cell fits; real cells start at 0.
constexpr Vector2Int NoCell{-1, -1};
// These go to Stage.MakeStruct as plain numbers, so the values must stay in step with what it
// expects.
enum StructMode { FloorPart = 1, WallPart = 2, BackgroundPart = 3 };
// The order matters: CheckArrangePropColor takes every mode above Retint as a return to the prop's
// own look.
enum ColorMode { FirstLook = 0, Retint = 1, OwnLook = 2 };

int HeightOf(const ObjectInfo& info) {
    const Entity_TowerProp::Param* row = info.Asset();
    return row ? row->objectSize_Z : 0;
}

// Some props must stay against an edge. Mode 1 turns cell (4, 3) into (0, 3), mode 2 turns it into
// (4, 0), and other modes leave it alone. It is applied after a cell has been chosen, since that
// choice may lie away from the edge.
void PinToEdge(ObjectInfo& info) {
    const int mode = info.ForceEdgeMode();
    if (mode == 1) info.RoundPos.x = 0;
    if (mode == 2) info.RoundPos.y = 0;
}

} // namespace

void Tower_Manager::ReadyArrangementProp(const Entity_TowerProp::Param* asset) {
    ReadyArrangementProp(TowerExtensions::ToDefaultGridCoord(asset), asset);
}

void Tower_Manager::ReadyArrangementProp(int assetIndex) {
    ReadyArrangementProp(AssetManager::Instance().asset_TowerProp.list.Find(assetIndex));
}

// Floors, wallpapers and backgrounds occupy no cells, so they are saved and built at once. Any
// other prop becomes a preview held in tempInfo and tempTrans, and it enters the user data only
// when ArrangementTemp accepts it.
void Tower_Manager::ReadyArrangementProp(GridCoord gridCoord, const Entity_TowerProp::Param* asset) {
    if (!asset) return;
    if (asset->type == PropType::Floor || asset->type == PropType::Wallpaper ||
        asset->type == PropType::Background) {
        UserData.ChangeInteriorData(CurrentLayer, asset->type, asset->index);
        Stage.MakeStruct(asset->type == PropType::Floor       ? FloorPart
                         : asset->type == PropType::Wallpaper ? WallPart
                                                              : BackgroundPart);
        return;
    }
    if (gridCoord == GridCoord::Invalid || gridCoord == GridCoord::End) return;
    if (!UserData.CanArrangement(asset->index)) return;
    tempInfo->Coord = gridCoord;
    tempInfo->AssetIndex = asset->index;
    // The taken cells are gathered for this plane before a free one is looked for. Nothing is
    // ignored, because a new prop is not yet among the placed ones.
    SetExistField(gridCoord, asset->objectSize_Z, nullptr);
    tempInfo->Floor = CurrentLayer;
    tempInfo->Rotation = gridCoord == GridCoord::LeftWall ? ObjectInfo::RotLeft : ObjectInfo::RotRight;
    tempInfo->ResetRangePos();
    tempInfo->RoundPos = FindEnablePos(gridCoord, *tempInfo);
    PinToEdge(*tempInfo);
    // The stage shares this record and gets no copy, so later moves and turns of tempInfo reach it
    // too.
    Stage.SelectInfo = tempInfo;
    const Vec3 position = Stage.GamePosition(gridCoord, tempInfo->RoundPos.x, tempInfo->RoundPos.y,
                                             tempInfo->ForceEdgeMode(), 1);
    Control.SetTargetCamPos(position);
    SetArrangementMode(true, false);
    GameObject* made = LoadProp(asset, GridCoord::Invalid);
    // Every prop the sheet names has its template; without one nothing can be placed.
    if (!made) return;
    tempTrans = Ref<GameObject>(made);
    made->SetLocalPosition(position);
    TowerUserDataExtention::UpdateLocalScale(*tempInfo, made, nullptr);
    CheckArrangePropColor(FirstLook, made, tempInfo.get());
    Stage.DisplayGrid(true, gridCoord);
    ShowNewPropMenu(position, IsWallPlane(gridCoord));
}

// Tries every cell of the plane and picks one of the fitting cells at random; a floor of 4 by 3
// makes 12 trials. The trials move a clone, so the caller's record keeps its position.
Vector2Int Tower_Manager::FindEnablePos(GridCoord coord, const ObjectInfo& objectInfo) {
    CheckSlots.clear();
    std::shared_ptr<ObjectInfo> probe = objectInfo.Clone();
    int width = Stage.EndFloorX, height = Stage.EndFloorY;
    if (coord == GridCoord::LeftWall) width = Stage.EndLeftWallX, height = Stage.EndWallY;
    if (coord == GridCoord::RightWall) width = Stage.EndRightWallX, height = Stage.EndWallY;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            probe->RoundPos = {x, y};
            if (Stage.CanArrangement(*probe)) CheckSlots.emplace_back(x, y);
        }
    if (CheckSlots.empty()) return NoCell;
    return CheckSlots[size_t(GameManager::Instance().GetRandom(int(CheckSlots.size())))];
}

// Collects the cells that placed props take on this plane. A prop being moved is passed as
// ignoreInfo so that its old cells do not block it. A plane that is neither floor nor wall leaves
// the list empty.
void Tower_Manager::SetExistField(GridCoord coord, int objectHeight, const ObjectInfo* ignoreInfo) {
    ExistSlots.clear();
    if (IsFloorPlane(coord)) ExistSlots = Props.GetFloorExistField(coord, objectHeight, ignoreInfo);
    if (IsWallPlane(coord)) ExistSlots = Props.GetWallExistField(coord, objectHeight, ignoreInfo);
}

// Chooses the placed prop on a cell. originInfo becomes the saved record itself, while targetInfo
// is a clone that the move edits freely, so cancelling still finds the old position and rotation.
void Tower_Manager::SetTargetTrans(GridCoord gridCoord, Vector2Int roundPos) {
    // Cleared first, so a cell without a prop leaves nothing for TargetMoveMode to start from.
    originInfo.reset();
    TowerObjInfo* prop = IsWallPlane(gridCoord) ? Props.GetWallTowerObjInfo(gridCoord, roundPos)
                                                : Props.GetFloorTowerObjInfo(gridCoord, roundPos);
    if (!prop) return;
    // Looks up the user data's own record by floor, cell and rotation, since applying or storing
    // later changes or removes that very record.
    if (const Tower_UserData::Placed* slot = UserData.PlaneSlot(gridCoord))
        for (const auto& saved : *slot)
            if (saved->Floor == prop->Info->Floor && saved->RoundPos == prop->Info->RoundPos &&
                saved->Rotation == prop->Info->Rotation) {
                originInfo = saved;
                break;
            }
    if (!prop->trans || !originInfo) return;
    targetInfo = prop->Info->Clone();
    targetTrans = prop->trans;
    if (UI_Tower* hud = UI_Tower::Instance()) {
        hud->MainUIOff(true, true);
        hud->SetPropName(targetInfo->AssetIndex);
    }
    ShowSelectedPropMenu(Stage.GamePosition(gridCoord, roundPos.x, roundPos.y, 0, 1));
}

// Starts moving the prop that SetTargetTrans chose, and does nothing unless object, saved record
// and working copy are all there.
void Tower_Manager::TargetMoveMode() {
    if (!targetTrans || !originInfo || !targetInfo) return;
    const Vec3 position =
        Stage.GamePosition(targetInfo->Coord, targetInfo->RoundPos.x, targetInfo->RoundPos.y, 0, 1);
    // The saved record is ignored, so the prop may overlap the cells it is leaving.
    SetExistField(targetInfo->Coord, HeightOf(*targetInfo), originInfo.get());
    Control.SetTargetCamPos(position);
    SetArrangementMode(true, true);
    Stage.SelectInfo = targetInfo;
    Stage.DisplayGrid(true, targetInfo->Coord);
    ShowMovingPropMenu(position, IsWallPlane(targetInfo->Coord));
}

// Moves the preview to the cell the stage allows for the one asked for, then refreshes tint and
// grid. The cell is settled before the tint, which depends on whether the prop fits there.
void Tower_Manager::RefreshTempTrans(Vector2Int roundPos) {
    GameObject* object = tempTrans.TryGet();
    if (!object) return;
    tempInfo->RoundPos = Stage.CheckEnablePos(*tempInfo, roundPos);
    PinToEdge(*tempInfo);
    Stage.SelectInfo = tempInfo;
    // The plane comes from the grid being shown and not from the record, so DisplayGrid has to run
    // first when the plane changes, as in Change_WallSide.
    object->SetLocalPosition(Stage.GamePosition(Stage.GetGridState().gridCoord, tempInfo->RoundPos.x,
                                                tempInfo->RoundPos.y, tempInfo->ForceEdgeMode(), 1));
    CheckArrangePropColor(Retint, object, tempInfo.get());
    Stage.UpdateGrid();
}

// The same steps as RefreshTempTrans for a placed prop. Only the working copy changes; the saved
// record waits for Apply_ArrangementTarget.
void Tower_Manager::RefreshTargetTrans(Vector2Int roundPos) {
    GameObject* object = targetTrans.TryGet();
    if (!object || !targetInfo) return;
    targetInfo->RoundPos = Stage.CheckEnablePos(*targetInfo, roundPos);
    PinToEdge(*targetInfo);
    Stage.SelectInfo = targetInfo;
    object->SetLocalPosition(Stage.GamePosition(Stage.GetGridState().gridCoord, targetInfo->RoundPos.x,
                                                targetInfo->RoundPos.y, targetInfo->ForceEdgeMode(), 1));
    CheckArrangePropColor(Retint, object, targetInfo.get());
    Stage.UpdateGrid();
}

GridCoord Tower_Manager::TargetCoord(bool moveMode) const {
    const std::shared_ptr<ObjectInfo>& info = moveMode ? targetInfo : tempInfo;
    return info ? info->Coord : GridCoord::Invalid;
}

bool Tower_Manager::EqualTrans(bool moveMode, const GameObject* trans) const {
    const GameObject* arranged = (moveMode ? targetTrans : tempTrans).TryGet();
    // The first test keeps a null trans from matching when nothing is being arranged.
    return arranged && arranged == trans;
}

bool Tower_Manager::IsSelectObject() const {
    return tempTrans.TryGet() || targetTrans.TryGet();
}

// Carries the arranged prop to the opposite wall at the same cell. That cell is only a start: the
// call to ChangeRotation at the end checks it against the new wall and moves the prop if needed.
void Tower_Manager::Change_WallSide(bool moveMode) {
    const std::shared_ptr<ObjectInfo>& record = moveMode ? targetInfo : tempInfo;
    GameObject* object = (moveMode ? targetTrans : tempTrans).TryGet();
    if (!record || !object) return;
    const GridCoord plane =
        TargetCoord(moveMode) == GridCoord::RightWall ? GridCoord::LeftWall : GridCoord::RightWall;
    const Vec3 position =
        Stage.GamePosition(plane, record->RoundPos.x, record->RoundPos.y, record->ForceEdgeMode(), 1);
    record->Coord = plane;
    record->ResetRangePos();
    object->SetParent(GetPropRoot(plane), false);
    object->SetLocalPosition(position);
    Stage.SelectInfo = record;
    // The taken cells must belong to the new wall before the prop is checked there. A moved prop
    // still leaves its saved record out.
    SetExistField(plane, HeightOf(*record), moveMode ? originInfo.get() : nullptr);
    Stage.DisplayGrid(true, plane);
    // The two flags are opposites: moveMode means a placed prop, isTemp a new one.
    ChangeRotation(!moveMode);
}

// A turned prop may no longer fit where it stood, so its present cell goes through the refresh
// again, which corrects the position and the tint.
void Tower_Manager::ChangeRotation(bool isTemp) {
    const std::shared_ptr<ObjectInfo>& record = isTemp ? tempInfo : targetInfo;
    GameObject* object = (isTemp ? tempTrans : targetTrans).TryGet();
    if (!record) return;
    TowerUserDataExtention::ChangeRotation(*record);
    TowerUserDataExtention::UpdateLocalScale(*record, object, nullptr);
    if (isTemp)
        RefreshTempTrans(record->RoundPos);
    else
        RefreshTargetTrans(record->RoundPos);
}

// The common ending of placing, moving, storing and cancelling. The preview can go even after a
// successful placing, because Props.Remake has by then built the prop from its saved record.
void Tower_Manager::CancelReadyBuild() {
    if (GameObject* made = tempTrans.TryGet()) GameObject::Destroy(made);
    // Emptied at once, so IsSelectObject no longer counts the preview.
    tempTrans = {};
    if (UI_Tower* hud = UI_Tower::Instance()) {
        hud->ShowSubMenuOff(false);
        hud->ExitBtnView(true);
    }
    // Brings back the cats, the placed props' colliders and the chosen prop's own material.
    SetArrangementMode(false, false);
    Stage.DisplayGrid(false, GridCoord::Invalid);
}

// Turns the preview into a placed prop. When it does not fit, the result is false and the preview
// stays as it is, ready to be moved elsewhere.
bool Tower_Manager::ArrangementTemp() {
    if (!Stage.CanArrangement(*tempInfo)) return false;
    // Saved as a clone, because tempInfo is reused for the next new prop and would otherwise
    // change this one.
    UserData.AddObjectInfo(tempInfo->Clone());
    Props.Remake(tempInfo->Coord);
    // Released before the stage is rebuilt, so the rebuild no longer has a selected prop.
    Stage.SelectInfo.reset();
    Stage.Remake();
    SetExistField(tempInfo->Coord, HeightOf(*tempInfo), nullptr);
    // Needs the rebuilt props, since the spots cats use sit on the furniture; the walking ground
    // follows for the same reason.
    T_Units.SetInteractionPoints();
    RefreshNavMesh();
    CancelReadyBuild();
    return true;
}

// Writes the working copy back to the saved record. On the same plane the record is edited in
// place; a change of wall takes it out of the old wall's list and adds a clone of targetInfo to
// the new one's.
bool Tower_Manager::Apply_ArrangementTarget(const std::shared_ptr<ObjectInfo>& dataInfo) {
    if (!targetInfo || !dataInfo || !Stage.CanArrangement(*targetInfo)) return false;
    const bool sideChanged = IsWallPlane(targetInfo->Coord) && dataInfo->Coord != targetInfo->Coord;
    const GridCoord oldPlane = dataInfo->Coord;
    // Removed while it still carries its old cell and rotation, before the lines below overwrite
    // them.
    if (sideChanged) UserData.RemoveObjectInfo(dataInfo);
    dataInfo->RoundPos = targetInfo->RoundPos;
    dataInfo->Rotation = targetInfo->Rotation;
    dataInfo->ResetRangePos();
    if (sideChanged) UserData.AddObjectInfo(targetInfo->Clone());
    Stage.SelectInfo.reset();
    SetExistField(targetInfo->Coord, HeightOf(*targetInfo), nullptr);
    // After a change of wall the old wall is rebuilt too, so the prop does not remain there. An
    // edit in place goes through neither RemoveObjectInfo nor AddObjectInfo, so it is saved here.
    if (sideChanged)
        Props.Remake(oldPlane);
    else
        DataManager::Instance().SaveArrageData(targetInfo->Coord);
    Props.Remake(targetInfo->Coord);
    T_Units.SetInteractionPoints();
    Stage.Remake();
    RefreshNavMesh();
    CancelReadyBuild();
    return true;
}

// Puts the object back as the saved record describes it, which is possible because moving never
// touched that record.
void Tower_Manager::Cancel_ArrangementTarget(const std::shared_ptr<ObjectInfo>& dataInfo) {
    if (!dataInfo) return;
    // TargetMoveMode left the prop's own cells out of the taken ones, so they are added again,
    // skipping those already listed. When the grid shows the other wall, ExistSlots describes that
    // wall and must not receive them.
    if (Stage.GetGridState().gridCoord == dataInfo->Coord)
        for (Vector2Int cell : dataInfo->ArrangementRange())
            if (std::find(ExistSlots.begin(), ExistSlots.end(), cell) == ExistSlots.end())
                ExistSlots.push_back(cell);
    if (GameObject* object = targetTrans.TryGet()) {
        // Change_WallSide may have hung the object under the other wall's root, so the parent is
        // restored before the local position, which is relative to it.
        object->SetParent(GetPropRoot(dataInfo->Coord), false);
        object->SetLocalPosition(
            Stage.GamePosition(dataInfo->Coord, dataInfo->RoundPos.x, dataInfo->RoundPos.y, 0, 1));
        // Undoes any turn made during the move.
        TowerUserDataExtention::UpdateLocalScale(*dataInfo, object, nullptr);
    }
    Stage.Remake();
    CancelReadyBuild();
}

// Storing a prop means dropping its saved record; rebuilding the plane from the remaining records
// then takes it out of the room.
void Tower_Manager::StoreTarget(const std::shared_ptr<ObjectInfo>& dataInfo) {
    if (!dataInfo) return;
    UserData.RemoveObjectInfo(dataInfo);
    Props.Remake(dataInfo->Coord);
    T_Units.SetInteractionPoints();
    Stage.Remake();
    RefreshNavMesh();
    CancelReadyBuild();
}

// Nothing is removed until the popup runs the callback.
void Tower_Manager::AskStoreAll() {
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Localization::Get("msg_towerpropKeepAll"),
                                              [this] { StoreAllObject(); });
}

// Empties the shown floor only. The planes returned by the removal are rebuilt, and then the
// interior parts that were set back to their defaults.
void Tower_Manager::StoreAllObject() {
    for (GridCoord plane : UserData.RemoveAllObjectInfo(CurrentLayer))
        Props.Remake(plane);
    Stage.Remake();
    const std::vector<PropType> reset = UserData.SetDefaultInteriorData(CurrentLayer);
    for (PropType type : reset)
        Stage.MakeStruct(type == PropType::Background  ? BackgroundPart
                         : type == PropType::Wallpaper ? WallPart
                                                       : FloorPart);
    T_Units.SetInteractionPoints();
    RefreshNavMesh();
    CancelReadyBuild();
}

// Switches the scene between normal use and arranging. While arranging, the cats are hidden and
// the placed props' colliders are off.
void Tower_Manager::SetArrangementMode(bool setModeOn, bool moveMode) {
    Control.SetArrangementMode(setModeOn);
    Control.SetMoveMode(moveMode);
    T_Units.HideCats(setModeOn);
    Props.FloorObjectColliderActive(!setModeOn);
    Props.WallObjectColliderActive(!setModeOn);
    if (UI_Tower* hud = UI_Tower::Instance()) hud->MainUIOff(setModeOn, setModeOn);
    if (!setModeOn) {
        // Gives a moved prop its own material back. Without a target the call does nothing.
        CheckArrangePropColor(OwnLook, targetTrans.TryGet(), nullptr);
        return;
    }
    if (!moveMode) return;
    if (GameObject* object = targetTrans.TryGet()) {
        // The lines above turned off the colliders of placed props, this one's included, so the
        // moved prop gets its own back. Colliders on objects tagged as walking ground sources are
        // left as they are.
        for (BoxCollider* collider : object->GetComponentsInChildren<BoxCollider>(true))
            if (!collider->gameObject().GetComponent<NavMeshSourceTag>()) collider->SetEnabled(true);
        CheckArrangePropColor(FirstLook, object, targetInfo.get());
    }
}

// FirstLook puts on the arranging material and then tints it, Retint only changes the tint, and
// OwnLook restores the prop's materials. Without a record the tint is left alone, as there is no
// position to judge.
void Tower_Manager::CheckArrangePropColor(int modeIndex, GameObject* trans, const ObjectInfo* objInfo) {
    Tower_PropsInfo* props = trans ? trans->GetComponent<Tower_PropsInfo>() : nullptr;
    if (!props) return;
    if (modeIndex > Retint) {
        props->InitMaterial();
        return;
    }
    if (modeIndex == FirstLook) props->SetMaterial(Select_Prop_Mat);
    if (!objInfo) return;
    // The tint tells the player whether the prop could be confirmed here, by the same test that
    // ArrangementTemp and Apply_ArrangementTarget make.
    props->_changeColor(Stage.CanArrangement(*objInfo) ? DB->EnableArrange : DB->DisableArrange);
}

// Compares addresses and not contents, so only the records held as tempInfo and targetInfo are
// recognised. A clone, such as the probe in FindEnablePos, counts as None.
TowerObjInfo_Type Tower_Manager::GetObjectType(const ObjectInfo* objectInfo) const {
    if (objectInfo && objectInfo == tempInfo.get()) return TowerObjInfo_Type::Temp_Add;
    if (objectInfo && objectInfo == targetInfo.get()) return TowerObjInfo_Type::Arrange_Obj;
    return TowerObjInfo_Type::None;
}

// Keeps at least one floor cell free: with 10 free cells a prop taking 9 passes and one taking 10
// does not. Planes other than the floor and the walls are not limited.
bool Tower_Manager::CompareFloorCount(const ObjectInfo* objectInfo) {
    if (!objectInfo) return true;
    if (!IsWallPlane(objectInfo->Coord) && objectInfo->Coord != GridCoord::Floor) return true;
    int free = int(Stage.ValidFloorCell().size());
    // A moved prop gives up the cells it stands on, so they count as free: 6 free cells and a prop
    // of 4 make 10.
    if (GetObjectType(objectInfo) == TowerObjInfo_Type::Arrange_Obj) free += objectInfo->FloorCount();
    return objectInfo->FloorCount() < free;
}

// The menu of a new prop: cancel, turn, confirm. On a wall the turn action is empty, since there
// the rotation follows from the wall and changes with Change_WallSide.
void Tower_Manager::ShowNewPropMenu(Vec3 worldPos, bool onWall) {
    UI_Tower* hud = UI_Tower::Instance();
    if (!hud) return;
    hud->SetPropName(tempInfo->AssetIndex);
    hud->SetSubMenuIcon(1, "icon_rotate");
    hud->SetSubMenuIcon(2, "icon_complete_b");
    hud->ShowSubMenuOn(
        worldPos, [this] { CancelReadyBuild(); },
        onWall ? UI_Tower::Action{} : UI_Tower::Action([this] { ChangeRotation(true); }),
        [this] { return ArrangementTemp(); }, UI_Tower::Action{});
}

// The menu of a placed prop that has been chosen but not yet moved: cancel, start moving, store.
// The actions read originInfo when they are pressed, not when the menu opens.
void Tower_Manager::ShowSelectedPropMenu(Vec3 worldPos) {
    UI_Tower* hud = UI_Tower::Instance();
    if (!hud) return;
    hud->SetSubMenuIcon(1, "icon_move");
    hud->SetSubMenuIcon(2, "icon_storage_in");
    hud->SetSubMenuIcon(3, "icon_storage_all");
    hud->ShowSubMenuOn(
        worldPos,
        [this] {
            if (UI_Tower* menu = UI_Tower::Instance()) menu->MainUIOff(false, false);
            CancelReadyBuild();
        },
        [this] { TargetMoveMode(); },
        [this] {
            StoreTarget(originInfo);
            return true;
        },
        UI_Tower::Action{});
}

// The menu during a move. Unlike the menu of a new prop, cancelling returns the object to
// originInfo and confirming writes the new place into it.
void Tower_Manager::ShowMovingPropMenu(Vec3 worldPos, bool onWall) {
    UI_Tower* hud = UI_Tower::Instance();
    if (!hud) return;
    hud->SetSubMenuIcon(1, "icon_rotate");
    hud->SetSubMenuIcon(2, "icon_complete_b");
    hud->ShowSubMenuOn(
        worldPos, [this] { Cancel_ArrangementTarget(originInfo); },
        onWall ? UI_Tower::Action{} : UI_Tower::Action([this] { ChangeRotation(false); }),
        [this] { return Apply_ArrangementTarget(originInfo); }, UI_Tower::Action{});
}

} // namespace mb
