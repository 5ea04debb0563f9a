/*
 * Lets the player gather units of stocked furniture into a selection and then takes them out of
 * the stock in one step. The selection is a separate list of piece and count, so until OnClickSell
 * the stock records stay unchanged and the stock grid shows each record's count minus what is
 * picked. A press in the stock grid adds a unit, a press in the selection grid puts one back, and
 * both end in RedrawPicked. The selection outlives a change of tab but is emptied whenever the
 * screen starts.
 */
#include "ui/shops/UI_FurnitureShopSell.h"

#include "collections/Furniture.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "state/KeyWriters.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/shops/ShopGoods.h"

#include <algorithm>

namespace mb {
namespace {

// The handlers for picking and putting back are not in this table, because MakeRows ties them
// directly to the cells it creates.
const RegisterComponent<UI_FurnitureShopSell>
    registration("UI_FurnitureShopSell", {{"OnStartUI", &UI_FurnitureShopSell::OnStartUI},
                                          {"OnCloseUI", &UI_FurnitureShopSell::OnCloseUI},
                                          {"RefreshUI", &UI_FurnitureShopSell::RefreshUI},
                                          {"OnTabSub", &UI_FurnitureShopSell::OnTabSub},
                                          {"OnClickSell", &UI_FurnitureShopSell::OnClickSell},
                                          {"OnClickClose", &UI_FurnitureShopSell::OnClickClose}});

using ShopGoods::SetText;

constexpr float CellSpan = 130;
// The number of row objects built for the selection grid, not a limit on what can be picked:
// JudgeMaxCountSelect sets the list's row count from the selection's size.
constexpr int SelectRows = 2;
// The kinds of room furniture the stock is filed under, one per tab.
constexpr int StockSlots = 5;
// Child positions inside the cell model; they must follow the order of its children.
constexpr int CellIcon = 0, CellCount = 1, CellName = 2;

using ScreenParts::ComponentOf;

// Rounds up, so a part-filled row counts as a row. With 3 columns, 4 entries give (4 + 2) / 3 = 2
// rows and 0 entries give 0. The column count must be above zero.
int Rows(int size, int column) {
    return (size + column - 1) / column;
}

} // namespace

void UI_Control::UIOn_FurnitureShopSell() {
    Open(eGUISetID::FurnitureShopSell);
}

// Builds the cells for both grids from the same model; only the number of rows and the press
// handler differ. Without a model it returns before InitScroll.
void UI_FurnitureShopSell::MakeRows(UIWrapContent& list, int rows, void (UI_FurnitureShopSell::*press)()) {
    GameObject* model = itemPrefab.TryGet();
    if (!model) return;
    for (int r = 0; r < rows; ++r) {
        GameObject* row = GameObject::Create("row", &list.gameObject());
        row->SetLayer(5);
        for (int i = 0; i < column; ++i) {
            GameObject* cell = GameObject::Instantiate(*model, row);
            cell->SetActive(true);
            cell->SetLocalPosition(GuiHelpers::SetIconArrayPosX(column, i, CellSpan));
            // FillCell writes the cell's position into this helper, and the press handlers read a
            // position back to find the entry.
            if (!cell->GetComponent<ButtonHelper>()) cell->AddComponent<ButtonHelper>();
            ListRows::OnClick(cell, *this, press);
        }
    }
    list.InitScroll();
}

void UI_FurnitureShopSell::Awake() {
    if (GameObject* model = itemPrefab.TryGet()) model->SetActive(false);
    if (UIWrapContent* stock = wrapContent.TryGet()) {
        MakeRows(*stock, heightMax, &UI_FurnitureShopSell::PutFurniture);
        ListRows::FillWith(*stock, *this, &UI_FurnitureShopSell::SetFurnitureData);
    }
    if (UIWrapContent* picked = selectWrapContent.TryGet()) {
        MakeRows(*picked, SelectRows, &UI_FurnitureShopSell::ReturnFurniture);
        ListRows::FillWith(*picked, *this, &UI_FurnitureShopSell::SetSelectData);
    }
    // The caption's own outline colour is kept here, before ShowPicked first replaces it with the
    // disabled one, so that it can be restored once something is picked.
    if (Button* sell = bt_sell.TryGet())
        if (Label* caption = sell->gameObject().GetComponentInChildren<Label>())
            litRim = caption->outlineColor;
}

void UI_FurnitureShopSell::OnStartUI() {
    // Cleared before ShowUI, which derives the selection's row count and the sell button's state
    // from this list.
    selectList.clear();
    ShowUI();
    // ShowUI restarts only the stock grid, so that a tab change leaves the selection's scroll
    // alone; on opening, the selection is started here.
    if (UIWrapContent* picked = selectWrapContent.TryGet()) picked->StartScroll(false, 0, false);
}

void UI_FurnitureShopSell::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::FurnitureShopSell);
}

