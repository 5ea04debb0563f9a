#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Fish.h"
#include "foundation/sheets/Entity_Furniture.h"
#include "state/records/FurnitureData.h"
#include "state/records/RoomData.h"

#include <memory>
#include <string>
#include <vector>

namespace mb {

class SpawnTower;

class InputField;
class ParticleSystem;
class TextureWidget;
class RoomView;
class SampleMotion;
class Label;
class Sprite;
class UI_Stage;
class UIWrapContent;
class UI_Tabs;
class Unit;
struct UnitData;

// The screen of one cat or kitten: its name (the player may type one), breed, hearts and skill,
// and three tabs: its wardrobe's four slots, feeding it fish, and furnishing its little room.
// Arrows step to the next or previous animal of the same kind. A kitten has the room tab alone.
class UI_UnitInfo : public Component {
public:
    // Tab widths by the number of tabs shown.
    static constexpr int TabSize[] = {0, 702, 354, 238, 180};
    enum Tab { EquipTab = 0, FeedTab = 1, RoomTab = 2 };
    static constexpr const char* LockIcon = "icon_lock";
    static constexpr const char* UnlockIcon = "icon_unlock";

    // Panels by tab, the name and breed, the hearts and skills, the message and its shortcut.
    Ref<GameObject> set_equip, set_feed, set_room, set_info, set_heart, set_msg, set_item, bt_side,
        tower_info;
    Ref<GameObject> equip_icons, icon_slot_og;
    Ref<InputField> input_name;
    Ref<Label> lb_name, lb_type;
    Ref<Sprite> spr_heartBar;
    Ref<Label> lb_heart;
    Ref<GameObject> obj_heartEnd, skill_row, icon_skill_og;
    Ref<UI_Tabs> tabs, tabs_sub;
    Ref<Label> lb_msg, lb_itemCount;
    Ref<GameObject> bt_shortcut;
    Ref<Label> lb_shortcut;
    // Feeding: the fish list, its row template and the cover over it while a fish is eaten.
    Ref<UIWrapContent> wrapContent_fish;
    Ref<GameObject> item_fish, cover_fish;
    // The fish that flies from its button into the cat's mouth: its picture, cut away bite by bite,
    // and the crumbs of each bite; the hearts over the cat as it eats.
    Ref<GameObject> fishObj;
    Ref<TextureWidget> fishMesh;
    Ref<ParticleSystem> pt_fishBite, pt_txt_feed;
    // The room: its list of stock, the row template, the selection's menu and its lock button.
    Ref<UIWrapContent> wrapContent_room;
    Ref<GameObject> item_room, set_selectMenu;
    Ref<Sprite> spr_lock;
    Ref<Label> lb_select;
    // In the tower the cat stands before the extra camera instead, seen through this view.
    Ref<GameObject> set_focusView;
    // The forest's own buttons: swapping jobs, and how hearts grow.
    Ref<GameObject> bt_units, bt_heartInfo;
    // In the tower, where the cat lives there.
    Ref<Label> lb_towerFloor;
    MB_FIELDS(UI_UnitInfo, MB_FIELD(set_equip), MB_FIELD(set_feed), MB_FIELD(set_room), MB_FIELD(set_info),
              MB_FIELD(set_heart), MB_FIELD(set_msg), MB_FIELD(set_item), MB_FIELD(bt_side),
              MB_FIELD(tower_info), MB_FIELD(equip_icons), MB_FIELD(icon_slot_og), MB_FIELD(input_name),
              MB_FIELD(lb_name), MB_FIELD(lb_type), MB_FIELD(spr_heartBar), MB_FIELD(lb_heart),
              MB_FIELD(obj_heartEnd), MB_FIELD(skill_row), MB_FIELD(icon_skill_og), MB_FIELD(tabs),
              MB_FIELD(tabs_sub), MB_FIELD(lb_msg), MB_FIELD(lb_itemCount), MB_FIELD(bt_shortcut),
              MB_FIELD(lb_shortcut), MB_FIELD(wrapContent_fish), MB_FIELD(item_fish), MB_FIELD(cover_fish),
              MB_FIELD(fishObj), MB_FIELD(fishMesh), MB_FIELD(pt_fishBite), MB_FIELD(pt_txt_feed),
              MB_FIELD(wrapContent_room), MB_FIELD(item_room), MB_FIELD(set_selectMenu), MB_FIELD(spr_lock),
              MB_FIELD(lb_select), MB_FIELD(set_focusView), MB_FIELD(bt_units), MB_FIELD(bt_heartInfo),
              MB_FIELD(lb_towerFloor))

    std::shared_ptr<Unit> targetUnit;
    bool isKitty = false;
    int slotIndex = 0;
    int subIndex = 0;
    bool needSave = false;
    bool editRoomMode = false;
    bool skipEditRoot = false;
    // The room's first view after the screen opens is taken at once, later ones glide.
    bool zoomAtOnce = false;
    // The selected piece of the room: its id (its place in the room's list), -1 for none.
    int selectFurniture = -1;
    int selectFurnitureType = 0;

