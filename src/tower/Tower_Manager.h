#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_TowerInfo.h"
#include "foundation/sheets/Entity_TowerProp.h"
#include "tower/TowerNavigation.h"
#include "tower/TowerTypes.h"
#include "tower/Tower_Control.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_Props.h"
#include "tower/Tower_Stage.h"
#include "tower/Tower_Units.h"
#include "tower/Tower_UserData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mb {

class AudioClip;
class AudioSource;
class BoxCollider;
class Material;
class SpriteRenderer;
class Tower_DB;
class Tower_GridRect;

// The one manager of the "cattower" scene: it makes and drives the tower's modules (furniture,
// room and grid, cats, input and camera), holds the floor shown, runs the arranging of furniture
// (placing a new prop from storage, choosing, moving, turning and storing a placed one), switches
// floors, buys floors, larger rooms and more beds, moves cats in and out, bakes the cats' walking
// ground and plays the tower's music and meows.
class Tower_Manager : public Component {
public:
    static Tower_Manager* Instance();

    // Set in the scene.
    Ref<Tower_DB> DB;
    Ref<GameObject> StructRoot, TileRoot, TileSide_Root, OutBound_Root;
    Ref<GameObject> BG_FurnitureRoot, CP_FurnitureRoot, LW_FurnitureRoot, RW_FurnitureRoot;
    // The picture far behind the room, the camera's child "Background"; the background props tile it.
    Ref<SpriteRenderer> MainCam_Bg;
    static constexpr const char* BackgroundName = "Background";
    Ref<AudioSource> MyAudio, bgm;
    // The template of one grid cell.
    std::string GridTemplete = "TowerTheme/grid_tile";
    MB_FIELDS(Tower_Manager, MB_FIELD(DB), MB_FIELD(StructRoot), MB_FIELD(TileRoot), MB_FIELD(TileSide_Root),
              MB_FIELD(OutBound_Root), MB_FIELD(BG_FurnitureRoot), MB_FIELD(CP_FurnitureRoot),
              MB_FIELD(LW_FurnitureRoot), MB_FIELD(RW_FurnitureRoot), MB_FIELD(MyAudio), MB_FIELD(bgm),
              MB_FIELD(GridTemplete))

    Tower_UserData UserData;
    Tower_Props Props;
    Tower_Stage Stage;
    Tower_Control Control;
    Tower_Units T_Units;
    int CurrentLayer = 1;
    // The look a prop wears while it is placed or moved.
    std::shared_ptr<Material> Select_Prop_Mat;
    // The cats' wet look, copied for each cat that first needs it.
    std::shared_ptr<Material> InsideWater_Mat;

    // The grid cells of the shown plane, their tap boxes, and the outline of the other wall.
    std::vector<std::vector<Ref<Tower_GridRect>>> Grids, SideGrids;
    std::vector<std::vector<Ref<BoxCollider>>> GridsCollider;
    // The cells already taken on the plane being arranged.
    std::vector<Vector2Int> ExistSlots;
    std::vector<Vector2Int> CheckSlots;

    // --- Floors, expansion and cats
    void RefreshNavMesh();
    // The shown floor's record, or a fresh one of floor 1 when it has none.
    std::shared_ptr<LayerData> CurrentLayerUserData() const;
    bool ChangeLayer(int floor);
    bool Append_Layer(int layer);
    bool Append_Cell(int layer);
    bool Append_CatCount(int layer);
    int In_CatCount(int layer) const;
    bool In_CatTower(int layer, int unitIndex);
    bool Out_CatTower(int unitIndex);
    void Play_CatMeow(int index);
    // The cats a floor may hold.
    static int CatCapacity(int levelCatCount);

    // --- Arranging
    void ReadyArrangementProp(const Entity_TowerProp::Param* asset);
    void ReadyArrangementProp(int assetIndex);
    void ReadyArrangementProp(GridCoord gridCoord, const Entity_TowerProp::Param* asset);
    void SetTargetTrans(GridCoord gridCoord, Vector2Int roundPos);
    void RefreshTempTrans(Vector2Int roundPos);
    void RefreshTargetTrans(Vector2Int roundPos);
    void Change_WallSide(bool moveMode);
    GridCoord TargetCoord(bool moveMode) const;
    bool EqualTrans(bool moveMode, const GameObject* trans) const;
    bool IsSelectObject() const;
    void CancelReadyBuild();
    bool ArrangementTemp();
    void TargetMoveMode();
    bool Apply_ArrangementTarget(const std::shared_ptr<ObjectInfo>& dataInfo);
    void Cancel_ArrangementTarget(const std::shared_ptr<ObjectInfo>& dataInfo);
    void StoreTarget(const std::shared_ptr<ObjectInfo>& dataInfo);
    void ChangeRotation(bool isTemp);
    void AskStoreAll();
    void StoreAllObject();

    void SetExistField(GridCoord coord, int objectHeight, const ObjectInfo* ignoreInfo);
    Vector2Int FindEnablePos(GridCoord coord, const ObjectInfo& objectInfo);
    bool CompareFloorCount(const ObjectInfo* objectInfo);
    TowerObjInfo_Type GetObjectType(const ObjectInfo* objectInfo) const;
    void CheckArrangePropColor(int modeIndex, GameObject* trans, const ObjectInfo* objInfo);
    void SetArrangementMode(bool setModeOn, bool moveMode);

    GameObject* LoadProp(const Entity_TowerProp::Param* asset, GridCoord gridCoord);
    GameObject* LoadProp_Direct(const Entity_TowerProp::Param* asset, GameObject* parent);
    GameObject* GetPropRoot(GridCoord gridCoord) const;
    void SetBackground(const Entity_TowerProp::Param* asset);
    // Sizes the background to the camera's view and its pattern's repeat to the screen.
    void FitBackground();

    // What is being arranged, for the HUD, the driver and tests.
    const std::shared_ptr<ObjectInfo>& TempInfo() const { return tempInfo; }
    const std::shared_ptr<ObjectInfo>& TargetInfo() const { return targetInfo; }
    const std::shared_ptr<ObjectInfo>& OriginInfo() const { return originInfo; }
    GameObject* TempTrans() const { return tempTrans.TryGet(); }
    GameObject* TargetTrans() const { return targetTrans.TryGet(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetTitleZoomLimit();
    void ShowNewPropMenu(Vec3 worldPos, bool onWall);
    void ShowSelectedPropMenu(Vec3 worldPos);
    void ShowMovingPropMenu(Vec3 worldPos, bool onWall);
    void RefreshCats();
    const Entity_TowerInfo::Param* ExpansionRow(int type, int layer) const;
    bool Pay(int costType, int costValue) const;

    std::shared_ptr<ObjectInfo> tempInfo, targetInfo, originInfo;
    Ref<GameObject> tempTrans, targetTrans;
    // Props whose template could be found, by index.
    std::map<int, std::string> dicProps;
    TowerNavigation navigation_;
    // The view the background was last fitted to.
    Vec2 backgroundFit_{0};
    static inline Tower_Manager* s_instance = nullptr;
};

} // namespace mb
