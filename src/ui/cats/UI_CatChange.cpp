/*
 * Lets the player pick a new breed for one cat from a scrolling list and pays for it with an item.
 * Awake collects the breeds and builds a few reusable rows, then SetUnit stores the cat and starts
 * the list, which calls SetItemData for the rows it shows. Each row's button carries its breed
 * number, and ChangeNow reads that number, asks for confirmation and passes it to Change. The
 * screen closes after a successful change, and OnStartUI closes it at once when no item is left.
 */
#include "ui/cats/UI_CatChange.h"

#include "economy/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewStrings.h"

namespace mb {
namespace {

const RegisterComponent<UI_CatChange> registration("UI_CatChange",
                                                   {{"OnStartUI", &UI_CatChange::OnStartUI},
                                                    {"OnCloseUI", &UI_CatChange::OnCloseUI},
                                                    {"OnCloseButton", &UI_CatChange::OnCloseButton}});

// A row's parts, by child: the breed's icon, its name, the change button.
enum RowPart { Icon = 0, Name = 1, ChangeButton = 2 };

} // namespace

void UI_Control::UIOn_ChangeSelectCat(std::shared_ptr<Unit> _unit) {
    Open(
        eGUISetID::ChangeSelectCat,
        [_unit](GameObject& screen) {
            if (auto* change = screen.GetComponent<UI_CatChange>()) change->SetUnit(_unit);
        },
        true);
}

// Keeps the rows whose eventType is zero or more. The result points at the sheet's own rows
// instead of copying them, so the sheet must stay loaded as long as the screen holds the list.
std::vector<const Entity_CatType::Param*> UI_CatChange::ChoosableTypes() {
    return AssetManager::Instance().asset_catType.list.Where(
        [](const Entity_CatType::Param& row) { return row.eventType >= 0; });
}

void UI_CatChange::Awake() {
    paramList = ChoosableTypes();
    max = int(paramList.size());
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* row : ListRows::CopyModel(*model, *list, RowCopies, "row"))
        if (GameObject* button = row->TryGetChild(ChangeButton)) {
            // The helper has to be on the button before the list fills, since SetItemData writes
            // the breed into it and ChangeNow reads it back.
            button->AddComponent<ButtonHelper>();
            ListRows::OnClick(button, *this, &UI_CatChange::ChangeNow);
        }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_CatChange::SetItemData);
}

void UI_CatChange::SetUnit(std::shared_ptr<Unit> _unit) {
    targetUnit = std::move(_unit);
    if (UIWrapContent* list = wrapContent.TryGet()) {
        // The row count is given before the scroll starts, so the list knows how far it reaches
        // when it asks for its first rows.
        list->SetMaxIndex(max);
        list->StartScroll(false, 0, false);
    }
}

void UI_CatChange::OnStartUI() {
    if (DataManager::Instance().GetConsumableItem(ChangeItem) < 1)
        UI_Control::Instance().CloseUI(eGUISetID::ChangeSelectCat);
}

void UI_CatChange::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::ChangeSelectCat);
}

void UI_CatChange::SetItemData(GameObject& row, int, int realIndex) {
    // Rows are reused while scrolling, so one that falls outside the list is hidden here and must
    // be switched on again when it gets a valid index.
    if (realIndex < 0 || realIndex >= max) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const int type = paramList[size_t(realIndex)]->index;
    if (GameObject* name = row.TryGetChild(Name))
        if (auto* label = name->GetComponent<Label>())
            label->SetText(Localization::Get("catType" + std::to_string(type)));
    if (GameObject* icon = row.TryGetChild(Icon))
        if (auto* sprite = icon->GetComponent<Sprite>())
            sprite->SetSprite(ViewStrings::CatIconSpriteName(type));
    // The id is the breed's sheet index and not its place in the list. The two differ as soon as a
    // breed is filtered out, and Change expects the breed.
    if (GameObject* button = row.TryGetChild(ChangeButton))
        if (auto* helper = button->GetComponent<ButtonHelper>()) helper->id = type;
}

bool UI_CatChange::Change(Unit& cat, int type) {
    DataManager& data = DataManager::Instance();
    // The item is taken first, and the look changes only if that worked, so a cat never changes
    // without payment.
    if (!data.ConsumeConsumableItem(ChangeItem)) return false;
    data.ChangeNewLook(cat, type);
    return true;
}

void UI_CatChange::ChangeNow() {
    if (!targetUnit) return;
    Button* pressed = Button::current();
    // The breed is read now and captured by value, because the popup's own buttons are pressed
    // before the answer arrives.
    const int type = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    Ref<UI_CatChange> self = this;
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, Localization::Get("mas_needDicision"), [self, type] {
            // The answer comes later, so the screen and its cat are looked up again instead of
            // being kept as plain pointers.
            UI_CatChange* screen = self.TryGet();
            if (!screen || !screen->targetUnit || !Change(*screen->targetUnit, type)) return;
            UI_Control::Instance().CloseUI(eGUISetID::ChangeSelectCat);
        });
}

} // namespace mb
