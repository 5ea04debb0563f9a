// The room tab of the cat detail screen: the furniture stock of the chosen room slot, placing a
// piece or changing a covering, and the selected piece's menu (mirror, lock, take back, step
// through the pieces). Placing, taking back and coverings are saved at once; mirrors, locks and
// drags are saved when the screen closes or another animal is shown.
#include "ui/cats/UI_UnitInfo.h"

#include "collections/CatRoom.h"
#include "collections/SeasonMissions.h"
#include "economy/Unit.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/GameExtensions.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/sheets/ShopKinds.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/cats/RoomPieceDrag.h"
#include "ui/cats/RoomView.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewStrings.h"

namespace mb {
namespace {

// Changes the cat's room through CatRoom, then brings the view, the stock list and the saved data
// in line with it. A piece's id is its place in the unit's _furniture, and the data, the room's
// objects, the drag callbacks and selectFurniture all use that number. A stock press runs through
// PutFurniture_FromIndex, a drag through MovePiece and DropPiece, and the menu works on the
// selected piece. skipEditRoot is set while a popup is open and holds back selecting and dragging.
constexpr int RoomRows = 6;
constexpr int FloorSlot = 0, WallSlot = 1;
// The row in front of the stock that takes the covering off. PutFurniture_FromIndex treats
// negative indexes this way.
constexpr int KeepEntry = -1;
// Below this the picker's answer is no choice (it sends -9 when it closes).
constexpr int NoChoice = -2;
constexpr const char* KeepIcon = "icon_keep";
constexpr const char* FurnitureAtlas = "atlas_furniture1";

Label* LabelOf(GameObject& row, const char* path) {
    GameObject* at = row.Find(path);
    return at ? at->GetComponent<Label>() : nullptr;
}

} // namespace

// Clones the hidden model into the rows that the list reuses. A further call would add six more
// rows to roomRows.
void UI_UnitInfo::PrepareRoomList() {
    GameObject* model = item_room.TryGet();
    UIWrapContent* list = wrapContent_room.TryGet();
    if (!model || !list) return;
    model->SetActive(false);
    Ref<UI_UnitInfo> self = this;
    for (int i = 0; i < RoomRows; ++i) {
        GameObject* row = GameObject::Instantiate(*model, &list->gameObject());
        row->SetName("piece" + std::to_string(i));
        row->AddComponent<ButtonHelper>();
        if (Button* button = row->GetComponent<Button>())
            button->onClick.Add([self] {
                if (UI_UnitInfo* screen = self.TryGet()) screen->PutFurniture();
            });
        row->SetActive(true);
        roomRows.push_back(row);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_UnitInfo::SetFurnitureData);
}

// The drags are attached after the room is drawn, because pieces made by the drawing do not have
// this screen's callbacks yet.
void UI_UnitInfo::ShowRoom() {
    if (RoomView* room = RoomView::Current()) room->ShowRoomOn();
    AttachPieceDrags();
}

// Gives the room's pieces their drag callbacks. It can be repeated after any change: a drag
// already there is kept and its callbacks are replaced, not added to. Children without a
// ButtonHelper carry no piece id and are passed over.
void UI_UnitInfo::AttachPieceDrags() {
    RoomView* view = RoomView::Current();
    GameObject* room = view ? view->room.TryGet() : nullptr;
    if (!room) return;
    Ref<UI_UnitInfo> self = this;
    for (int k = 1; k < room->childCount(); ++k) {
        GameObject& piece = *room->GetChild(k);
        if (!piece.GetComponent<ButtonHelper>()) continue;
        // Copies of a piece come with the component but without the screen's answers.
        RoomPieceDrag* drag = piece.GetComponent<RoomPieceDrag>();
        if (!drag) drag = piece.AddComponent<RoomPieceDrag>();
        drag->onSelect = [self](int id) {
            if (UI_UnitInfo* screen = self.TryGet(); screen && !screen->skipEditRoot)
                screen->SetSelectFurniture(id);
        };
        drag->onMove = [self](int id, Vec2 delta) {
            if (UI_UnitInfo* screen = self.TryGet()) screen->MovePiece(id, delta);
        };
        drag->onDrop = [self](int id) {
            if (UI_UnitInfo* screen = self.TryGet()) screen->DropPiece(id);
        };
    }
}

// Gives null without a unit or for an id out of range. The result points into the vector, so it
// must not be kept across adding or removing a piece.
RoomData* UI_UnitInfo::Piece(int id) const {
    UnitData* data = Data();
    return data && id >= 0 && id < int(data->_furniture.size()) ? &data->_furniture[size_t(id)] : nullptr;
}

// Moves the shown object only; the stored place changes in DropPiece. Locked pieces, an open popup
// and the other tabs make it do nothing.
void UI_UnitInfo::MovePiece(int id, Vec2 delta) {
    RoomData* piece = Piece(id);
    RoomView* view = RoomView::Current();
    GameObject* object = view ? view->GetFurnitureByNum(id) : nullptr;
    if (!object || !piece || skipEditRoot || CatRoom::IsLocked(*piece) || slotIndex != RoomTab) return;
    // CaculateFurniturePos works on the selected piece, so the dragged one has to be selected
    // first.
    if (id != selectFurniture) SetSelectFurniture(id);
    // The drag comes in canvas units; the room may be drawn smaller, or larger while it glides.
    const float drawn = view->gameObject().parent() ? view->gameObject().parent()->localScale().x : 1.0f;
    // With a parent scale of 0.5 and a zoom of 1, a drag of 10 canvas units becomes 20 units in
    // the room, and the piece keeps up with the finger. The lower limit prevents a division by
    // zero.
    const float scale = std::max(drawn * view->Zoom(), 0.01f);
    CaculateFurniturePos(
        RoomView::ToWorld(object->localPosition() + Vec3(delta.x / scale, delta.y / scale, 0)));
}

// Puts the selected piece at the nearest place CatRoom::Clamp gives for its type. It writes to the
// view and not to the data, so a caller that wants the place kept must read it back.
void UI_UnitInfo::CaculateFurniturePos(Vec3 selectPos) {
    RoomData* piece = Piece(selectFurniture);
    RoomView* view = RoomView::Current();
    GameObject* object = view ? view->GetFurnitureByNum(selectFurniture) : nullptr;
    const Entity_Furniture::Param* row = piece ? CatRoom::Row(piece->_assetIndex) : nullptr;
    if (!object || !row) return;
    const float modelY = view->ModelY();
    object->SetLocalPosition(RoomView::ToView(CatRoom::Clamp(row->type, selectPos, modelY)));
    // Pieces lying on a table top may rest on the one just moved, so they are laid again.
    if (CatRoom::StandsFree(row->type)) view->LayTableTops(modelY);
}

// Where the dragged piece stopped is kept, and so is every table-top piece's, which may have been
// laid again on what it stands on.
void UI_UnitInfo::DropPiece(int id) {
    RoomData* piece = Piece(id);
    RoomView* view = RoomView::Current();
    GameObject* object = view ? view->GetFurnitureByNum(id) : nullptr;
    if (!piece || !object) return;
    // The place is read from the shown object, so the limits applied during the drag are already
    // in it.
    piece->_pos = RoomView::ToWorld(object->localPosition());
    // Hidden objects are passed over, and Piece drops ids that match no entry.
    for (const Ref<GameObject>& top : view->onTableObj)
        if (const GameObject* shown = top.TryGet(); shown && shown->activeSelf())
            if (RoomData* entry = Piece(ButtonHelper::IdOf(shown)))
                entry->_pos = RoomView::ToWorld(shown->localPosition());
    view->SortPieces();
    needSave = true;
}

// Prepares the tab for the current slot. The entry count is set before the scroll starts, and the
// select mark is put back if a piece is still selected.
void UI_UnitInfo::ShowRoomTab(bool& message, bool& shortcut) {
    AttachPieceDrags();
    if (UI_Tabs* bar = tabs_sub.TryGet()) bar->SetIndex_NoExecute(subIndex);
    // With false the message is only worked out; ShowMessage below puts it on screen together with
    // the shortcut.
    message = SetMaxFurniture(false);
    if (UIWrapContent* list = wrapContent_room.TryGet()) list->StartScroll(false, 0, false);
    ShowSelectMark(selectFurniture >= 0);
    shortcut = WorkRegistry::Instance().GetWork(defWorkIndex::Crane) != nullptr;
    shortcutTarget = defWorkIndex::Crane;
    ShowMessage(message, "msg_noFurniture", "shortCut_furniture", shortcut);
}

// Hands out CatRoom's own list and not a copy, so an index into it holds only until the stock
// changes.
std::vector<std::shared_ptr<FurnitureData>>& UI_UnitInfo::GetFurnitureList(int slot) {
    return CatRoom::List(slot);
}

// There is something to take off only in the floor and wall slots, and there only while the
// covering differs from the default.
bool UI_UnitInfo::HasKeepEntry() const {
    const UnitData* data = Data();
    if (!data) return false;
    return (subIndex == FloorSlot && data->_room_floor != CatRoom::DefaultFloor) ||
           (subIndex == WallSlot && data->_room_wall != CatRoom::DefaultWall);
}

// Sets the length of the list, counting the keep entry as one more: three stock entries and a
// covering in use give 4. The empty message is held back while a piece is selected, as its menu
// then takes the list's place.
bool UI_UnitInfo::SetMaxFurniture(bool forceActive) {
    const int count = int(GetFurnitureList(subIndex).size()) + (HasKeepEntry() ? 1 : 0);
    if (UIWrapContent* list = wrapContent_room.TryGet()) list->SetMaxIndex(count);
    const bool message = count == 0 && selectFurniture < 0;
    if (forceActive) Show(set_msg, message);
    return message;
}

void UI_UnitInfo::SetFurnitureData(GameObject& row, int, int realIndex) {
    const auto& list = GetFurnitureList(subIndex);
    const bool keep = HasKeepEntry();
    // With the keep entry in front, row 0 becomes -1 and row 1 becomes stock entry 0; without it
    // the numbers are the same.
    const int index = keep ? realIndex - 1 : realIndex;
    // The size is cast to int because index may be -1, which an unsigned comparison would take for
    // a huge number.
    if (realIndex < 0 || index >= int(list.size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    if (ButtonHelper* id = row.GetComponent<ButtonHelper>()) id->id = index;
    Sprite* icon = row.Find("icon") ? row.Find("icon")->GetComponent<Sprite>() : nullptr;
    Label* count = LabelOf(row, "count");
    Label* name = LabelOf(row, "name");
    if (index == KeepEntry) {
        if (icon) {
            icon->SetAtlas(FurnitureAtlas);
            icon->SetSprite(KeepIcon);
        }
        // The row may have shown a stock entry before, so its old count and name are cleared.
        if (count) count->SetText("");
        if (name) name->SetText("");
        return;
    }
    const FurnitureData& record = *list[size_t(index)];
    const Entity_Furniture::Param* piece = CatRoom::Row(record._assetIndex);
    if (icon && piece) {
        icon->SetAtlas(GameExtensions::Atlas(*piece));
        icon->SetSprite(piece->resName);
    }
    if (count) count->SetText(Format(ViewStrings::CountFormat, record._count));
    if (name) name->SetText(piece ? piece->resName : "");
}

void UI_UnitInfo::PutFurniture() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // A negative id is a real choice here, so a missing button has to be told by the pointer and
    // not by the id.
    if (pressed) PutFurniture_FromIndex(id);
}

// The common way in for the stock rows and the picker. A negative index takes the covering off in
// the floor or wall slot and does nothing in the others; an index past the stock is ignored.
void UI_UnitInfo::PutFurniture_FromIndex(int fIndex) {
    UnitData* data = Data();
    if (!data) return;
    if (fIndex < 0) {
        if (subIndex == WallSlot) DeleteWall(true);
        if (subIndex == FloorSlot) DeleteFloor(true);
        return;
    }
    auto& list = GetFurnitureList(subIndex);
    if (fIndex >= int(list.size())) return;
    // A refused placement leaves earlier drags, mirrors and locks waiting to be saved.
    const CatRoom::Outcome outcome = CatRoom::Place(*data, subIndex, list[size_t(fIndex)]);
    if (outcome == CatRoom::Outcome::Full) {
        CommonPopupManager::Instance().StartPopup(ePopupType::TOAST,
                                                  Localization::Get("msg_limintFurniture"));
        return;
    }
    // Nothing changed, so nothing is saved and no mission is counted.
    if (outcome == CatRoom::Outcome::Unchanged) return;
    if (outcome == CatRoom::Outcome::Piece) {
        // The room shows the piece at a random place along the back, moved into its band; there it
        // is saved.
        RoomData& entry = data->_furniture.back();
        const int id = int(data->_furniture.size()) - 1;
        const Entity_Furniture::Param* row = CatRoom::Row(entry._assetIndex);
        if (RoomView* room = RoomView::Current(); room && row)
            if (GameObject* piece = room->PutFurniture(*row, id)) {
                // The order matters: the piece is selected before CaculateFurniturePos, which
                // moves the selected one, and the place is read back after that.
                AttachPieceDrags();
                SetSelectFurniture(id);
                CaculateFurniturePos(RoomView::ToWorld(piece->localPosition()));
                entry._pos = RoomView::ToWorld(piece->localPosition());
            }
        // Reached with or without a drawn piece, so the new entry is selected in the data even
        // when no room is on show.
        AttachPieceDrags();
        SetSelectFurniture(id);
    } else if (RoomView* room = RoomView::Current()) {
        // The outcome does not say which covering changed, so both are applied again.
        room->SetRoomColor(data->_room_floor);
        room->SetRoomColor(data->_room_wall);
    }
    // The unit is saved after the piece has its final place; the stock, which is also changed by a
    // placing, is saved by a call of its own.
    SaveUnitData();
    DataManager::Instance().SaveFurniture();
    SetMaxFurniture(true);
    if (UIWrapContent* wrap = wrapContent_room.TryGet()) wrap->UpdateItemAll();
    CountRoomMission();
}

// Counts a placing or a change of covering that went through. Refused and unchanged ones have
// returned before this is called.
void UI_UnitInfo::CountRoomMission() {
    DataManager::Instance().CountRunningSeasonMission(int(ChapterMissionType::Miniroom),
                                                      int(EventPassMissionType::Miniroom),
                                                      int(defSeasonMissionIndex::Miniroom));
}

void UI_UnitInfo::PutFurniture_FromPopup(int index) {
    if (index > NoChoice) PutFurniture_FromIndex(index);
    // Released for every answer, also when the picker closes without a choice; otherwise pieces
    // could no longer be selected or moved.
    skipEditRoot = false;
}

// Takes the floor covering off and shows the default one. With save false only the data and the
// view change, and the saving and the refreshed list are left to the caller.
void UI_UnitInfo::DeleteFloor(bool save) {
    UnitData* data = Data();
    if (!data) return;
    // Looked up before the covering is taken off, since _room_floor no longer names it afterwards;
    // its type tells which slot to show.
    const Entity_Furniture::Param* old = CatRoom::Row(data->_room_floor);
    if (!CatRoom::TakeOffFloor(*data)) return;
    if (RoomView* room = RoomView::Current()) room->SetRoomColor(CatRoom::DefaultFloor);
    if (!save) return;
    SaveUnitData();
    if (old) CheckSlotType(DataManager::Instance().GetFurnitureSlotType(old->type));
}

// The wall's counterpart of DeleteFloor, with the same order and the same meaning of save.
void UI_UnitInfo::DeleteWall(bool save) {
    UnitData* data = Data();
    if (!data) return;
    const Entity_Furniture::Param* old = CatRoom::Row(data->_room_wall);
    if (!CatRoom::TakeOffWall(*data)) return;
    if (RoomView* room = RoomView::Current()) room->SetRoomColor(CatRoom::DefaultWall);
    if (!save) return;
    SaveUnitData();
    if (old) CheckSlotType(DataManager::Instance().GetFurnitureSlotType(old->type));
}

// Shows the slot that something has just gone back to. If it is already open only the count and
// the rows are refreshed, without starting the scroll again.
void UI_UnitInfo::CheckSlotType(int slotType) {
    if (slotType == subIndex) {
        SetMaxFurniture(true);
        if (UIWrapContent* wrap = wrapContent_room.TryGet()) wrap->UpdateItemAll();
        return;
    }
    // Set before ShowUI, so that the screen is drawn for the new slot; the tab bar is then marked
    // without running its action.
    subIndex = slotType;
    ShowUI();
    if (UI_Tabs* bar = tabs_sub.TryGet()) bar->SetIndex_NoExecute(subIndex);
}

void UI_UnitInfo::DeleteFurniture() {
    UnitData* data = Data();
    if (!data || selectFurniture < 0) return;
    const Entity_Furniture::Param* row = CatRoom::TakeBack(*data, selectFurniture);
    // No row means that no piece was taken back, so the view, the selection and the save are left
    // alone.
    if (!row) return;
    // Ids are places in _furniture, so the room is drawn anew to keep objects and entries matched
    // once a piece has left.
    if (RoomView* room = RoomView::Current()) room->ShowRoomOn();
    SetSelectFurniture(-1);
    SaveUnitData();
    CheckSlotType(DataManager::Instance().GetFurnitureSlotType(row->type));
}

void UI_UnitInfo::AskDeleteAllFurniture() {
    // Holds back selecting and dragging while the question is open. Yes leads to
    // DeleteAllFurniture, which releases it; no leads to SetEditRoot.
    skipEditRoot = true;
    Ref<UI_UnitInfo> self = this;
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, Localization::Get("msg_furnitureKeepAll"),
        [self] {
            if (UI_UnitInfo* screen = self.TryGet()) screen->DeleteAllFurniture();
        },
        [self] {
            if (UI_UnitInfo* screen = self.TryGet()) screen->SetEditRoot();
        });
}

// The old ids mean nothing once the pieces are gone, so the room is drawn again and the selection
// dropped before the unit is saved.
void UI_UnitInfo::DeleteAllFurniture() {
    UnitData* data = Data();
    if (!data) return;
    CatRoom::TakeAllBack(*data);
    if (RoomView* room = RoomView::Current()) room->ShowRoomOn();
    SetSelectFurniture(-1);
    SaveUnitData();
    // The pieces can go back to several slots, so one fixed slot, the floor's, is shown.
    CheckSlotType(FloorSlot);
    skipEditRoot = false;
}

// Selects the piece with this id; an id out of range, such as -1, clears the selection and brings
// the stock list back.
void UI_UnitInfo::SetSelectFurniture(int id) {
    UnitData* data = Data();
    if (data && id >= 0 && id < int(data->_furniture.size())) {
        selectFurniture = id;
        const Entity_Furniture::Param* row = CatRoom::Row(data->_furniture[size_t(id)]._assetIndex);
        selectFurnitureType = row ? row->type : 0;
        ShowSelectMark(true);
        Show(set_msg, false);
        return;
    }
    selectFurniture = -1;
    selectFurnitureType = 0;
    ShowSelectMark(false);
    const int count = int(GetFurnitureList(subIndex).size());
    Show(set_msg, count == 0 && slotIndex == RoomTab);
    const int entries = count + (HasKeepEntry() ? 1 : 0);
    // The scroll starts over only if the number of entries has changed; otherwise the player's
    // place in the list is kept.
    if (UIWrapContent* wrap = wrapContent_room.TryGet(); wrap && entries != wrap->maxIndex) {
        wrap->SetMaxIndex(entries);
        wrap->StartScroll(false, 0, false);
    }
}

// The piece's menu and the stock side (tools, list and slot tabs) take turns: one is shown while
// the other is hidden. selectFurniture has to be set before a call with true, as the room's mark
// and the label are taken from it.
void UI_UnitInfo::ShowSelectMark(bool on) {
    if (RoomView* room = RoomView::Current()) room->Select(on ? selectFurniture : -1);
    Show(set_selectMenu, on);
    if (GameObject* tools = set_room ? set_room->Find("bt_tools") : nullptr) tools->SetActive(!on);
    if (GameObject* list = wrapContent_room ? wrapContent_room->gameObject().parent() : nullptr)
        list->SetActive(!on);
    if (UI_Tabs* bar = tabs_sub.TryGet()) bar->gameObject().SetActive(!on);
    if (on) RefreshLockIcon();
}

// Mirrors the stored piece first and then turns the shown one to the facing read back from it, so
// the two agree.
void UI_UnitInfo::RotateFurniture() {
    UnitData* data = Data();
    if (!data || selectFurniture < 0 || selectFurniture >= int(data->_furniture.size())) return;
    CatRoom::Mirror(data->_furniture[size_t(selectFurniture)]);
    if (RoomView* room = RoomView::Current())
        room->TurnPiece(selectFurniture, CatRoom::Facing(data->_furniture[size_t(selectFurniture)]));
    needSave = true;
    RefreshLockIcon();
}

// The lock lives in the piece's data, where MovePiece looks it up, so it takes effect with the
// next drag.
void UI_UnitInfo::ChangeLockFurniture() {
    UnitData* data = Data();
    if (!data || selectFurniture < 0 || selectFurniture >= int(data->_furniture.size())) return;
    CatRoom::ToggleLock(data->_furniture[size_t(selectFurniture)]);
    RefreshLockIcon();
    needSave = true;
}

// Refreshes the label as well as the icon. The second of five pieces has id 1 and reads "2 / 5",
// followed by its title if the sheet has a row for it.
void UI_UnitInfo::RefreshLockIcon() {
    UnitData* data = Data();
    if (!data || selectFurniture < 0 || selectFurniture >= int(data->_furniture.size())) return;
    const RoomData& piece = data->_furniture[size_t(selectFurniture)];
    if (Sprite* lock = spr_lock.TryGet()) lock->SetSprite(CatRoom::IsLocked(piece) ? LockIcon : UnlockIcon);
    if (Label* label = lb_select.TryGet()) {
        const Entity_Furniture::Param* row = CatRoom::Row(piece._assetIndex);
        label->SetText(Format("{0} / {1}", selectFurniture + 1, data->_furniture.size()) +
                       (row ? "  " + Localization::Get("title_" + row->resName) : std::string()));
    }
}

void UI_UnitInfo::ChangeFurniture(bool dirRight) {
    UnitData* data = Data();
    if (!data || selectFurniture < 0 || data->_furniture.empty()) return;
    const int count = int(data->_furniture.size());
    // Steps around in a ring. With three pieces, right from 2 gives 3 % 3 = 0 and left from 0
    // gives 2 % 3 = 2; adding the count first keeps the remainder from going negative.
    SetSelectFurniture(dirRight ? (selectFurniture + 1) % count : (selectFurniture + count - 1) % count);
}

// Opens the picker on the current slot's stock. skipEditRoot stays set until
// PutFurniture_FromPopup gets the answer, whose index counts like that of the rows, with -1 for
// the keep entry.
void UI_UnitInfo::UIOn_FurnitureList() {
    skipEditRoot = true;
    Ref<UI_UnitInfo> self = this;
    UI_Control::Instance().UIOn_FurnitureList(HasKeepEntry(), GetFurnitureList(subIndex), [self](int index) {
        if (UI_UnitInfo* screen = self.TryGet()) screen->PutFurniture_FromPopup(index);
    });
}

} // namespace mb
