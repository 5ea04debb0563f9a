/*
 * Shows the furniture sheet as a tabbed, scrolling grid and turns a confirmed press on a piece
 * into a stored order paid in coins. Awake sorts the sheet into one list per tab and builds a
 * fixed set of rows, which the wrap list then hands to SetItemData for filling as the player
 * scrolls. Each cell carries its position in the current tab's list, so a press leads through
 * BuyNow and a yes/no popup to Order. Order charges the coins, stores the order and redraws the
 * grid and the strip of open orders. A routine that runs while the screen is open keeps the
 * shipping countdown current.
 */
#include "ui/shops/UI_FurnitureShopCatalog.h"

#include "collections/Furniture.h"
#include "economy/Currencies.h"
#include "economy/FurnitureStock.h"
#include "economy/RewardTitles.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/MotionHelpers.h"
#include "foundation/NumberTexts.h"
#include "foundation/Process.h"
#include "foundation/TimeTexts.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "state/PlayerState.h"
#include "state/records/CatalogData.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"
#include "ui/shops/ShopGoods.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

// The method pointers are checked by the compiler but the strings are not, so after a rename the
// text must still match whatever asks for the handler by name.
const RegisterComponent<UI_FurnitureShopCatalog>
    registration("UI_FurnitureShopCatalog", {{"OnStartUI", &UI_FurnitureShopCatalog::OnStartUI},
                                             {"OnCloseUI", &UI_FurnitureShopCatalog::OnCloseUI},
                                             {"RefreshUI", &UI_FurnitureShopCatalog::RefreshUI},
                                             {"OnTabSub", &UI_FurnitureShopCatalog::OnTabSub},
                                             {"BuyNow", &UI_FurnitureShopCatalog::BuyNow},
                                             {"OnClickClose", &UI_FurnitureShopCatalog::OnClickClose}});

using ShopGoods::SetText;
using ShopGoods::Show;
using Piece = Entity_Furniture::Param;

constexpr int TitleY = 660;
constexpr float CellSpan = 230;
// Child positions inside the item model. Reordering the model's children means changing these too,
// since a wrong child without the expected widget is skipped silently.
constexpr int CellIcon = 0, CellPrice = 2, CellNotForSale = 3, CellOwned = 6;
constexpr int FloorType = 1, WallType = 2;
// {0} is the question, {1} the piece's title and {2} its description. In OrderedFormat below, {1}
// is the word for furniture and {2} the title.
constexpr const char* ConfirmFormat = "{0}\n\n[c][5599cc]{1}[-][/c]\n{2}";
constexpr const char* OrderedFormat = "{0}\n\n[c][5599cc]{1} ({2})[-][/c]";

using ScreenParts::ComponentOf;

GameData& Data() {
    return PlayerState::Instance().mGameData;
}

// A room has a single wall and a single floor, each held as one index, while everything else lies
// in the list of placed furniture. The type therefore decides which field is compared.
bool RoomUses(const UnitData& unit, const Piece& piece) {
    if (piece.type == WallType) return unit._room_wall == piece.index;
    if (piece.type == FloorType) return unit._room_floor == piece.index;
    return std::any_of(unit._furniture.begin(), unit._furniture.end(),
                       [&](const RoomData& placed) { return placed._assetIndex == piece.index; });
}

} // namespace

void UI_Control::UIOn_FurnitureShopCatalog() {
    Open(eGUISetID::FurnitureShopCatalog);
}

// The result serves both as tab index and as stock slot, which is why SetItemData can hand
// slotIndex to IsOwned as the slot to search.
int UI_FurnitureShopCatalog::TabOf(int furnitureType) {
    return Furniture::GetFurnitureSlotType(furnitureType);
}

bool UI_FurnitureShopCatalog::IsOwned(const Entity_Furniture::Param& piece, int tab) {
    const auto& stock = Furniture::Instance().GetFurnitureList(tab);
    if (std::any_of(stock.begin(), stock.end(),
                    [&](const auto& record) { return record->_assetIndex == piece.index; }))
        return true;
    // Pieces in use are looked for in the rooms of both unit lists, and the search stops at the
    // first match. Empty entries in either list are skipped.
    for (const auto* units : {&Data().ltUnitData, &Data().ltKittyData})
        for (const auto& unit : *units)
            if (unit && RoomUses(*unit, piece)) return true;
    return false;
}

