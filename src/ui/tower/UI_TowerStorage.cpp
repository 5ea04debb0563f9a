/*
 * Lists props by tab, keeps one of them selected and starts placing it in the tower. A tab change
 * sets _menuType or _detailType and rebuilds _shopList, and the scroll then has SetPropScroll fill
 * its row copies from that list. The selection is kept as an index plus a detail type, and
 * Selected() looks it up in the current list whenever the info panel or the place button needs it.
 * Awake has to run first, since it makes the rows and connects their clicks.
 */
#include "ui/tower/UI_TowerStorage.h"

#include "tower/UI_Tower.h"

#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SceneFlow.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/TimedActions.h"
#include "foundation/defRewardType.h"
#include "state/records/LayerData.h"
#include "state/records/PropData.h"
#include "tower/Tower_Manager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"

#include <algorithm>

namespace mb {
namespace {

using M = UI_TowerStorage;
const RegisterComponent<UI_TowerStorage> registration("UI_TowerStorage",
                                                      {{"OnStartUI", &M::OnStartUI},
                                                       {"OnCloseUI", &M::OnCloseUI},
                                                       {"OnCloseButton", &M::OnCloseButton},
                                                       {"OnTab", &M::OnTab},
                                                       {"OnTabSub", &M::OnTabSub},
                                                       {"SelectAsset", &M::SelectAsset},
                                                       {"ArrangementAsset", &M::ArrangementAsset}});

constexpr const char* InUseFormat = "{0} / {1}";
constexpr const char* OwnedFormat = "x {0}";
constexpr const char* DefaultNameKey = "{0}_name";
constexpr const char* DelayName = "ArrangementAsset";
constexpr const char* PropAtlas = "atlas_Prop";

// A floor wears one of each of these at a time, so their use is read from the floor's record
// instead of being counted in pieces.
bool IsRoomPart(PropType type) {
    return type == PropType::Floor || type == PropType::Wallpaper || type == PropType::Background;
}

// Null stands for a missing child as well as a missing component, so callers need a single test.
template <class T>
T* Part(GameObject& tile, const char* name) {
    GameObject* at = tile.Find(name);
    return at ? at->GetComponent<T>() : nullptr;
}

// Null when there is no manager or the player has no record of the prop. Lists takes a record as
// enough to show the prop, whatever its haveCount.
std::shared_ptr<PropData> Stock(int index) {
    Tower_Manager* manager = Tower_Manager::Instance();
    if (!manager) return nullptr;
    for (const auto& data : manager->UserData.HavePropDatas())
        if (data && data->assetIndex == index) return data;
    return nullptr;
}

// Index 0 marks a built-in row, drawn from the prop atlas by its resName; other rows get their
// icon by reward type and index. The row itself must not be null, while a missing sprite is
// ignored.
void SetIcon(Sprite* sprite, PropMenus::Row asset) {
    if (!sprite) return;
    if (asset->index != 0) {
        RewardTitles::Instance().SetRewardIcon(defRewardType::TOWER_PROP, asset->index, sprite, nullptr, "",
                                               false);
        return;
    }
    sprite->SetAtlas(PropAtlas);
    sprite->SetSprite(asset->resName);
}

} // namespace

void UI_Control::UIOn_CatTower_PropStorage() {
    // Props are taken out into the tower's own rooms; elsewhere there is nowhere to put one.
    if (!SceneFlow::IsTowerScene()) return;
    Open(eGUISetID::CatTower_PropStorage);
}

// The filter handed to PropMenus::List. Built-in rows pass without a stock record; the rest need a
// record and an eventType that is not negative.
bool UI_TowerStorage::Lists(PropMenus::Row row) {
    if (!row) return false;
    if (row->index == 0) return true;
    return row->eventType >= 0 && Stock(row->index);
}

// A built-in room part counts as one owned piece, so it can be put back whenever the floor wears
// something else. Other built-in rows count as none.
int UI_TowerStorage::HaveCount(PropMenus::Row asset) {
    if (asset->index == 0) return IsRoomPart(asset->type) ? 1 : 0;
    std::shared_ptr<PropData> data = Stock(asset->index);
    return data ? data->haveCount : 0;
}

// Both counts are written on every path, so a caller may print them even when the answer is false.
bool UI_TowerStorage::CanArrangement(PropMenus::Row asset, int& haveCount, int& arrangeCount) {
    haveCount = HaveCount(asset);
    arrangeCount = 0;
    Tower_Manager* manager = Tower_Manager::Instance();
    if (!manager) return false;
    // With one piece owned, wallpaper 12 on a floor whose wallIndex is 12 gives 1 < 1, so it
    // cannot be placed; if the wallIndex is 7 the test is 0 < 1 and it can. Without a floor record
    // the count stays 0.
    if (IsRoomPart(asset->type)) {
        if (std::shared_ptr<LayerData> floor = manager->UserData.GetLayerData(manager->CurrentLayer)) {
            const int used = asset->type == PropType::Floor       ? floor->floorIndex
                             : asset->type == PropType::Wallpaper ? floor->wallIndex
                                                                  : floor->bgIndex;
            arrangeCount = used == asset->index ? 1 : 0;
        }
    } else {
        // Three owned with two in use gives 2 < 3, so one is left; with three in use nothing is.
        arrangeCount = manager->UserData.GetArrangeCount(asset->index);
    }
    return arrangeCount < haveCount;
}

void UI_TowerStorage::Awake() {
    if (UI_Tabs* bar = _mainTabs.TryGet()) PropMenus::ShowMainTabs(bar->gameObject());
    UIWrapContent* list = wrapContent.TryGet();
    GameObject* model = item.TryGet();
    if (!list || !model) return;
    // The children of a row copy are its tiles. They need a ButtonHelper because its id is how
    // SelectAsset learns which list entry was pressed.
    for (GameObject* copy : ListRows::CopyModel(*model, *list, ScrollItemCount, "row"))
        for (int at = 0; at < copy->childCount(); ++at) {
            GameObject* tile = copy->GetChild(at);
            if (!tile->GetComponent<ButtonHelper>()) tile->AddComponent<ButtonHelper>();
            ListRows::OnClick(tile, *this, &M::SelectAsset);
        }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &M::SetPropScroll);
}

