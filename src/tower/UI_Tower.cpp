/*
 * Runs the tower's screen: the elevator box that picks a floor, the titles, the exit and a submenu
 * of four buttons whose actions the caller supplies. Presses arrive through the handlers
 * registered below; floor changes go on to Tower_Manager, which is also asked for the state to
 * show. While enabled, the screen is attached to HudPort and listens to UI_Control, so that its
 * main parts step aside when a window opens. ShowSubMenuOn stores the submenu's actions, and they
 * stay stored until its next call.
 */
#include "tower/UI_Tower.h"

#include "cats/SampleBodies.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/GameManager.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_Manager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"

namespace mb {
namespace {

Ref<UI_Tower> instance;

const RegisterComponent<UI_Tower> registration("UI_Tower",
                                               {{"OnSubMenuButton1", &UI_Tower::OnSubMenuButton1},
                                                {"OnSubMenuButton2", &UI_Tower::OnSubMenuButton2},
                                                {"OnSubMenuButton3", &UI_Tower::OnSubMenuButton3},
                                                {"OnSubMenuButton4", &UI_Tower::OnSubMenuButton4},
                                                {"OnExit_Tower", &UI_Tower::OnExit_Tower},
                                                {"ChangeViewElevatorBox", &UI_Tower::ChangeViewElevatorBox},
                                                {"ElevatorBoxOff", &UI_Tower::ElevatorBoxOff},
                                                {"OnClickFloor", &UI_Tower::OnClickFloor}});

// The elevator box: child 0 closes it, child i is floor i. A floor button holds its label (and a
// lock over it), its built mark and construction sign, and its current and other marks.
enum FloorChild { LabelHolder = 0, StateHolder = 1, CurrentMark = 2, OtherMark = 3 };
// These values are child positions, so reordering the nodes in the layout means changing them here
// too.
enum StateChild { BuiltMark = 0, Construction = 1 };
enum LabelChild { FloorLabel = 0, Lock = 1 };

// Takes null, so callers can pass the result of a lookup straight in.
void Show(GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

} // namespace

UI_Tower* UI_Tower::Instance() {
    return instance.TryGet();
}

void UI_Tower::Awake() {
    UI_MainRoot::Awake();
    // A second screen made while the first lives does not take its place, and the test in
    // OnDestroy keeps the second one's end from clearing the first.
    if (!instance) instance = this;
}

void UI_Tower::OnEnable() {
    HudPort::Attach(this);
    UI_Control::Instance().AnyOpenChanged().Add(this, &UI_Tower::OnAnyOpenChanged);
}

void UI_Tower::OnDisable() {
    UI_Control::Instance().AnyOpenChanged().Remove(this, &UI_Tower::OnAnyOpenChanged);
    HudPort::Detach(this);
}

void UI_Tower::OnAnyOpenChanged(bool anyOpen) {
    Tower_Manager* tower = Tower_Manager::Instance();
    // When the last window closes during arrangement, the main parts stay as they are instead of
    // coming back over it. An opening window still gets through and hides them.
    if (!anyOpen && tower && tower->Control.arrangementMode) return;
    MainUIOff(anyOpen, false);
}

void UI_Tower::OnDestroy() {
    UI_MainRoot::OnDestroy();
    if (instance.TryGet() == this) instance.Reset();
}

void UI_Tower::Start() {
    FindPreviewSet();
    Show(set_subMenu.TryGet(), false);
    ViewElevatorBox(false);
    if (Label* title = _title.TryGet()) title->SetText(Localization::Get("title_catTower"));
    // Mode 0 is the full refresh, needed here because it alone sets the built marks and locks.
    UpdateElevatorBox(0);
    UI_MainRoot::Start();
}

int UI_Tower::UnitCount() const {
    return int(DataManager::Instance().mGameData.ltUnitData.size());
}

void UI_Tower::MainUIOff(bool off, bool topBarOff) {
    UI_MainRoot::MainUIOff(off, topBarOff);
    ExitBtnView(!off);
    // The box is closed on hiding but not opened again on return; the player has to do that.
    if (off) ViewElevatorBox(false);
    if (SampleBodies::Exists())
        SampleBodies::Instance().SetSampleCatTransform(DEFINE::SAMPLEBODY_UNVISIBLE, Quat(1, 0, 0, 0), false,
                                                       0, false);
}

void UI_Tower::ExitBtnView(bool view) {
    // The flag mirrors the node, so the node must be switched only through this method; otherwise
    // a later call could return here with the button in the wrong state. ViewTitle works the same
    // way.
    if (view == exitShown_) return;
    exitShown_ = view;
    Show(exitBtnTrans.TryGet(), view);
}

void UI_Tower::ViewTitle(bool viewTitle) {
    if (viewTitle == titleShown_) return;
    titleShown_ = viewTitle;
    Show(_titleBlock.TryGet(), viewTitle);
}

bool UI_Tower::IsTitleShown() const {
    return titleShown_;
}

// The floor number is the child index itself. Floor 0 is not refused: it gives the closing button.
GameObject* UI_Tower::FloorButton(int floor) const {
    GameObject* box = _elevatorBox.TryGet();
    return box ? box->TryGetChild(floor) : nullptr;
}

// Refreshes the floor buttons in two depths. Modes 1 and 2 renew the names, the current mark and
// the titles; mode 0 adds the built state. Larger modes do nothing.
void UI_Tower::UpdateElevatorBox(int mode) {
    Tower_Manager* manager = Tower_Manager::Instance();
    GameObject* box = _elevatorBox.TryGet();
    if (!manager || !box || mode > 2) return;
    const int maxLayer = manager->DB ? manager->DB->constants.MaxLayer : 5;
    for (int floor = 1; floor < box->childCount(); ++floor) {
        GameObject* button = FloorButton(floor);
        // Buttons above the top floor are hidden: with 8 children and a top floor of 5, floors 1
        // to 5 show while 6 and 7 do not.
        button->SetActive(floor <= maxLayer);
        const bool current = floor == manager->CurrentLayer;
        Show(button->TryGetChild(CurrentMark), current);
        Show(button->TryGetChild(OtherMark), !current);
        GameObject* labels = button->TryGetChild(LabelHolder);
        Label* label = labels && labels->TryGetChild(FloorLabel)
                           ? labels->GetChild(FloorLabel)->GetComponentInChildren<Label>(true)
                           : nullptr;
        if (label) label->SetText(Format(Localization::Get("FloorNumber"), floor));
        if (current) {
            // Copies the text just set on the button, so it has to follow the SetText above.
            if (Label* shown = _curFloorText.TryGet(); shown && label) shown->SetText(label->Text());
            SetSubTitle(manager->CurrentLayer);
        }
        if (mode != 0) continue;
        // Only Complete counts as built. The next floor that could be bought and those beyond it
        // look alike here: construction sign, lock and disabled colour.
        const bool built = manager->UserData.AppendState_Layer(floor) == AppendState::Complete;
        GameObject* state = button->TryGetChild(StateHolder);
        Show(state ? state->TryGetChild(BuiltMark) : nullptr, built);
        Show(state ? state->TryGetChild(Construction) : nullptr, !built);
        Show(labels ? labels->TryGetChild(Lock) : nullptr, !built);
        if (label) label->SetColor(built ? Color::White() : ViewColors::ElevatorDisable);
    }
}

void UI_Tower::SetSubTitle(int layer) {
    if (Label* sub = _subTitle.TryGet()) sub->SetText(Format(Localization::Get("info_floornumber"), layer));
}

void UI_Tower::ChangeViewElevatorBox() {
    GameObject* box = _elevatorBox.TryGet();
    // A missing box counts as closed.
    ViewElevatorBox(!(box && box->activeSelf()));
}

// The box and the circle are opposites: exactly one of them is asked to show.
void UI_Tower::ViewElevatorBox(bool view) {
    Show(_elevatorBox.TryGet(), view);
    Show(_elevatorCircle.TryGet(), !view);
}

void UI_Tower::ElevatorBoxOff() {
    ViewElevatorBox(false);
}

void UI_Tower::OnClickFloor() {
    Button* pressed = Button::current();
    // The handler gets no argument, so the floor is read from the id of the button being pressed;
    // -1 stands for no button.
    SelectFloor(pressed ? ButtonHelper::IdOf(&pressed->gameObject()) : -1);
}

void UI_Tower::SelectFloor(int floor) {
    Tower_Manager* manager = Tower_Manager::Instance();
    if (!manager) return;
    // A refusal alone does not mean an unbuilt floor, as the floor may be the one already shown.
    // Standing on floor 2, a refused press on 2 stays silent and a refused press on 4 brings the
    // message.
    if (!manager->ChangeLayer(floor) && floor != manager->CurrentLayer)
        CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, Localization::Get("msg_notConstructed"));
}

void UI_Tower::OnExit_Tower() {
    // The save starts when the question is raised, not when it is answered, so it is also made if
    // the player then stays.
    StartCoroutine(CloudData::SaveDataToSlot(true, nullptr), "UI_Tower.Save");
    // The answer's code captures nothing and works on shared managers only, so it does not depend
    // on this screen.
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Localization::Get("msg_ExitCatTower"), [] {
        DataManager::Instance().TEMP_ResetDatas_SceneChange();
        UI_Control::Delete();
        GameManager::Instance().MoveScene(ExitScene);
    });
}

