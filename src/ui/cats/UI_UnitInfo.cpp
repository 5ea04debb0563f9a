/*
 * Drives the detail screen of one animal, from being opened with a unit to being closed again.
 * UIOn_UnitInfo hands the unit to SetUnit, which also fixes the kind, and OnStartUI then resets
 * the per-animal state and redraws. The arrows take the same path through ChangeUnit, so SetUnit
 * has to come before OnStartUI. Tab presses set slotIndex or subIndex and go to ShowUI, which
 * picks the panels, the camera distance and whether the room can be edited. Room changes wait
 * behind needSave until SaveUnitData, called on closing, on stepping to another animal and on
 * naming.
 */
#include "ui/cats/UI_UnitInfo.h"

#include "cats/RandomAnimationPlay.h"
#include "cats/SampleBodies.h"
#include "cats/SampleMotion.h"
#include "cats/UnitFactory.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CameraView.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "flow/ExtraCam.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "tower/SpawnTower.h"
#include "tower/UI_Tower.h"
#include "ui/cats/CatNames.h"
#include "ui/cats/CatSkillIcons.h"
#include "ui/cats/CatTabs.h"
#include "ui/cats/EquipIcons.h"
#include "ui/cats/RoomView.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// Binds handler names to methods. "SetName" is the odd one: it leads to SubmitName. The slot,
// skill and text-change handlers are missing here because code attaches them, in Awake and
// ShowSkill.
const RegisterComponent<UI_UnitInfo>
    registration("UI_UnitInfo", {{"OnStartUI", &UI_UnitInfo::OnStartUI},
                                 {"OnCloseUI", &UI_UnitInfo::OnCloseUI},
                                 {"OnCloseButton", &UI_UnitInfo::OnCloseButton},
                                 {"OnTab", &UI_UnitInfo::OnTab},
                                 {"OnTabSub", &UI_UnitInfo::OnTabSub},
                                 {"NextUnit", &UI_UnitInfo::NextUnit},
                                 {"PrevUnit", &UI_UnitInfo::PrevUnit},
                                 {"UIOn_Units", &UI_UnitInfo::UIOn_Units},
                                 {"UIOn_HeartInfo", &UI_UnitInfo::UIOn_HeartInfo},
                                 {"UIOn_ChangeSelectCat", &UI_UnitInfo::UIOn_ChangeSelectCat},
                                 {"SetName", &UI_UnitInfo::SubmitName},
                                 {"RotateFurniture", &UI_UnitInfo::RotateFurniture},
                                 {"ChangeLockFurniture", &UI_UnitInfo::ChangeLockFurniture},
                                 {"DeleteFurniture", &UI_UnitInfo::DeleteFurniture},
                                 {"AskDeleteAllFurniture", &UI_UnitInfo::AskDeleteAllFurniture},
                                 {"ShowFurnitureList", &UI_UnitInfo::ShowFurnitureList},
                                 {"NextFurniture", &UI_UnitInfo::NextFurniture},
                                 {"PrevFurniture", &UI_UnitInfo::PrevFurniture},
                                 {"UIOn_FurnitureList", &UI_UnitInfo::UIOn_FurnitureList},
                                 {"OnShortcut", &UI_UnitInfo::OnShortcut}});

// Four slot icons are built for both kinds; a kitten uses the first three, spaced wider (180
// against 154).
constexpr int SlotCount = 4, KittySlots = 3;
constexpr float CatSlotSpan = 154, KittySlotSpan = 180;
// Tabs of the detail screen overlap by 6 units and reach 2 units past their face.
constexpr int TabOverlap = 6, TabHitExtra = 2, TabLabelInset = 18;
constexpr int NameSize = 38, HintSize = 28;
constexpr int TitleY = 650;
// The bar grows 50 units per heart level, and its end piece and label are placed from 80% of that
// width.
constexpr float HeartWidth = 50, HeartHeight = 48, HeartEndShare = 0.8f, HeartLabelY = -44;
constexpr float HeartLabelGap = 10, MaxLabelGap = -30;
// Up to level 9 the label counts progress; from level 10 it reads "MAX" and the end piece is
// hidden.
constexpr int MaxCountedHeartLevel = 9;
constexpr int TypeChangeItem = 1;
constexpr char LineFeed = '\n';
constexpr const char* TowerFloorKey = "towerInfo_floor";
constexpr const char* OutsideKey = "towerInfo_outside";