    // One kind of fish owned.
    struct MyFish {
        int id = 0;
        int feedType = 0;
        int heartValue = 0;
        int count = 0;
        int type = 0;
    };
    std::vector<MyFish> fishes;
    int nowFishId = -1;
    RoutineHandle coFeed, coShowFish, coRoomEdit, randomAnimPlayCoroutine;

    void SetUnit(std::shared_ptr<Unit> unit);
    std::shared_ptr<Unit> GetUnit() const { return targetUnit; }
    void OnStartUI();
    void OnCloseUI();
    // Shows the cat in its room, or in the tower before the extra camera (on), or stops showing it.
    void FocusOn(bool on);
    void OnCloseButton();
    void ShowUI();
    void OnTab();
    void OnTabSub();
    void NextUnit() { ChangeUnit(true); }
    void PrevUnit() { ChangeUnit(false); }
    void ChangeUnit(bool dirRight);
    void ChangeTowerCat(SpawnTower& tower, bool dirRight);
    // The message's shortcut: to the fishing pier or the claw crane.
    void OnShortcut();
    void UIOn_Units();
    void UIOn_HeartInfo();
    void UIOn_ChangeSelectCat();
    void UIOn_Equip();
    void UIOn_SkillInfo();
    void OnChange_InputField();
    // The name input's submit ("SetName" in the template).
    void SubmitName();
    void SaveUnitData();
    void ShowName();
    void ShowTypeName();
    void ShowHeart();
    void ShowSkill();
    void ShowEquipIcon();
    void ShowTowerInfo();
    void SetTabSize();

    // Feeding.
    bool MakeFishList();
    void SetFishData(GameObject& row, int wrapIndex, int realIndex);
    void Feed();
    void AddFeedMissionValue();

    // The room.
    std::vector<std::shared_ptr<FurnitureData>>& GetFurnitureList(int slot);
    bool SetMaxFurniture(bool forceActive);
    void SetFurnitureData(GameObject& row, int wrapIndex, int realIndex);
    void PutFurniture();
    void PutFurniture_FromIndex(int fIndex);
    void PutFurniture_FromPopup(int index);
    void DeleteFloor(bool save);
    void DeleteWall(bool save);
    void DeleteFurniture();
    void AskDeleteAllFurniture();
    void DeleteAllFurniture();
    void CheckSlotType(int slotType);
    void SetSelectFurniture(int id);
    void ShowFurnitureList() { SetSelectFurniture(-1); }
    void ShowSelectMark(bool on);
    void RotateFurniture();
    void ChangeLockFurniture();
    void RefreshLockIcon();
    void NextFurniture() { ChangeFurniture(true); }
    void PrevFurniture() { ChangeFurniture(false); }
    void ChangeFurniture(bool dirRight);
    void UIOn_FurnitureList();
    void SetEditRoot() { skipEditRoot = false; }
    // Dragging a piece in the room: moved by a canvas delta within its band unless locked, and where
    // it stops kept for saving.
    void MovePiece(int id, Vec2 delta);
    void DropPiece(int id);
    // The chosen piece to the nearest point its type may stand at (a room point); after a
    // free-standing piece moves, the table-top pieces are laid again on what they stand on.
    void CaculateFurniturePos(Vec3 selectPos);

protected:
    void Awake() override;

private:
    UnitData* Data() const;
    void PrepareFeedList();
    void PrepareRoomList();
    bool HasKeepEntry() const;
    void ShowFeedTab(bool& message, bool& shortcut);
    void GuideToTab(UI_Stage& hud);
    void ShowRoomTab(bool& message, bool& shortcut);
    void ShowMessage(bool on, const std::string& key, const std::string& shortcutKey, bool shortcut);
    void CountRoomMission();
    void ShowRoom();
    void AttachPieceDrags();
    RoomData* Piece(int id) const;
    void StopFeeding();
    // The screen cat's random motions, started afresh on its body of the shown kind.
    void StartRandomMotions();
    static Routine FeedCoroutine(Ref<UI_UnitInfo> self, const Entity_Fish::Param* fish, bool skillLevelUp,
                                 bool usedUp);
    // The fish's flight from its button to the mouth of the screen cat, its eating and what follows.
    static Routine ShowFish(Ref<UI_UnitInfo> self, const Entity_Fish::Param* fish, bool skillLevelUp);
    static Routine FlyFish(Ref<UI_UnitInfo> self, Ref<GameObject> mouth);
    static Routine EatFish(Ref<UI_UnitInfo> self, float size);
    // The fish's picture with the share `bitten` eaten from its head.
    void CutFish(float bitten);
    void HideFish();
    void StopShowFish();
    void FeedHeartFish(const Entity_Fish::Param& fish, int listIndex);
    int FirstSkillGrade() const;
    void FeedSkillFish(const Entity_Fish::Param& fish, int listIndex);

    std::vector<Ref<GameObject>> fishRows, roomRows;
    int shortcutTarget = -1;
    // Where the tapped fish's button stood, in canvas units: where its fish sets off from.
    Vec3 feedFrom_{0};
    // A skill fish holds the input lock from its flight to the end of the level-up.
    bool feedLocked_ = false;
};

} // namespace mb
