/*
 * Lists the tower props for sale and opens the purchase popup for a pressed tile. A change of menu
 * or sub tab rebuilds _shopList and restarts the scroll, which calls SetPropScroll to fill each
 * row. Every shown tile stores its position in _shopList in its ButtonHelper, and UIOn_BuyProp
 * reads that position back. The list and the row count must therefore change together, the list
 * first.
 */
#include "ui/tower/UI_TowerCatalog.h"

#include "collections/TowerProps.h"
#include "economy/Currencies.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/NumberTexts.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "state/records/PropData.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"

#include <algorithm>

namespace mb {
namespace {

using M = UI_TowerCatalog;
const RegisterComponent<UI_TowerCatalog> registration("UI_TowerCatalog",
                                                      {{"OnStartUI", &M::OnStartUI},
                                                       {"OnCloseUI", &M::OnCloseUI},
                                                       {"OnCloseButton", &M::OnCloseButton},
                                                       {"OnTab", &M::OnTab},
                                                       {"OnTabSub", &M::OnTabSub},
                                                       {"UIOn_BuyProp", &M::UIOn_BuyProp}});

constexpr const char* CountFormat = "{0} / {1}";

// Gives null both when the child is missing and when it lacks the component, so callers test the
// result before use.
template <class T>
T* Part(GameObject& tile, const char* name) {
    GameObject* at = tile.Find(name);
    return at ? at->GetComponent<T>() : nullptr;
}

void Show(GameObject& tile, const char* name, bool on) {
    if (GameObject* at = tile.Find(name)) at->SetActive(on);
}

// The balance a price is paid from; none for a currency the catalogue does not take.
std::optional<int> Balance(int costType) {
    Currencies& money = Currencies::Instance();
    switch (costType) {
    case defMoneyType::GEM:
        return money.GetGem();
    case defMoneyType::PLAY_POINT:
        return money.GetPlayPoint();
    case defMoneyType::COIN:
        return money.GetCoin();
    default:
        return std::nullopt;
    }
}

} // namespace

void UI_Control::UIOn_CatTower_PropShop() {
    Open(eGUISetID::CatTower_PropShop);
}

bool UI_TowerCatalog::Sells(PropMenus::Row row) {
    if (!row || row->index == 0) return false;
    if (row->eventType == 0) return true;
    // The record's presence is what counts; its haveCount is not read. A negative event type fails
    // the first test and is never looked up.
    return row->eventType > 0 && TowerProps::Instance().GetPropData(row->index);
}

// A prop without a record counts as 0 owned. The row itself must not be null.
int UI_TowerCatalog::OwnedCount(PropMenus::Row row) {
    std::shared_ptr<PropData> data = TowerProps::Instance().GetPropData(row->index);
    return data ? data->haveCount : 0;
}

void UI_TowerCatalog::Awake() {
    if (UI_Tabs* bar = _mainTabs.TryGet()) PropMenus::ShowMainTabs(bar->gameObject());
    UIWrapContent* list = wrapContent.TryGet();
    GameObject* model = item.TryGet();
    if (!list || !model) return;
    // Only these few rows are built; SetPropScroll fills them again for whichever part of the list
    // is in view.
    for (GameObject* copy : ListRows::CopyModel(*model, *list, ScrollItemCount, "row"))
        for (int at = 0; at < copy->childCount(); ++at) {
            GameObject* tile = copy->GetChild(at);
            // The helper carries the tile's list position from SetPropItemData to UIOn_BuyProp.
            // One already on the model is reused, so a tile never gets a second.
            if (!tile->GetComponent<ButtonHelper>()) tile->AddComponent<ButtonHelper>();
            ListRows::OnClick(tile, *this, &M::UIOn_BuyProp);
        }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &M::SetPropScroll);
}

void UI_TowerCatalog::OnStartUI() {
    // Only the first opening picks a menu. Nothing resets _menuType on closing, so a later opening
    // of the same screen keeps the last menu and sub tab.
    if (_menuType == MenuType::None) SetMenuType(MenuType::Furniture, true);
    ShowUI(true);
}

void UI_TowerCatalog::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::CatTower_PropShop);
}

void UI_TowerCatalog::ShowUI(bool refresh) {
    if (refresh && !_shopList.empty())
        if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(true, 0, false);
}

void UI_TowerCatalog::SetMenuType(MenuType type, bool isNoExcute) {
    if (type == _menuType) return;
    _menuType = type;
    PropMenus::ShowMenu(_mainTabs.TryGet(), _subTabs.TryGet(), _menuType, isNoExcute, false);
    // Forced, because the detail may already be None under the old menu; without the force the
    // early return would leave the old menu's props in the list.
    SetDetailType(PropDetailType::None, true, true);
}