// The animals the arrows step through: the stage's cats, or its kittens.
std::vector<std::shared_ptr<Unit>> SameKind(bool kittens) {
    // Returns a list of its own, empty when there is no factory, so ChangeUnit has to test for
    // empty before it takes a remainder by the count.
    UnitFactory* factory = UnitFactory::Current();
    if (!factory) return {};
    return kittens ? factory->kitties : factory->units;
}

} // namespace

// The callback holds its own share of the unit, which keeps it alive until the screen takes it
// over. A screen object without the UI_UnitInfo component is left as it is.
void UI_Control::UIOn_UnitInfo(std::shared_ptr<Unit> _targetUnit) {
    Open(
        eGUISetID::UnitInfo,
        [_targetUnit](GameObject& screen) {
            if (auto* info = screen.GetComponent<UI_UnitInfo>()) info->SetUnit(_targetUnit);
        },
        true);
}

// Null covers both no unit and a unit without a record, so one test by the caller is enough, and a
// non-null result also proves targetUnit is set. The record belongs to the unit: fetch it afresh
// after SetUnit instead of keeping the pointer.
UnitData* UI_UnitInfo::Data() const {
    return targetUnit && targetUnit->_data ? targetUnit->_data.get() : nullptr;
}

void UI_UnitInfo::Awake() {
    // The handlers below hold this Ref and look the screen up when they run, doing nothing if it
    // can't be found, instead of relying on a raw this.
    Ref<UI_UnitInfo> self = this;
    if (GameObject* holder = equip_icons.TryGet())
        if (GameObject* model = icon_slot_og.TryGet()) {
            // The template is switched off before it is copied, so a copy is switched on at the
            // end, once its name, place and id are set.
            model->SetActive(false);
            for (int i = 0; i < SlotCount; ++i) {
                GameObject* icon = GameObject::Instantiate(*model, holder);
                icon->SetName("slot" + std::to_string(i));
                icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX(SlotCount, i, CatSlotSpan));
                // This id is the slot number that UIOn_Equip reads back from the pressed button.
                icon->AddComponent<ButtonHelper>()->id = i;
                icon->SetActive(true);
                if (Button* button = icon->GetComponent<Button>())
                    button->onClick.Add([self] {
                        if (UI_UnitInfo* screen = self.TryGet()) screen->UIOn_Equip();
                    });
            }
        }
    if (InputField* input = input_name.TryGet()) {
        input->placeholder = Localization::Get("input_newName");
        // Runs on text changes, but OnChange_InputField submits just those that contain a line
        // feed.
        input->onChange.Add([self](const std::string&) {
            if (UI_UnitInfo* screen = self.TryGet()) screen->OnChange_InputField();
        });
        input->onSubmit.Add([self](const std::string&) {
            if (UI_UnitInfo* screen = self.TryGet()) screen->SubmitName();
        });
    }
    // The fish and room rows are made by their tabs' own parts.
    PrepareFeedList();
    PrepareRoomList();
}

// Change the unit through here: isKitty is worked out once and then decides which list is saved,
// which body moves and which tabs appear. A null unit counts as a cat. Nothing is redrawn until
// OnStartUI.
void UI_UnitInfo::SetUnit(std::shared_ptr<Unit> unit) {
    targetUnit = std::move(unit);
    isKitty = targetUnit && targetUnit->IsKitty();
}

// Also runs when the arrows change the animal, so whatever belongs to the previous one is reset
// here. slotIndex is left alone, which keeps the open tab. needSave is dropped without saving, so
// pending changes must be saved before this call, as ChangeUnit does.
void UI_UnitInfo::OnStartUI() {
    StartRandomMotions();
    needSave = false;
    // A selection belongs to the room it was made in.
    selectFurniture = -1;
    selectFurnitureType = 0;
    const auto& saved = isKitty ? DataManager::Instance().mGameData.ltKittyData
                                : DataManager::Instance().mGameData.ltUnitData;
    // With a single saved animal there is nothing to step to: (0 + 1) % 1 is 0 again.
    Show(bt_side, saved.size() > 1);
    // Jobs and hearts are the forest's: the tower's cats neither work nor earn hearts there.
    const bool tower = SceneFlow::IsTowerScene();
    Show(bt_units, !tower && !isKitty);
    Show(bt_heartInfo, !tower);
    if (tower) ShowTowerInfo();
    // The animal stands in its room, idle, its eyes open, its head free to follow the finger.
    FocusOn(true);
    // Must be set before ShowUI, which passes it to the room's camera and clears it.
    zoomAtOnce = true;
    if (SampleMotion* motion = SampleBodies::ScreenMotion(isKitty)) {
        motion->SetAnimOption(SampleMotion::AnimOption::None);
        motion->EyeControl(0);
    }
    ShowName();
    ShowTypeName();
    ShowHeart();
    ShowUI();
    ShowSkill();
}