void UI_Tower::ShowSubMenuOn(Vec3, Action callBack1, Action callBack2, Func callBack3, Action callBack4) {
    // The third callback returns a bool and does not fit the list of actions. Its slot gets an
    // empty action that only marks the button as present, while the real function goes to
    // subMenuFunc. The test on callBack3 must come before the move below, which may leave it
    // empty.
    subMenuCallBack = {std::move(callBack1), std::move(callBack2), callBack3 ? Action([] {}) : Action{},
                       std::move(callBack4)};
    subMenuFunc = std::move(callBack3);
    GameObject* menu = set_subMenu.TryGet();
    if (!menu) return;
    if (!menu->activeInHierarchy()) menu->SetActive(true);
    // The total is needed before the first button is placed, since each position depends on it.
    // With actions 1, 3 and 4 given, shown is 3 and those buttons take places 0, 1 and 2, with no
    // gap for button 2.
    int shown = 0;
    for (const Action& action : subMenuCallBack)
        shown += action ? 1 : 0;
    int place = 0;
    for (int k = 1; k <= SubButtons; ++k) {
        GameObject* button = SubMenuButton(k);
        if (!button) continue;
        // Button k is child k of the menu, but its action is in slot k - 1.
        const bool on = bool(subMenuCallBack[size_t(k - 1)]);
        button->SetActive(on);
        if (on) button->SetLocalPosition(GuiHelpers::SetIconArrayPosX(shown, place++, SubMenuSpan));
    }
}