void UI_TowerCatalog::SetDetailType(PropDetailType detail, bool isNoExcute, bool force) {
    if (detail == _detailType && !force) return;
    _detailType = detail;
    // The sub tab is marked only when the change comes from code. After a press in OnTabSub the
    // bar already stands on the right tab.
    if (isNoExcute) PropMenus::MarkDetailTab(_subTabs.TryGet(), _menuType, detail, false);
    // The list must be rebuilt before the scroll starts, since the row count comes from its size.
    SetPropData();
    InitPropScroll();
}

void UI_TowerCatalog::OnTab() {
    UI_Tabs* bar = _mainTabs.TryGet();
    // The tab index is cast straight to MenuType, so the main tabs have to stand in the order of
    // that enum.
    if (bar && bar->tabIndex != int(_menuType)) SetMenuType(MenuType(bar->tabIndex), false);
}

void UI_TowerCatalog::OnTabSub() {
    UI_Tabs* bar = _subTabs.TryGet();
    if (!bar) return;
    // A sub tab's index is a position in the current menu's list of details, not a PropDetailType
    // value, so it is range-checked and looked up.
    const auto& types = PropMenus::DetailTypes(_menuType, false);
    if (bar->tabIndex < 0 || bar->tabIndex >= int(types.size())) return;
    if (types[size_t(bar->tabIndex)] != _detailType)
        SetDetailType(types[size_t(bar->tabIndex)], false, false);
}

void UI_TowerCatalog::SetPropData() {
    _shopList = PropMenus::List(_menuType, _detailType, false, &M::Sells);
}

void UI_TowerCatalog::InitPropScroll() {
    UIWrapContent* list = wrapContent.TryGet();
    if (!list) return;
    // Rounds up so that a part-filled last row counts: 7 props give (7 + 2) / 3 = 3 rows, and none
    // give 0.
    list->SetMaxIndex((int(_shopList.size()) + TilesPerRow - 1) / TilesPerRow);
    list->StartScroll(false, 0, false);
}

void UI_TowerCatalog::SetPropScroll(GameObject& row, int, int realIndex) {
    const int rows = (int(_shopList.size()) + TilesPerRow - 1) / TilesPerRow;
    row.SetActive(realIndex >= 0 && realIndex < rows);
    if (realIndex < 0 || realIndex >= rows) return;
    // Row 2 covers entries 6, 7 and 8; with 7 props only entry 6 exists, and SetPropItemData hides
    // the other two tiles.
    for (int at = 0; at < row.childCount() && at < TilesPerRow; ++at)
        SetPropItemData(*row.GetChild(at), realIndex * TilesPerRow + at);
}

void UI_TowerCatalog::SetPropItemData(GameObject& tile, int entry) {
    const bool shown = entry < int(_shopList.size());
    tile.SetActive(shown);
    if (!shown) return;
    PropMenus::Row prop = _shopList[size_t(entry)];
    RewardTitles::Instance().SetRewardIcon(defRewardType::TOWER_PROP, prop->index, Part<Sprite>(tile, "icon"),
                                           nullptr, "", false);
    const int owned = OwnedCount(prop);
    if (Label* count = Part<Label>(tile, "count"))
        count->SetText(Format(CountFormat, owned, prop->maxStorage));
    const bool canOwnMore = owned < prop->maxStorage;
    if (Label* price = Part<Label>(tile, "price"))
        price->SetText(NumberTexts::Instance().GetStringNumber(prop->cost, prop->costType));
    Show(tile, "price", canOwnMore);
    Show(tile, "priceMark", canOwnMore);
    Show(tile, "full", !canOwnMore);
    // The id is the position in _shopList, not the prop's own index. It holds for the current list
    // only, so a rebuilt list needs its tiles filled again.
    if (auto* id = tile.GetComponent<ButtonHelper>()) id->id = entry;
}

void UI_TowerCatalog::UIOn_BuyProp() {
    Button* pressed = Button::current();
    // One handler serves all the tiles, so the pressed button tells which entry is meant.
    const ButtonHelper* id = pressed ? pressed->gameObject().GetComponent<ButtonHelper>() : nullptr;
    if (!id || id->id < 0 || id->id >= int(_shopList.size())) return;
    PropMenus::Row prop = _shopList[size_t(id->id)];
    const std::optional<int> balance = Balance(prop->costType);
    // A price in a currency that Balance does not know ends the press without a message.
    if (!balance) return;
    if (*balance < prop->cost) {
        // Refused, with the shortage toast of that currency.
        Currencies::Instance().ConsumeMoney(prop->costType, -prop->cost, true);
        return;
    }
    // A full tile hides its price but still takes presses; this is where they end.
    if (OwnedCount(prop) >= prop->maxStorage) return;
    UI_Control::Instance().UIOn_CatTower_PropPurchase(prop);
}

} // namespace mb