void UI_FurnitureShopCatalog::Awake() {
    // The tabs are filled before the widget checks below, so the lists exist even if the grid
    // can't be built. Rows with a negative eventType, or with a type that has no tab, are left
    // out; the bounds check also keeps a -1 from indexing the array.
    for (const Piece* piece : AssetManager::Instance().asset_furniture.list) {
        int tab = TabOf(piece->type);
        if (piece->eventType >= 0 && tab >= 0 && tab < TabCount)
            asset_furniture[size_t(tab)].push_back(piece);
    }
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    // The model is only a template and stays hidden, so each copy has to be switched on after it
    // is made.
    model->SetActive(false);
    // With 8 rows of 3 cells, 24 cells serve a tab of any length: the list reuses the rows and
    // SetItemData refills them.
    for (int r = 0; r < slotCount; ++r) {
        GameObject* row = GameObject::Create("row", &list->gameObject());
        row->SetLayer(5);
        for (int i = 0; i < column; ++i) {
            GameObject* cell = GameObject::Instantiate(*model, row);
            cell->SetActive(true);
            cell->SetLocalPosition(GuiHelpers::SetIconArrayPosX(column, i, CellSpan));
            // BuyNow finds its piece through the id on this helper, so a cell without one could
            // not say which piece was pressed.
            if (!cell->GetComponent<ButtonHelper>()) cell->AddComponent<ButtonHelper>();
            ListRows::OnClick(cell, *this, &UI_FurnitureShopCatalog::BuyNow);
        }
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_FurnitureShopCatalog::SetItemData);
}

void UI_FurnitureShopCatalog::OnStartUI() {
    // Stopping the old routine first keeps a second opening from leaving two countdowns running.
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlowRefresh(this), "UI_FurnitureShopCatalog.TimeFlowRefresh");
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOn("FURNITURE SHOP", Localization::Get("catalog"), TitleY, false);
        hud->ShowFullMoneyUI(true);
    }
    // Clears a leftover flag, so that opening the screen doesn't animate an order placed earlier.
    isBuy = false;
    ShowUI();
}

// Takes back the title and money display that OnStartUI put on the stage HUD, and drops the handle
// of the stopped countdown.
void UI_FurnitureShopCatalog::OnCloseUI() {
    StopCoroutine(coTimeFlow);
    coTimeFlow = {};
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowFullMoneyUI(false);
        hud->ShowTitleOff();
    }
}

void UI_FurnitureShopCatalog::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::FurnitureShopCatalog);
}

// Rounds up so that a part-filled last row counts: 7 pieces in 3 columns give (7 + 2) / 3 = 3
// rows.
void UI_FurnitureShopCatalog::JudgeMaxCount() {
    if (UIWrapContent* list = wrapContent.TryGet())
        list->SetMaxIndex((int(Shown().size()) + column - 1) / column);
}

void UI_FurnitureShopCatalog::ShowUI() {
    // The row count has to be set before StartScroll lays out the rows, because it may differ from
    // the previous tab's.
    JudgeMaxCount();
    CheckCatalogPurchase(0);
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, 0, false);
}

void UI_FurnitureShopCatalog::OnTabSub() {
    // The tab bar is the parent of the pressed button; if there is none, the current tab stays.
    // The clamp matters because Shown() indexes the array without a check.
    if (UI_Tabs* bar =
            ComponentOf<UI_Tabs>(Button::current() ? Button::current()->gameObject().parent() : nullptr))
        slotIndex = std::clamp(bar->tabIndex, 0, TabCount - 1);
    ShowUI();
}

void UI_FurnitureShopCatalog::SetItemData(GameObject& go, int, int realIndex) {
    const auto& shown = Shown();
    int rows = (int(shown.size()) + column - 1) / column;
    if (realIndex < 0 || realIndex >= rows) {
        go.SetActive(false);
        return;
    }
    go.SetActive(true);
    for (int i = 0; i < column; ++i) {
        GameObject* cell = go.TryGetChild(i);
        if (!cell) continue;
        // Turns row and column into a list position. With 7 pieces, row 2 covers positions 6, 7
        // and 8, so its first cell is shown and the other two are hidden.
        int p = realIndex * column + i;
        if (p >= int(shown.size())) {
            cell->SetActive(false);
            continue;
        }
        // Rows are reused, so a cell hidden in an earlier filling must be switched on again, and
        // both price labels are set each time for the same reason.
        cell->SetActive(true);
        if (ButtonHelper* id = cell->GetComponent<ButtonHelper>()) id->id = p;
        const Piece& piece = *shown[size_t(p)];
        if (Sprite* icon = ComponentOf<Sprite>(cell->TryGetChild(CellIcon))) {
            icon->SetAtlas(GameExtensions::Atlas(piece));
            icon->SetSprite(piece.resName);
        }
        // Awake has dropped negative values, so this means 0 here; from 1 up a piece is shown with
        // the not-for-sale text in place of its price.
        bool forSale = piece.eventType < 1;
        Label* price = ComponentOf<Label>(cell->TryGetChild(CellPrice));
        Label* notForSale = ComponentOf<Label>(cell->TryGetChild(CellNotForSale));
        Show(price ? &price->gameObject() : nullptr, forSale);
        Show(notForSale ? &notForSale->gameObject() : nullptr, !forSale);
        if (forSale)
            SetText(price, NumberTexts::Instance().GetMoneyCost(defMoneyType::COIN, piece.cost));
        else
            SetText(notForSale, Localization::Get("notForSale"));
        if (Sprite* owned = ComponentOf<Sprite>(cell->TryGetChild(CellOwned)))
            owned->SetColor(IsOwned(piece, slotIndex) ? ViewColors::White : ViewColors::FaintBlack);
    }
}

