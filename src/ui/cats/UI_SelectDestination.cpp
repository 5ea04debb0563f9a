/*
 * Lists travel destinations in a scrolling list and hands the chosen one's index to the caller's
 * action. Awake builds a fixed set of row objects and registers SetItemData to fill them, so rows
 * are reused while curList holds the real entries. SetData replaces that list and its count before
 * ShowUI sets the heading and the starting scroll position. Each fill writes the destination index
 * into the row's ButtonHelper, and ChangeNow reads it back from the pressed button.
 */
#include "ui/cats/UI_SelectDestination.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_SelectDestination>
    registration("UI_SelectDestination", {{"OnStartUI", &UI_SelectDestination::OnStartUI},
                                          {"OnCloseUI", &UI_SelectDestination::OnCloseUI},
                                          {"OnCloseButton", &UI_SelectDestination::OnCloseButton}});

// A row's parts, by child: the mark of the shown destination, the lock, the name, the button, the icon.
enum RowPart { CurrentMark = 0, LockMark = 1, Name = 2, RowButton = 3, Icon = 4 };

} // namespace

void UI_Control::UIOn_SelectTravelDestType(IntAction _action,
                                           std::vector<const Entity_TravelDestination::Param*> list,
                                           int curIndex, int kittyIndex) {
    // Copies the action and the list into the callback, so neither depends on the caller's
    // variables.
    Open(eGUISetID::Select_TravelDest, [=](GameObject& screen) {
        if (auto* select = screen.GetComponent<UI_SelectDestination>())
            select->SetData(_action, list, curIndex, kittyIndex);
    });
}

void UI_SelectDestination::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* row : ListRows::CopyModel(*model, *list, RowCopies, "row"))
        if (GameObject* button = row->TryGetChild(RowButton)) {
            // The helper carries the row's destination index from SetItemData to ChangeNow, so a
            // button without one gets it here.
            if (!button->GetComponent<ButtonHelper>()) button->AddComponent<ButtonHelper>();
            ListRows::OnClick(button, *this, &UI_SelectDestination::ChangeNow);
        }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_SelectDestination::SetItemData);
}

void UI_SelectDestination::SetData(std::function<void(int)> action,
                                   std::vector<const Entity_TravelDestination::Param*> list,
                                   int curAssetIndex, int kittyIndex) {
    _action = std::move(action);
    curList = std::move(list);
    // Later code dereferences entries without checking, so null rows go first. The count is taken
    // afterwards: 5 entries with 2 nulls give a max of 3.
    std::erase(curList, nullptr);
    _assetIndex = curAssetIndex;
    _kittyIndex = kittyIndex;
    max = int(curList.size());
    if (UIWrapContent* wrap = wrapContent.TryGet()) wrap->SetMaxIndex(max);
    ShowUI();
}

// The heading comes from the type of the first entry, so the list is expected to hold destinations
// of one type. An empty list clears the heading and starts no scroll.
void UI_SelectDestination::ShowUI() {
    if (curList.empty()) {
        if (Label* heading = title.TryGet()) heading->SetText("");
        return;
    }
    if (Label* heading = title.TryGet())
        heading->SetText(Localization::Get("title_destType" + std::to_string(curList.front()->type)));
    auto shown = std::find_if(curList.begin(), curList.end(),
                              [this](const auto* row) { return row->index == _assetIndex; });
    // A destination that is not in the list counts as position 0, the top.
    const int position = shown == curList.end() ? 0 : int(shown - curList.begin());
    // Positions up to and including TopRows start the list at the top; only later ones start it at
    // their own position.
    if (UIWrapContent* wrap = wrapContent.TryGet())
        wrap->StartScroll(false, position > TopRows ? position : 0, false);
}

// Called for a row object whenever it has to show entry realIndex. Everything that depends on the
// entry is set again, because the row may still carry another destination's state.
void UI_SelectDestination::SetItemData(GameObject& row, int, int realIndex) {
    // Rows past the end are hidden: with a max of 3, realIndex 3 has no entry. A reused row is
    // switched on again below.
    if (realIndex < 0 || realIndex >= max) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const Entity_TravelDestination::Param& destination = *curList[size_t(realIndex)];
    // Whether this kitten has a photo from the destination decides the lock, the name's rim and
    // the icon's tint. The button receives its index either way.
    const bool photo = DataManager::Instance().GetTravelPhotoData(_kittyIndex, destination.index) != nullptr;
    if (GameObject* name = row.TryGetChild(Name))
        if (auto* label = name->GetComponentInChildren<Label>(true)) {
            label->SetText(Localization::Get("title_" + destination.resName));
            label->outlineColor = photo ? ViewColors::ActiveFont : ViewColors::DisableFontEffect;
        }
    if (GameObject* mark = row.TryGetChild(CurrentMark)) mark->SetActive(destination.index == _assetIndex);
    if (GameObject* lock = row.TryGetChild(LockMark)) lock->SetActive(!photo);
    if (GameObject* button = row.TryGetChild(RowButton))
        if (auto* id = button->GetComponent<ButtonHelper>()) id->id = destination.index;
    if (GameObject* icon = row.TryGetChild(Icon))
        if (auto* sprite = icon->GetComponent<Sprite>())
            sprite->SetColor(photo ? ViewColors::White : ViewColors::DisableBg);
}

// One handler serves all rows, so the pressed button tells them apart. The action runs before the
// screen is closed.
void UI_SelectDestination::ChangeNow() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (_action) _action(id);
    UI_Control::Instance().CloseUI(eGUISetID::Select_TravelDest, false);
}

// Closes without calling the action, so the caller's choice stays as it was.
void UI_SelectDestination::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Select_TravelDest, false);
}

} // namespace mb