// A missing record is treated as floor 0, which gives the outside text.
void UI_UnitInfo::ShowTowerInfo() {
    const UnitData* data = Data();
    const int floor = data ? data->_catTowerFloor : 0;
    SetText(lb_towerFloor,
            floor > 0 ? Localization::Format(TowerFloorKey, floor) : Localization::Get(OutsideKey));
}

void UI_UnitInfo::FocusOn(bool on) {
    UI_Tower* tower = UI_Tower::Instance();
    ExtraCam* extra = ExtraCam::Instance();
    GameObject* view = set_focusView.TryGet();
    CameraView* box = view ? view->GetComponent<CameraView>() : nullptr;
    RoomView* room = RoomView::Current();
    // The tower's view needs the tower, the extra camera and the view box together; if one is
    // missing, the stage's HUD does the focusing. The tower branch returns early so that both
    // never run for one call.
    if (tower && extra && box) {
        if (room) room->ShowRoomOff();
        tower->FocusOn(on);
        box->camera = Ref<Camera>(extra->GetCamera());
        view->SetActive(on);
        return;
    }
    if (UI_Stage* hud = UI_Stage::Instance()) hud->FocusOn(on, targetUnit);
}

void UI_UnitInfo::StartRandomMotions() {
    // Stopping the earlier routine first keeps a step to another animal from leaving two routines
    // moving the bodies.
    StopCoroutine(randomAnimPlayCoroutine);
    auto* random = gameObject().GetComponent<RandomAnimationPlay>();
    if (!random || !SampleBodies::Exists()) return;
    randomAnimPlayCoroutine = StartCoroutine(
        RandomAnimationPlay::PlayRandomAnim(random, SampleBodies::Instance().GetSampleBody(isKitty)),
        "UI_UnitInfo.RandomMotions");
}

// The routines are stopped before the view and the body are put back, so they can't go on changing
// them afterwards. Saving relies on isKitty still describing the animal just shown.
void UI_UnitInfo::OnCloseUI() {
    StopCoroutine(randomAnimPlayCoroutine);
    StopFeeding();
    StopCoroutine(coRoomEdit);
    editRoomMode = false;
    FocusOn(false);
    if (needSave) SaveUnitData();
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    selectFurniture = -1;
    selectFurnitureType = 0;
    if (SampleMotion* motion = SampleBodies::ScreenMotion(isKitty)) {
        motion->FeedStop();
        motion->EyeControl(0);
    }
}

void UI_UnitInfo::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::UnitInfo);
}

// Picks the save by the kind now shown, so call it before SetUnit can change isKitty. Clearing
// needSave spares OnCloseUI a second save.
void UI_UnitInfo::SaveUnitData() {
    if (isKitty)
        DataManager::Instance().SaveKittyData();
    else
        DataManager::Instance().SaveUnitData();
    needSave = false;
}

void UI_UnitInfo::OnTab() {
    if (UI_Tabs* bar = tabs.TryGet()) slotIndex = bar->tabIndex;
    ShowUI();
}

// The selection is cleared before the redraw, so the new sub-tab starts with no piece chosen.
void UI_UnitInfo::OnTabSub() {
    if (UI_Tabs* bar = tabs_sub.TryGet()) subIndex = bar->tabIndex;
    SetSelectFurniture(-1);
    ShowUI();
}

void UI_UnitInfo::SetTabSize() {
    UI_Tabs* bar = tabs.TryGet();
    if (!bar) return;
    // The widths fill the same span however many tabs there are: three of 238 with two overlaps of
    // 6 give 714 - 12 = 702, the width of one tab alone.
    const int shown = isKitty ? 1 : 3;
    const int w = TabSize[shown];
    // The mask has one bit per tab number; for a kitten it is 1 << 2 = 4, the room tab alone.
    const unsigned mask = isKitty ? 1u << unsigned(RoomTab) : CatTabs::First(3);
    CatTabs{w, w - TabOverlap, TabHitExtra, TabLabelInset}.Lay(bar->gameObject(), mask);
}