// The first opening picks the furniture tab, which also builds the list. Later openings keep the
// tab and selection, and rebuild the list when the number of stock records has changed. A change
// in haveCount alone needs no rebuild, since the tiles read it when they are filled.
void UI_TowerStorage::OnStartUI() {
    Tower_Manager* manager = Tower_Manager::Instance();
    const int records = manager ? int(manager->UserData.HavePropDatas().size()) : 0;
    if (_menuType == MenuType::None) {
        SetMenuType(MenuType::Furniture, true);
    } else if (records != _lastPropDataCount) {
        SetPropData();
        // Passing false keeps the player's selection. If that prop is no longer listed, Selected()
        // returns null and ShowUI blanks the panel.
        InitPropScroll(false);
    }
    _lastPropDataCount = records;
    ShowUI(true);
}

void UI_TowerStorage::OnCloseUI() {
    UI_Tower::HidePreview(_pictureView.TryGet());
}

void UI_TowerStorage::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::CatTower_PropStorage);
}

void UI_TowerStorage::ShowUI(bool refresh) {
    SetAssetInfo(Selected());
    if (refresh && !_shopList.empty())
        if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(true, 0, false);
    GameExtensions::SetCatTowerTitleDravellVersion(titleBlock.TryGet());
}

// _menuType is set before the calls below because the tab marking and the list both read it. The
// detail change is forced: _detailType may already be None, and without force the list of the old
// menu would stay.
void UI_TowerStorage::SetMenuType(MenuType type, bool isNoExcute) {
    if (type == _menuType) return;
    _menuType = type;
    PropMenus::ShowMenu(_mainTabs.TryGet(), _subTabs.TryGet(), _menuType, isNoExcute, true);
    SetDetailType(PropDetailType::None, true, true);
}

