/*
 * Shows the player's fish as a scrolling grid, and opens a popup for the one that is pressed.
 * Awake builds a fixed set of rows once; opening the panel copies the fish ids from the game data
 * into fishes, sets the row limit and starts the scroll. SetItemData then fills a row from fishes
 * by its real index, and a press finds its fish through the index stored on the cell. The grid and
 * the popup both read fishes, so positions hold only until ShowUI rebuilds it.
 */
#include "ui/games/UI_FishInven.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/games/FishTexts.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

const RegisterComponent<UI_FishInven> registration("UI_FishInven",
                                                   {{"OnStartUI", &UI_FishInven::OnStartUI},
                                                    {"OnCloseUI", &UI_FishInven::OnCloseUI},
                                                    {"OnCloseButton", &UI_FishInven::OnCloseButton}});

// Ids from this value up are left out of the grid.
constexpr int FishBelow = 100;

} // namespace

void UI_Control::UIOn_FishInven() {
    Open(eGUISetID::FishInven);
}

// Without the cell template or the list no rows are built and no fill callback is set. The
// template itself is switched off, so each copy is switched on once it is named and placed.
void UI_FishInven::Awake() {
    GameObject* cell = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!cell || !list) return;
    cell->SetActive(false);
    for (int r = 0; r < slotCount; ++r) {
        GameObject* row = GameObject::Create("row", &list->gameObject());
        row->SetLayer(list->gameObject().layer());
        for (int c = 0; c < colume; ++c) {
            GameObject* copy = GameObject::Instantiate(*cell, row);
            copy->SetName("cell" + std::to_string(c));
            copy->SetLocalPosition(GuiHelpers::SetIconArrayPosX(colume, c, CellSpan));
            copy->AddComponent<ButtonHelper>();
            copy->SetActive(true);
            ListRows::OnClick(copy, *this, &UI_FishInven::UIOn_FishPopUP);
        }
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_FishInven::SetItemData);
}

void UI_FishInven::OnStartUI() {
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("FISH", Localization::Get("fish"), TitleY, false);
    ShowUI();
}

void UI_FishInven::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
}

void UI_FishInven::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::FishInven);
}

// Rebuilds from scratch at each opening, keeping the order of ltFish; an id held twice gets two
// cells.
void UI_FishInven::ShowUI() {
    fishes.clear();
    for (int id : DataManager::Instance().mGameData.ltFish)
        if (id < FishBelow) fishes.push_back(id);
    JudgeMaxCount();
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, 0, false);
}

void UI_FishInven::JudgeMaxCount() {
    const int count = int(fishes.size());
    // Rounds up so that a part-filled last row counts: with 4 columns, 9 fish give (9 + 3) / 4 = 3
    // rows.
    if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex((count + colume - 1) / colume);
    if (GameObject* none = msg.TryGet()) none->SetActive(count == 0);
}

void UI_FishInven::SetItemData(GameObject& row, int, int realIndex) {
    const int count = int(fishes.size());
    // Divides as floats to keep the part-filled row: with 9 fish in 4 columns the limit is 2.25,
    // so row 2 shows and row 3 is hidden.
    if (realIndex < 0 || float(realIndex) >= float(count) / float(colume)) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    for (int c = 0; c < colume && c < row.childCount(); ++c) {
        GameObject* cell = row.GetChild(c);
        const int i = c + colume * realIndex;
        if (i >= count) {
            cell->SetActive(false);
            continue;
        }
        // A row may have been filled before with fewer fish, so cells hidden then must be switched
        // on again.
        cell->SetActive(true);
        const int id = fishes[size_t(i)];
        if (GameObject* picture = cell->TryGetChild(0))
            if (Sprite* sprite = picture->GetComponent<Sprite>()) sprite->SetSprite(FishTexts::Sprite(id));
        if (GameObject* value = cell->TryGetChild(1))
            if (Label* label = value->GetComponentInChildren<Label>())
                if (const Entity_Fish::Param* asset = FishTexts::Row(id))
                    label->SetText(FishTexts::Heart(*asset));
        // Holds the position in fishes, not the fish id; UIOn_FishPopUP looks the id up from it.
        if (ButtonHelper* helper = cell->GetComponent<ButtonHelper>()) helper->id = i;
    }
}

// The click handler takes no argument, so the cell is found through the button being pressed. An
// index outside fishes, or a fish with no table row, opens nothing.
void UI_FishInven::UIOn_FishPopUP() {
    Button* pressed = Button::current();
    const int i = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (i < 0 || i >= int(fishes.size())) return;
    const int id = fishes[size_t(i)];
    const Entity_Fish::Param* row = id < FishBelow ? FishTexts::Row(id) : nullptr;
    if (!row) return;
    UI_Control::Instance().UIOn_FishPopUP(i, FishTexts::Sprite(id), FishTexts::Title(*row),
                                          FishTexts::Info(*row));
}

} // namespace mb