// The current tab's records without event pieces (eventType 1 and up) and without records whose
// piece isn't in the sheet. Cell ids are positions in this filtered list, not in the stock, so
// whoever reads an id must index a list made here. The entries are shared with the stock, so a
// change through one changes the stock record.
std::vector<std::shared_ptr<FurnitureData>> UI_FurnitureShopSell::SaleList() const {
    std::vector<std::shared_ptr<FurnitureData>> list;
    AssetManager& assets = AssetManager::Instance();
    for (const auto& record : Furniture::Instance().GetFurnitureList(slotIndex)) {
        const auto* piece = assets.asset_furniture.list.Find(record->_assetIndex);
        if (piece && piece->eventType < 1) list.push_back(record);
    }
    return list;
}

// Returns at the first match, which is the whole amount because PutFurniture keeps one entry per
// piece. A piece that isn't picked gives 0.
int UI_FurnitureShopSell::Selected(int assetIndex) const {
    for (const FurnitureData& picked : selectList)
        if (picked._assetIndex == assetIndex) return picked._count;
    return 0;
}

void UI_FurnitureShopSell::JudgeMaxCountFurniture() {
    if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(Rows(int(SaleList().size()), column));
}

void UI_FurnitureShopSell::JudgeMaxCountSelect() {
    if (UIWrapContent* list = selectWrapContent.TryGet())
        list->SetMaxIndex(Rows(int(selectList.size()), column));
    // Tied to the row count so that each place that updates the selection's size also updates the
    // hint and the sell button.
    ShowPicked();
}

// With nothing picked the selection says how to pick, and the sell button is grey and takes no press.
void UI_FurnitureShopSell::ShowPicked() {
    const bool picked = !selectList.empty();
    ScreenParts::Show(pickHint, !picked);
    Button* sell = bt_sell.TryGet();
    if (!sell) return;
    sell->isEnabled = picked;
    if (Sprite* face = sell->gameObject().GetComponent<Sprite>())
        face->SetSprite(picked ? ViewStrings::Btn_Red : ViewStrings::Btn_Gray);
    if (Label* caption = sell->gameObject().GetComponentInChildren<Label>())
        caption->outlineColor = picked ? litRim : ViewColors::DisableFontEffect;
}

void UI_FurnitureShopSell::ShowUI() {
    // Tests the filtered list, so the text also appears in a tab that holds nothing but event
    // pieces.
    if (GameObject* empty = gameObject().Find("window/txt_empty")) empty->SetActive(SaleList().empty());
    JudgeMaxCountFurniture();
    JudgeMaxCountSelect();
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, 0, false);
}

void UI_FurnitureShopSell::OnTabSub() {
    // The pressed button's parent is the tab bar; without one the tab stays as it was. The
    // selection is not cleared, so it can hold pieces from several tabs.
    if (UI_Tabs* bar =
            ComponentOf<UI_Tabs>(Button::current() ? Button::current()->gameObject().parent() : nullptr))
        slotIndex = bar->tabIndex;
    ShowUI();
}

// A piece with no units left stays in its cell, greyed and marked "x 0". If the sheet has no such
// piece, the name is emptied but the icon is left as it was.
void UI_FurnitureShopSell::FillCell(GameObject& cell, int position, int assetIndex, int count) {
    cell.SetActive(true);
    if (ButtonHelper* id = cell.GetComponent<ButtonHelper>()) id->id = position;
    const auto* piece = AssetManager::Instance().asset_furniture.list.Find(assetIndex);
    if (Sprite* icon = ComponentOf<Sprite>(cell.TryGetChild(CellIcon)); icon && piece) {
        icon->SetAtlas(GameExtensions::Atlas(*piece));
        icon->SetSprite(piece->resName);
        icon->GrayScale(count == 0);
    }
    SetText(ComponentOf<Label>(cell.TryGetChild(CellCount)), "x " + std::to_string(count));
    SetText(ComponentOf<Label>(cell.TryGetChild(CellName)), piece ? Localization::Get(piece->name) : "");
}