void UI_TowerStorage::SetDetailType(PropDetailType detail, bool isNoExcute, bool force) {
    if (detail == _detailType && !force) return;
    _detailType = detail;
    // Callers pass false when the press came from the sub-tab bar, which already holds the new
    // index.
    if (isNoExcute) PropMenus::MarkDetailTab(_subTabs.TryGet(), _menuType, detail, true);
    // The list must be rebuilt before the scroll is set up, which takes its row count and first
    // selection from it.
    SetPropData();
    InitPropScroll(true);
}

void UI_TowerStorage::OnTab() {
    UI_Tabs* bar = _mainTabs.TryGet();
    // Pressing the open tab again does nothing, so the chosen sub-tab is kept. The tab order has
    // to match the MenuType values, as the index is cast straight to the enum.
    if (!bar || bar->tabIndex == int(_menuType)) return;
    SetMenuType(MenuType(bar->tabIndex), false);
    ShowUI(false);
}

void UI_TowerStorage::OnTabSub() {
    UI_Tabs* bar = _subTabs.TryGet();
    if (!bar) return;
    // The sub-tabs differ by menu, so a tab position has meaning just within the current menu's
    // list and is checked against its size.
    const auto& types = PropMenus::DetailTypes(_menuType, true);
    if (bar->tabIndex < 0 || bar->tabIndex >= int(types.size())) return;
    if (types[size_t(bar->tabIndex)] == _detailType) return;
    SetDetailType(types[size_t(bar->tabIndex)], false, false);
    ShowUI(false);
}

void UI_TowerStorage::SetPropData() {
    _shopList = PropMenus::List(_menuType, _detailType, true, &M::Lists);
}

// The row count is rounded up: 11 props give (11 + 4) / 5 = 3 rows, 10 give 2 and none give 0.
// With an empty list the old selection stays stored but matches no row.
void UI_TowerStorage::InitPropScroll(bool forceSelectChange) {
    if (UIWrapContent* list = wrapContent.TryGet())
        list->SetMaxIndex((int(_shopList.size()) + TilesPerRow - 1) / TilesPerRow);
    if (!_shopList.empty() && forceSelectChange) SetSelectAsset(_shopList[0], false);
}

void UI_TowerStorage::SelectAsset() {
    Button* pressed = Button::current();
    const ButtonHelper* id = pressed ? pressed->gameObject().GetComponent<ButtonHelper>() : nullptr;
    // The id is the entry the tile was last filled with. The range check covers a tile that has
    // not been refilled since the list became shorter.
    if (id && id->id >= 0 && id->id < int(_shopList.size())) SetSelectAsset(_shopList[size_t(id->id)], true);
}

void UI_TowerStorage::SetSelectAsset(PropMenus::Row asset, bool contiune) {
    if (!asset) return;
    // Both parts are compared because built-in rows share index 0. The scroll below restarts even
    // when the selection is unchanged, as the list under it may be new.
    if (asset->index != _selectAssetIndex || asset->detail != _selectAssetType) {
        _selectAssetIndex = asset->index;
        _selectAssetType = asset->detail;
        SetAssetInfo(asset);
    }
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(contiune, 0, false);
}

// The built-in rows all have index 0: on the all-tab the detail type tells them apart.
PropMenus::Row UI_TowerStorage::Selected() const {
    // A null result means that no listed row matches the stored selection, and the callers have to
    // allow for it.
    const bool byIndex = _detailType != PropDetailType::None || _selectAssetIndex != 0;
    for (PropMenus::Row row : _shopList)
        if (row->index == _selectAssetIndex && (byIndex || row->detail == _selectAssetType)) return row;
    return nullptr;
}