void UI_FurnitureShopCatalog::BuyNow() {
    const auto& shown = Shown();
    int p = ShopGoods::PressedId();
    if (p < 0 || p >= int(shown.size())) return;
    const Piece* piece = shown[size_t(p)];
    if (piece->eventType >= 1) {
        CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, Localization::Get("msg_notForSale"));
        return;
    }
    auto [title, description] =
        RewardTitles::Instance().GetRewardTitle(defRewardType::FURNITURE, piece->index, false);
    // The answer arrives later, when the screen may be gone, so the callback holds a Ref and
    // checks it. The piece pointer leads to the sheet's entry, not into the tab list.
    Ref<UI_FurnitureShopCatalog> self = this;
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, mb::Format(ConfirmFormat, Localization::Get("msg_confirmBuy"), title, description),
        [self, piece] {
            if (UI_FurnitureShopCatalog* screen = self.TryGet()) screen->Order(*piece);
        });
}

void UI_FurnitureShopCatalog::Order(const Entity_Furniture::Param& piece) {
    FurnitureStock& stock = FurnitureStock::Instance();
    // The limit is told after the player has said yes, and before anything is charged.
    if (int(stock.GetCatalogData().size()) >= MaxOrders) {
        CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, Localization::Get("msg_cantOrder"));
        CheckCatalogPurchase(0);
        return;
    }
    // The cost goes in as a negative amount. If the charge is refused, the method ends before any
    // order is stored.
    if (!Currencies::Instance().ConsumeMoney(defMoneyType::COIN, -piece.cost, true)) return;
    auto order = std::make_shared<CatalogData>();
    order->_assetIndex = piece.index;
    order->_subType = piece.subType;
    stock.AddCatalogData(order);
    // Must be set before ShowUI, whose call to CheckCatalogPurchase uses it to animate the last
    // icon.
    isBuy = true;
    std::string title =
        RewardTitles::Instance().GetRewardTitle(defRewardType::FURNITURE, piece.index, false).first;
    CommonPopupManager::Instance().StartPopup(
        ePopupType::TOAST,
        mb::Format(OrderedFormat, Localization::Get("msg_purchase"), Localization::Get("furniture"), title));
    SoundManager::Instance().Purchase(0);
    ShowUI();
}

void UI_FurnitureShopCatalog::CheckCatalogPurchase(int) {
    GameObject* strip = orderTrans.TryGet();
    if (!strip) return;
    const auto& orders = FurnitureStock::Instance().GetCatalogData();
    int n = int(orders.size());
    // Each place has an order icon as child 0 and an empty mark as child 1, and exactly one of
    // them is shown. With 2 orders in 3 places, the first two show icons and the third its mark.
    for (int k = 0; k < strip->childCount(); ++k) {
        GameObject* place = strip->TryGetChild(k);
        GameObject* icon = place->TryGetChild(0);
        if (k < n) {
            const Piece* piece =
                AssetManager::Instance().asset_furniture.list.Find(orders[size_t(k)]->_assetIndex);
            if (Sprite* sprite = ComponentOf<Sprite>(icon); sprite && piece) {
                sprite->SetAtlas(GameExtensions::Atlas(*piece));
                sprite->SetSprite(piece->resName);
            }
            // Only the last order's icon is animated, and the flag is cleared at once so that
            // later redraws, such as a tab change, leave it still.
            if (k == n - 1 && isBuy && icon) {
                isBuy = false;
                MotionHelpers::Instance().ScaleTweenUI(*icon, nullptr);
            }
        }
        Show(icon, k < n);
        Show(place->TryGetChild(1), k >= n);
    }
}

Routine UI_FurnitureShopCatalog::TimeFlowRefresh(Ref<UI_FurnitureShopCatalog> screen) {
    // The target is fixed when the routine starts; opening the screen again starts a new routine
    // with a new target.
    DateTime target = GameExtensions::GetTomorrowTime();
    // The screen is looked up again after each wait, so the loop ends by itself once the component
    // no longer exists.
    while (UI_FurnitureShopCatalog* live = screen.TryGet()) {
        if (Label* label = live->infoLabel.TryGet())
            label->SetText(Localization::Format(
                "info_orderShipped",
                TimeTexts::Instance().GetTimeStringMinute2(ShopGoods::SecondsUntil(target) / 60)));
        co_await *Process::WaitSeconds(1);
    }
}

} // namespace mb