// The size must come from the same list that is read below, since it is the only bound on the
// position used as an index.
void UI_FurnitureShopSell::FillRow(GameObject& go, int realIndex, int size, bool stock) {
    if (realIndex < 0 || realIndex >= Rows(size, column)) {
        go.SetActive(false);
        return;
    }
    go.SetActive(true);
    auto sale = stock ? SaleList() : std::vector<std::shared_ptr<FurnitureData>>{};
    for (int i = 0; i < column; ++i) {
        GameObject* cell = go.TryGetChild(i);
        if (!cell) continue;
        int p = realIndex * column + i;
        if (p >= size) {
            cell->SetActive(false);
            continue;
        }
        if (stock) {
            const FurnitureData& record = *sale[size_t(p)];
            // Shows what can still be picked: a record of 5 with 2 selected reads "x 3".
            FillCell(*cell, p, record._assetIndex, record._count - Selected(record._assetIndex));
        } else {
            const FurnitureData& picked = selectList[size_t(p)];
            FillCell(*cell, p, picked._assetIndex, picked._count);
        }
    }
}

void UI_FurnitureShopSell::SetFurnitureData(GameObject& go, int, int realIndex) {
    FillRow(go, realIndex, int(SaleList().size()), true);
}

void UI_FurnitureShopSell::SetSelectData(GameObject& go, int, int realIndex) {
    FillRow(go, realIndex, int(selectList.size()), false);
}

void UI_FurnitureShopSell::PutFurniture() {
    auto sale = SaleList();
    int p = ShopGoods::PressedId();
    if (p < 0 || p >= int(sale.size())) return;
    const FurnitureData& record = *sale[size_t(p)];
    // Stops the selection from exceeding the stock: with 2 units and 2 already picked, a further
    // press does nothing.
    if (record._count - Selected(record._assetIndex) <= 0) return;
    auto picked = std::find_if(selectList.begin(), selectList.end(),
                               [&](const FurnitureData& d) { return d._assetIndex == record._assetIndex; });
    // Taken before the selection changes, because RedrawPicked compares it with the new row count.
    const int rowsBefore = Rows(int(selectList.size()), column);
    if (picked != selectList.end())
        picked->_count += 1;
    else
        selectList.push_back(FurnitureData{record._assetIndex, 1});
    RedrawPicked(rowsBefore);
}

void UI_FurnitureShopSell::ReturnFurniture() {
    int p = ShopGoods::PressedId();
    if (p < 0 || p >= int(selectList.size())) return;
    const int rowsBefore = Rows(int(selectList.size()), column);
    // An entry that reaches 0 is removed at once, so each entry left holds at least one unit and
    // an empty list means nothing is picked.
    if (--selectList[size_t(p)]._count <= 0) selectList.erase(selectList.begin() + p);
    RedrawPicked(rowsBefore);
}

// The stock's counts and the selection after a pick or a put-back. The selection keeps its scroll
// while it holds as many rows as before; with a row more or less, its rows are laid out afresh, as
// rows placed for the old count would stand outside the new one and show nothing.
void UI_FurnitureShopSell::RedrawPicked(int rowsBefore) {
    JudgeMaxCountSelect();
    // A pick changes the stock's counts but not its number of rows, so refilling the cells in
    // place is enough.
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
    // With 3 columns, going from 3 to 4 entries makes 1 row into 2 and starts the scroll afresh,
    // while going from 4 to 5 stays at 2 rows and keeps it.
    const bool sameRows = Rows(int(selectList.size()), column) == rowsBefore;
    if (UIWrapContent* list = selectWrapContent.TryGet()) list->StartScroll(sameRows, 0, false);
}

void UI_FurnitureShopSell::OnClickSell() {
    if (selectList.empty()) return;
    // The selected units leave the stock here, once; records at 0 stay in the stock.
    for (int slot = 0; slot < StockSlots; ++slot)
        for (const auto& record : Furniture::Instance().GetFurnitureList(slot)) {
            int picked = Selected(record->_assetIndex);
            if (picked > 0) record->_count = std::max(0, record->_count - picked);
        }
    KeyWriters::Instance().SaveFurniture();
    // Emptied only after the loop, which reads the amounts through Selected. A second press then
    // finds nothing picked and returns at the top.
    selectList.clear();
    JudgeMaxCountFurniture();
    JudgeMaxCountSelect();
    // The stock has as many records as before, so its scroll can be kept, while the now empty
    // selection starts anew.
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(true, 0, false);
    if (UIWrapContent* list = selectWrapContent.TryGet()) list->StartScroll(false, 0, false);
}

} // namespace mb