// Redraws everything that depends on the tab. Room editing is ended first and turned on again
// further down if the room tab is open, so leaving that tab needs no code of its own. slotIndex
// must reach its final value before the camera, the switch and the panels use it.
void UI_UnitInfo::ShowUI() {
    StopCoroutine(coRoomEdit);
    editRoomMode = false;
    if (SampleMotion* motion = SampleBodies::ScreenMotion(isKitty)) motion->TouchOff();
    const bool tower = SceneFlow::IsTowerScene();
    if (UI_Stage* hud = UI_Stage::Instance(); hud && !tower && !isKitty) GuideToTab(*hud);
    if (UI_Tabs* bar = tabs.TryGet()) bar->gameObject().SetActive(!tower);
    Show(tower_info, tower);
    if (!tower) SetTabSize();
    // The bar's index is moved along with slotIndex, because OnTab copies the bar's index back.
    if (isKitty && slotIndex != RoomTab) {
        slotIndex = RoomTab;
        if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(RoomTab);
    }
    // Comes after the kitten's rule and overrides it: in the tower the tab bar is hidden and the
    // wardrobe is shown.
    if (tower) slotIndex = EquipTab;
    // The cat is seen close up while it is dressed or fed, its whole room while the room is edited.
    if (RoomView* room = RoomView::Current()) room->SetCloseUp(slotIndex != RoomTab, zoomAtOnce);
    zoomAtOnce = false;
    // The feed and room tabs fill these in; the wardrobe leaves both false, so the message panel
    // is hidden.
    bool message = false, shortcut = false;
    switch (slotIndex) {
    case FeedTab:
        ShowFeedTab(message, shortcut);
        break;
    case RoomTab:
        ShowRoomTab(message, shortcut);
        break;
    default:
        ShowEquipIcon();
        break;
    }
    // The head follows the finger on the wardrobe and feeding tabs; on the room's tab the finger edits.
    if (SampleMotion* motion = SampleBodies::ScreenMotion(isKitty))
        motion->FollowPointer(slotIndex != RoomTab);
    // On the room's tab each piece takes its own presses and drags (RoomPieceDrag, AttachPieceDrags).
    if (slotIndex == RoomTab) editRoomMode = true;
    Show(set_equip, slotIndex == EquipTab);
    Show(set_feed, slotIndex == FeedTab);
    Show(set_room, slotIndex == RoomTab);
    Show(set_info, slotIndex != RoomTab);
    Show(set_heart, slotIndex != RoomTab && !isKitty);
    Show(set_msg, message);
    const int items = DataManager::Instance().GetConsumableItem(TypeChangeItem);
    Show(set_item, items >= 1 && !isKitty);
    if (items >= 1 && !isKitty) SetText(lb_itemCount, std::to_string(items));
}

void UI_UnitInfo::ShowMessage(bool on, const std::string& key, const std::string& shortcutKey,
                              bool shortcut) {
    // Hiding is left to ShowUI, which switches set_msg by the same flag, so the old text may stay
    // in the label. With a shortcut button the text moves up 40 units to make room.
    if (!on) return;
    SetText(lb_msg, Localization::Get(key));
    if (Label* msg = lb_msg.TryGet()) msg->gameObject().SetLocalPosition({0, shortcut ? 40.0f : 0.0f, 0});
    Show(bt_shortcut, shortcut);
    if (shortcut) SetText(lb_shortcut, Localization::Get(shortcutKey));
}

// An unnamed animal gets the naming prompt in the smaller size and a general room title.
// SubmitName calls this again, so the label and the title change together.
void UI_UnitInfo::ShowName() {
    UnitData* data = Data();
    const std::string name = data ? data->_name : std::string();
    if (Label* label = lb_name.TryGet()) {
        label->SetText(name.empty() ? Localization::Get("msg_naming") : name);
        label->fontSize = name.empty() ? HintSize : NameSize;
    }
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("ROOM",
                         name.empty() ? Localization::Get("miniRoom")
                                      : Localization::Format("title_miniRoom", CatNames::AsText(name)),
                         TitleY, false);
}