// A null asset is allowed: the name and count are emptied and the button turns gray.
void UI_TowerStorage::SetAssetInfo(PropMenus::Row asset) {
    Sprite* picture = _picture.TryGet();
    // The live model when the tower's preview can show it; the prop's icon otherwise.
    const bool live = UI_Tower::ShowPreview(_pictureView.TryGet(), picture ? &picture->gameObject() : nullptr,
                                            asset, PreviewY, PreviewWidth, PreviewHeight);
    if (picture && asset && !live) SetIcon(picture, asset);
    int have = 0, inUse = 0;
    // The null test must come first, because CanArrangement reads the row at once.
    const bool can = asset && CanArrangement(asset, have, inUse);
    // Built-in rows have no reward title, so their text key is made from resName: a resName of
    // "abc" looks up "abc_name".
    if (Label* name = _nameText.TryGet()) {
        if (!asset)
            name->SetText("");
        else if (asset->index != 0)
            name->SetText(RewardTitles::Instance()
                              .GetRewardTitle(defRewardType::TOWER_PROP, asset->index, false)
                              .first);
        else
            name->SetText(Localization::Get(Format(DefaultNameKey, asset->resName)));
    }
    if (Label* count = _haveText.TryGet()) count->SetText(asset ? Format(InUseFormat, inUse, have) : "");
    // This changes the look alone. ArrangementAsset makes the same check on a press and answers
    // with a toast.
    if (Sprite* button = _buildBtnImg.TryGet()) button->SetSprite(can ? "button_blue" : "button_gray");
    if (Label* text = _buildBtnText.TryGet())
        text->outlineColor = can ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
}

void UI_TowerStorage::SetPropScroll(GameObject& row, int, int realIndex) {
    const int rows = (int(_shopList.size()) + TilesPerRow - 1) / TilesPerRow;
    // A copy whose index falls outside the list is hidden, since there can be more copies than
    // rows to show.
    row.SetActive(realIndex >= 0 && realIndex < rows);
    if (realIndex < 0 || realIndex >= rows) return;
    // Tile 3 of row 2 shows entry 2 * 5 + 3 = 13.
    for (int at = 0; at < row.childCount() && at < TilesPerRow; ++at)
        SetPropItemData(*row.GetChild(at), realIndex * TilesPerRow + at);
}

void UI_TowerStorage::SetPropItemData(GameObject& tile, int entry) {
    // The last row may be part full: with 11 props, row 2 covers entries 10 to 14 and shows just
    // the first.
    const bool shown = entry < int(_shopList.size());
    tile.SetActive(shown);
    if (!shown) return;
    PropMenus::Row prop = _shopList[size_t(entry)];
    SetIcon(Part<Sprite>(tile, "icon"), prop);
    if (Label* count = Part<Label>(tile, "count")) count->SetText(Format(OwnedFormat, HaveCount(prop)));
    if (GameObject* frame = tile.Find("select"))
        frame->SetActive(prop->index == _selectAssetIndex && prop->detail == _selectAssetType);
    if (auto* id = tile.GetComponent<ButtonHelper>()) id->id = entry;
}

void UI_TowerStorage::ArrangementAsset() {
    PropMenus::Row asset = Selected();
    if (!asset) return;
    int have = 0, inUse = 0;
    // Stock and use are counted again at the press, so the decision does not rest on the button's
    // colour.
    if (!CanArrangement(asset, have, inUse)) {
        CommonPopupManager::Instance().StartPopup(
            ePopupType::TOAST,
            Localization::Get(IsRoomPart(asset->type) ? "msg_AlreadyArrangedProps" : "msg_NotEnoughProps"));
        return;
    }
    // The UI is closed first and placing begins after the delay. The action captures the row and
    // not this screen, so it does not depend on the screen still being there.
    UI_Control::Instance().CloseLastUI();
    TimedActions& timed = TimedActions::Instance();
    timed.DoDelayAction(
        DelayName,
        [asset] {
            // The player may have left the tower during the delay, so the scene and the manager
            // are looked up afresh.
            if (!SceneFlow::IsTowerScene()) return;
            if (Tower_Manager* manager = Tower_Manager::Instance()) manager->ReadyArrangementProp(asset);
        },
        timed.wait1);
}

} // namespace mb
