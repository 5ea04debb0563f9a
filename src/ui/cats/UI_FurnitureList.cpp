/*
 * Shows furniture as a scrolling grid of entries and reports the player's pick to a callback.
 * Awake builds the reusable rows, then SetList stores the list, the callback and whether a keep
 * entry leads the grid, and starts the scroll. SetItemData turns each row and column into a list
 * index and leaves it on the entry's button, where SelectFurniture reads it. The callback also
 * receives a separate value when the screen closes.
 */
#include "ui/cats/UI_FurnitureList.h"

#include "collections/CatRoom.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/GameExtensions.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewStrings.h"

namespace mb {
namespace {

const RegisterComponent<UI_FurnitureList> registration("UI_FurnitureList",
                                                       {{"OnStartUI", &UI_FurnitureList::OnStartUI},
                                                        {"OnCloseUI", &UI_FurnitureList::OnCloseUI},
                                                        {"OnCloseButton", &UI_FurnitureList::OnCloseButton}});

constexpr float EntrySpan = 132;
constexpr const char* KeepIcon = "icon_keep";
constexpr const char* FirstAtlas = "atlas_furniture1";

void Dress(GameObject& entry, const std::string& atlas, const std::string& sprite, const std::string& count) {
    if (GameObject* icon = entry.Find("icon"))
        if (Sprite* picture = icon->GetComponent<Sprite>()) {
            // The atlas is set before the sprite because the keep icon and the pieces can come
            // from different atlases, and the name has to be found in the right one.
            picture->SetAtlas(atlas);
            picture->SetSprite(sprite);
        }
    if (GameObject* label = entry.Find("count"))
        if (Label* text = label->GetComponent<Label>()) text->SetText(count);
}

} // namespace

void UI_Control::UIOn_FurnitureList(bool keepIcon, std::vector<std::shared_ptr<FurnitureData>> list,
                                    IntAction action) {
    Open(eGUISetID::FurnitureList, [keepIcon, list, action](GameObject& screen) {
        if (auto* picker = screen.GetComponent<UI_FurnitureList>()) picker->SetList(keepIcon, list, action);
    });
}

void UI_FurnitureList::Awake() {
    GameObject* model = m_Item.TryGet();
    UIWrapContent* list = m_WrapContent.TryGet();
    if (!model || !list) return;
    model->SetActive(false);
    Ref<UI_FurnitureList> self = this;
    for (int r = 0; r < RowCopies; ++r) {
        GameObject* row = GameObject::Instantiate(*model, &list->gameObject());
        row->SetName("row" + std::to_string(r));
        // The template is one entry: the row holds five copies of it.
        GameObject* first = row->GetChild(0);
        // All copies are made before the first entry gets its helper and handler, so each entry
        // receives its own exactly once in the loop below.
        for (int k = 1; k < column; ++k)
            GameObject::Instantiate(*first, row);
        for (int k = 0; k < column; ++k) {
            GameObject& entry = *row->GetChild(k);
            entry.SetName("entry" + std::to_string(k));
            entry.SetLocalPosition(GuiHelpers::SetIconArrayPosX(column, k, EntrySpan));
            entry.AddComponent<ButtonHelper>();
            if (Button* button = entry.GetComponent<Button>())
                button->onClick.Add([self] {
                    if (UI_FurnitureList* picker = self.TryGet()) picker->SelectFurniture();
                });
        }
        row->SetActive(true);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_FurnitureList::SetItemData);
}

void UI_FurnitureList::SetList(bool keepIcon, std::vector<std::shared_ptr<FurnitureData>> list,
                               std::function<void(int)> action) {
    m_KeepIcon = keepIcon;
    m_List = std::move(list);
    m_Action = std::move(action);
    // An empty list shows nothing, not even the keep entry.
    maxItemCount = m_List.empty() ? 0 : int(m_List.size()) + (m_KeepIcon ? 1 : 0);
    if (GameObject* empty = m_Empty.TryGet()) empty->SetActive(m_List.empty());
    if (UIWrapContent* wrap = m_WrapContent.TryGet()) {
        // RowCount depends on maxItemCount, so the list and the keep flag have to be stored before
        // this point.
        wrap->SetMaxIndex(RowCount());
        wrap->StartScroll(false, 0, false);
    }
}

void UI_FurnitureList::SetItemData(GameObject& row, int, int realIndex) {
    // Unused rows are hidden rather than removed, because scrolling can bring them back with a
    // valid index.
    if (realIndex < 0 || realIndex >= RowCount()) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    for (int k = 0; k < column && k < row.childCount(); ++k) {
        GameObject& entry = *row.GetChild(k);
        // The keep entry takes the first place and shifts the furniture by one. With it on, row 0
        // column 0 gives -1 and row 1 column 0 gives 5 - 1 = 4; without it, that second cell gives
        // 5.
        const int index = realIndex * column + k - (m_KeepIcon ? 1 : 0);
        // The size is cast to int because the index can be -1. Compared as an unsigned number, -1
        // would seem past the end and the keep entry would be hidden.
        if (index >= int(m_List.size())) {
            entry.SetActive(false);
            continue;
        }
        entry.SetActive(true);
        // Stored before the keep check below, so the keep entry's button carries its own id as
        // well.
        if (ButtonHelper* id = entry.GetComponent<ButtonHelper>()) id->id = index;
        // This entry has no record behind it, so it is dressed and left before the list is read at
        // a negative index.
        if (index == KeepEntry) {
            Dress(entry, FirstAtlas, KeepIcon, "");
            continue;
        }
        const FurnitureData& record = *m_List[size_t(index)];
        const Entity_Furniture::Param* piece = CatRoom::Row(record._assetIndex);
        if (piece)
            Dress(entry, GameExtensions::Atlas(*piece), piece->resName,
                  Format(ViewStrings::CountFormat, record._count));
    }
}

void UI_FurnitureList::SelectFurniture() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // The callback gets the pick while the screen is still open, and the close request follows.
    // The id is an index into the list passed to SetList, or the keep entry's value.
    if (m_Action) m_Action(id);
    UI_Control::Instance().CloseUI(eGUISetID::FurnitureList);
}

void UI_FurnitureList::OnCloseUI() {
    // Closing is reported through the same callback as a pick, so the callback has to tell this
    // value from a list index.
    if (m_Action) m_Action(Closed);
}

void UI_FurnitureList::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::FurnitureList);
}

} // namespace mb