// A line feed in the text counts as pressing enter: "Tom\n" becomes "Tom" and is submitted, and so
// does "To\nm". Text without one returns early and stays in the input while the player types.
void UI_UnitInfo::OnChange_InputField() {
    InputField* input = input_name.TryGet();
    if (!input || input->value.empty()) return;
    std::string value = input->value;
    if (value.back() == LineFeed)
        value.pop_back();
    else if (value.find(LineFeed) != std::string::npos)
        std::erase(value, LineFeed);
    else
        return;
    // The cleaned text has to go back into the input first, since SubmitName reads it from there.
    input->SetValue(value);
    SubmitName();
}

// Reached from the input's submit, from "SetName" and from a typed line feed. The input is emptied
// at the end, so if two of these arrive for one entry, the second finds no text and keeps the name
// just given.
void UI_UnitInfo::SubmitName() {
    InputField* input = input_name.TryGet();
    UnitData* data = Data();
    if (!input || !data) return;
    // Right-to-left names need no shaping here: every label lays out its own right-to-left runs.
    const std::string value = input->value;
    // An empty entry never clears a name.
    if (data->_name.empty() || !value.empty()) data->_name = value;
    // Saves at once, which also writes pending room changes and clears needSave.
    SaveUnitData();
    input->Deselect();
    input->SetValue("");
    ShowName();
}

void UI_UnitInfo::ShowTypeName() {
    UnitData* data = Data();
    SetText(lb_type, data ? Localization::Get("catType" + std::to_string(data->_type)) : "");
}

void UI_UnitInfo::ShowHeart() {
    UnitData* data = Data();
    if (!data || isKitty) return;
    const Skills::HeartLevel heart = DataManager::Instance().GetUnitHeartLevel(*data);
    // At level 3 the bar is 150 wide and its end piece stands at 120.
    const float width = float(heart.level) * HeartWidth;
    if (Sprite* bar = spr_heartBar.TryGet()) bar->SetSize(width, HeartHeight);
    const bool counted = heart.level <= MaxCountedHeartLevel;
    if (GameObject* end = obj_heartEnd.TryGet()) {
        end->SetActive(counted);
        if (counted) end->SetLocalPosition({width * HeartEndShare, end->localPosition().y, 0});
    }
    // Half the label's width is added to place its left edge: at level 3 a label 80 wide is
    // centred at 120 + 10 + 40 = 170, so it starts at 130. At level 10 "MAX" starts at 400 - 30 =
    // 370, inside the bar.
    if (Label* label = lb_heart.TryGet()) {
        label->SetText(counted ? Localization::Change_ThousandSeparator(heart.exp) + " / " +
                                     Localization::Change_ThousandSeparator(heart.needed)
                               : "MAX");
        // The label's left edge sits there; the label itself is centred on its box.
        label->gameObject().SetLocalPosition(
            {width * HeartEndShare + (counted ? HeartLabelGap : MaxLabelGap) + label->width / 2, HeartLabelY,
             0});
    }
}

void UI_UnitInfo::ShowSkill() {
    UnitData* data = Data();
    GameObject* row = skill_row.TryGet();
    if (!data || isKitty || !row) return;
    Ref<UI_UnitInfo> self = this;
    // targetUnit can be dereferenced here because Data() returned a record.
    CatSkillIcons::Show(*row, icon_skill_og.TryGet(), *targetUnit, [self] {
        if (UI_UnitInfo* screen = self.TryGet()) screen->UIOn_SkillInfo();
    });
}

void UI_UnitInfo::ShowEquipIcon() {
    UnitData* data = Data();
    GameObject* holder = equip_icons.TryGet();
    if (!data || !holder) return;
    const int shown = isKitty ? KittySlots : SlotCount;
    const float span = isKitty ? KittySlotSpan : CatSlotSpan;
    // The child count is checked too, because Awake makes no icons when the holder or the template
    // is missing. The same icons serve both kinds, so they are shown, hidden and spaced again on
    // each call.
    for (int i = 0; i < SlotCount && i < holder->childCount(); ++i) {
        GameObject* icon = holder->GetChild(i);
        icon->SetActive(i < shown);
        if (i >= shown) continue;
        icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX(shown, i, span));
        if (GameObject* picture = icon->Find("icon"))
            EquipIcons::SetUnitEquipIcon(picture->GetComponent<Sprite>(), *data, i);
    }
    // On the stage, the lessons on making and wearing point at the slot of their piece.
    UI_Stage* hud = SceneFlow::IsTowerScene() ? nullptr : UI_Stage::Instance();
    std::shared_ptr<EquipData> piece = hud ? hud->GuidedPiece() : nullptr;
    const Entity_Equip::Param* row =
        piece ? AssetManager::Instance().asset_equip.list.Find(piece->_assetIndex) : nullptr;
    // The piece's type doubles as the index of its slot icon, so it is checked against the icons
    // that exist.
    if (row && row->type >= 0 && row->type < holder->childCount())
        hud->ShowGuideOn(holder->GetChild(row->type), 0, false);
}

