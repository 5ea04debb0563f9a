/*
 * Shows one cat in a list row and reports presses to the owning screen. SetUp_Parent finds the
 * widgets and connects the clicks once, while Update_Content runs again whenever the copy is given
 * another cat, so it must reset whatever differs between cats. curUnitIndex ties the two together:
 * the handlers send the index stored by the latest update.
 */
#include "ui/tower/WrapContent_TownCatArrange.h"

#include "collections/Skills.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "state/records/UnitData.h"
#include "ui/cats/CatNames.h"
#include "ui/framework/ListRows.h"
#include "ui/tower/UI_TownCatArrange.h"

namespace mb {
namespace {

constexpr const char* OtherFloor = "{0}F";

template <class T>
T* Part(GameObject& row, const char* path) {
    GameObject* at = row.Find(path);
    return at ? at->GetComponent<T>() : nullptr;
}

} // namespace

// The paths must match the child names in the row model. A child that is not found leaves its
// reference empty, and the later code skips it.
void WrapContent_TownCatArrange::Find() {
    GameObject& row = gameObject();
    texture_Portrait = Part<TextureWidget>(row, "portrait/picture");
    label_CatName = Part<Label>(row, "name");
    favorability_Fill = Part<Sprite>(row, "hearts/bar");
    button_Select = row.Find("bt_select");
    button_Cancel = row.Find("bt_cancel");
    sprite_CurFloorIcon = row.Find("bt_cancel/where/here");
    label_DiffFloor = Part<Label>(row, "bt_cancel/where/other");
}

void WrapContent_TownCatArrange::SetUp_Parent(UI_TownCatArrange& screen) {
    parent = &screen;
    // This has to come before the clicks are connected, because button_Select is filled in by it.
    Find();
    GameObject& row = gameObject();
    ListRows::OnClick(row.Find("portrait"), *this, &WrapContent_TownCatArrange::UIOn_MiniRoom);
    ListRows::OnClick(button_Select.TryGet(), *this, &WrapContent_TownCatArrange::ButtonEvent_Select);
    ListRows::OnClick(row.Find("bt_cancel/face"), *this, &WrapContent_TownCatArrange::ButtonEvent_Cancel);
}

void WrapContent_TownCatArrange::Update_Content(const UnitData& unitData, int chosenFloor) {
    curUnitIndex = unitData._index;
    if (Label* name = label_CatName.TryGet()) name->SetText(CatNames::NameOrNone(unitData._name));
    if (Sprite* fill = favorability_Fill.TryGet()) {
        const int level = Skills::Instance().GetUnitHeartLevel(unitData).level;
        // The bar grows by one heart's width per level, so level 3 is 3 * HeartWidth wide. At
        // level 0 it is hidden.
        fill->SetSize(float(level) * HeartWidth, HeartHeight);
        fill->gameObject().SetActive(level > 0);
    }
    // A floor below 1 means the cat lives outside the tower, so the row offers to move it in.
    if (unitData._catTowerFloor < 1)
        Change_ButtonSelect();
    else
        Change_ButtonCancel(unitData, chosenFloor);
}

void WrapContent_TownCatArrange::Change_ButtonSelect() {
    if (GameObject* select = button_Select.TryGet()) select->SetActive(true);
    if (GameObject* cancel = button_Cancel.TryGet()) cancel->SetActive(false);
}

void WrapContent_TownCatArrange::Change_ButtonCancel(const UnitData& unitData, int chosenFloor) {
    if (GameObject* select = button_Select.TryGet()) select->SetActive(false);
    if (GameObject* cancel = button_Cancel.TryGet()) cancel->SetActive(true);
    // A cat on floor 3 shows the icon while floor 3 is chosen, and the text "3F" while another
    // floor is.
    const bool here = unitData._catTowerFloor == chosenFloor;
    if (GameObject* icon = sprite_CurFloorIcon.TryGet()) icon->SetActive(here);
    if (Label* other = label_DiffFloor.TryGet()) {
        other->gameObject().SetActive(!here);
        other->SetText(Format(OtherFloor, unitData._catTowerFloor));
    }
}

TextureWidget* WrapContent_TownCatArrange::Portrait() const {
    return texture_Portrait.TryGet();
}

void WrapContent_TownCatArrange::UIOn_MiniRoom() {
    if (UI_TownCatArrange* screen = parent.TryGet()) screen->UIOn_MiniRoom(curUnitIndex);
}

// Because rows are reused, this acts on the cat now shown and not on the one the copy first held.
void WrapContent_TownCatArrange::ButtonEvent_Select() {
    if (UI_TownCatArrange* screen = parent.TryGet()) screen->In_CatTower(curUnitIndex);
}

void WrapContent_TownCatArrange::ButtonEvent_Cancel() {
    if (UI_TownCatArrange* screen = parent.TryGet()) screen->Out_CatTower(curUnitIndex);
}

} // namespace mb