GameObject* UI_Tower::SubMenuButton(int k) const {
    GameObject* menu = set_subMenu.TryGet();
    return menu ? menu->TryGetChild(k) : nullptr;
}

void UI_Tower::SetSubMenuIcon(int index, const std::string& spriteName) {
    if (index < 0 || index >= SubButtons) return;
    // The index counts from 0 and the buttons from 1: index 0 changes the icon of button 1, held
    // in that button's child 0.
    GameObject* button = SubMenuButton(index + 1);
    GameObject* icon = button ? button->TryGetChild(0) : nullptr;
    if (Sprite* sprite = icon ? icon->GetComponent<Sprite>() : nullptr) sprite->SetSprite(spriteName);
}

void UI_Tower::SetPropName(int assetIndex) {
    // An unknown prop leaves the former name on the plate.
    if (!AssetManager::Instance().asset_TowerProp.list.Find(assetIndex)) return;
    if (Label* plate = _propName.TryGet())
        plate->SetText(
            DataManager::Instance().GetRewardTitle(defRewardType::TOWER_PROP, assetIndex, false).first);
}

void UI_Tower::OnSubMenuButton1() {
    // Runs a copy, so an action that calls ShowSubMenuOn and replaces the list does not destroy
    // itself while running. The other buttons do the same.
    if (Action action = subMenuCallBack[0]) action();
    ShowSubMenuOff(false);
}

void UI_Tower::OnSubMenuButton2() {
    // The menu is left open here, as with button 4; closing it is up to the action.
    if (Action action = subMenuCallBack[1]) action();
}

void UI_Tower::OnSubMenuButton3() {
    // The function decides: true closes the menu, false keeps it open for another press.
    if (Func func = subMenuFunc; func && func()) ShowSubMenuOff(false);
}

void UI_Tower::OnSubMenuButton4() {
    if (Action action = subMenuCallBack[3]) action();
}

} // namespace mb