// The making and wearing lessons go on through the first tab, the feeding lesson through the second.
void UI_UnitInfo::GuideToTab(UI_Stage& hud) {
    UI_Tabs* bar = tabs.TryGet();
    if (!bar) return;
    // Tab numbers are used as child indexes, so the bar's children must stand in the order of the
    // Tab values. If lessons overlap, wearing and making win over feeding.
    if (hud.CheckTutorial(TUTORIAL::Equip) || hud.CheckTutorial(TUTORIAL::Make))
        hud.ShowGuideOn(bar->gameObject().TryGetChild(EquipTab), 0, false);
    else if (hud.CheckTutorial(TUTORIAL::Feed))
        hud.ShowGuideOn(bar->gameObject().TryGetChild(FeedTab), 0, false);
}

void UI_UnitInfo::ChangeUnit(bool dirRight) {
    // Drags, mirrors and locks of this room are kept before another animal is shown.
    if (needSave) SaveUnitData();
    if (SpawnTower* tower = SpawnTower::Instance(); tower && !isKitty) {
        ChangeTowerCat(*tower, dirRight);
        return;
    }
    std::vector<std::shared_ptr<Unit>> list = SameKind(isKitty);
    if (list.empty()) return;
    // An animal not in the list counts as position 0, so right leads to the second and left to the
    // last.
    auto at = std::find(list.begin(), list.end(), targetUnit);
    int position = at == list.end() ? 0 : int(at - list.begin());
    const int count = int(list.size());
    // Adding count before subtracting keeps the left operand from going negative, as -1 % 3 is -1
    // in C++. With three cats, left from 0 gives (0 + 3 - 1) % 3 = 2, and right from 2 gives 0.
    position = dirRight ? (position + 1) % count : (position + count - 1) % count;
    SetUnit(list[size_t(position)]);
    OnStartUI();
}

// The tower shows its cats through its stand-in: it is dressed as the saved cat next in the list.
void UI_UnitInfo::ChangeTowerCat(SpawnTower& tower, bool dirRight) {
    const auto& cats = DataManager::Instance().mGameData.ltUnitData;
    std::shared_ptr<Unit> stand = tower.DummyUnit();
    if (cats.empty() || !stand || !tower.unitFactory) return;
    // Compares record pointers, not contents, so two cats with equal data are still told apart.
    auto at = std::find(cats.begin(), cats.end(), targetUnit ? targetUnit->_data : nullptr);
    const int count = int(cats.size());
    int position = at == cats.end() ? 0 : int(at - cats.begin());
    position = dirRight ? (position + 1) % count : (position + count - 1) % count;
    tower.unitFactory->Set_CatTowerDummyUnit(cats[size_t(position)], stand);
    SetUnit(stand);
    OnStartUI();
}

// shortcutTarget starts at -1, and any value other than these two does nothing.
void UI_UnitInfo::OnShortcut() {
    if (shortcutTarget == defWorkIndex::Fishing)
        UI_Control::Instance().UIOn_Fishing();
    else if (shortcutTarget == defWorkIndex::Crane)
        UI_Control::Instance().UIOn_Crane();
}

void UI_UnitInfo::UIOn_Units() {
    UI_Control::Instance().UIOn_Units(targetUnit);
}

void UI_UnitInfo::UIOn_HeartInfo() {
    UI_Control::Instance().UIOn_HeartInfo(targetUnit);
}

void UI_UnitInfo::UIOn_ChangeSelectCat() {
    UI_Control::Instance().UIOn_ChangeSelectCat(targetUnit);
}

void UI_UnitInfo::UIOn_Equip() {
    // All slot icons share this handler, so the slot comes from the button being pressed: the
    // third icon carries id 2. A negative id means no slot was found, and nothing opens.
    Button* pressed = Button::current();
    const int slot = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (slot < 0 || !targetUnit) return;
    UI_Control::Instance().UIOn_EquipInven(targetUnit, slot);
}

void UI_UnitInfo::UIOn_SkillInfo() {
    UI_Control::Instance().UIOn_SkillInfo(targetUnit);
}

} // namespace mb
