/*
 * Runs the screen that enlarges the tower, with one row per floor and a tab for each kind of
 * growth: floor area, cat places and new floors. The current tab, _menuType, decides which info
 * row, level, state and texts SetExpandScroll uses for a floor. Each buy button carries its floor
 * number, which Expand_Target reads to find the price, check the player's money and ask for a yes.
 * Append then passes the step to Tower_Manager, and a success redraws the rows.
 */
#include "ui/tower/UI_TowerExpand.h"

#include "cats/SampleBodies.h"
#include "economy/Currencies.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "state/records/LayerData.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_Manager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/tower/TowerTabs.h"

#include <algorithm>

namespace mb {
namespace {

using M = UI_TowerExpand;
const RegisterComponent<UI_TowerExpand> registration("UI_TowerExpand",
                                                     {{"OnStartUI", &M::OnStartUI},
                                                      {"OnCloseUI", &M::OnCloseUI},
                                                      {"OnCloseButton", &M::OnCloseButton},
                                                      {"OnTab", &M::OnTab},
                                                      {"Expand_Target", &M::Expand_Target}});

constexpr float SampleY = 476, SampleZ = 100;
constexpr const char* LevelFormat = "{0} / {1}";
// The icon and title of each tab's entries.
constexpr std::array<const char*, 3> Icons{"icon_forestSize", "icon_cat", "icon_construction"};
// Icons and Titles are indexed by the number of the MenuType, so their order must follow the enum.
constexpr std::array<const char*, 3> Titles{"title_floorExpansion", "title_floorAddition",
                                            "title_floorConstruction"};

// Falls back to the default Constants when there is no manager or its DB is not set, so the screen
// still gets a floor count.
int MaxLayer() {
    Tower_Manager* manager = Tower_Manager::Instance();
    return manager && manager->DB ? manager->DB->constants.MaxLayer : Constants{}.MaxLayer;
}

// The sheet counts types from 1 while the menus count from 0, so menu 0 matches type 1. Gives null
// when the sheet has no row for that floor, and callers must test for it.
const Entity_TowerInfo::Param* InfoRow(M::MenuType menu, int floor) {
    for (const Entity_TowerInfo::Param* row : AssetManager::Instance().asset_TowerInfo.list)
        if (row->type == int(menu) + 1 && row->targetlayer == floor) return row;
    return nullptr;
}

template <class T>
T* Part(GameObject& entry, const char* name) {
    GameObject* at = entry.Find(name);
    return at ? at->GetComponent<T>() : nullptr;
}

void Show(GameObject& entry, const char* name, bool on) {
    if (GameObject* at = entry.Find(name)) at->SetActive(on);
}

} // namespace

void UI_Control::UIOn_CatTower_ExpandTower() {
    // The tower grows from inside it, where its floors and rooms are standing.
    if (!SceneFlow::IsTowerScene()) return;
    Open(eGUISetID::CatTower_ExpandTower);
}

void UI_TowerExpand::Awake() {
    UIWrapContent* list = wrapContent.TryGet();
    GameObject* model = item.TryGet();
    if (!list || !model) return;
    for (GameObject* copy : ListRows::CopyModel(*model, *list, ScrollItemCount, "row"))
        if (GameObject* buy = copy->Find("entry/bt_buy")) {
            if (!buy->GetComponent<ButtonHelper>()) buy->AddComponent<ButtonHelper>();
            ListRows::OnClick(buy, *this, &M::Expand_Target);
        }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &M::SetExpandScroll);
}

void UI_TowerExpand::OnStartUI() {
    // Set-up for the first opening only: SetMenuType below moves _menuType off None, and later
    // openings keep the tab the player left.
    if (_menuType == MenuType::None) {
        // The third tab builds new floors, so it appears only when the tower can have at least
        // two.
        _mainTabCount = MaxLayer() >= 2 ? 3 : 2;
        if (UI_Tabs* bar = _mainTabs.TryGet()) {
            GameObject& tabs = bar->gameObject();
            for (int at = 0; at < tabs.childCount(); ++at)
                tabs.GetChild(at)->SetActive(at < _mainTabCount);
            // TabSize is indexed by the number of tabs, not by a tab's position, so it needs
            // entries for 2 and 3.
            TowerTabs::Lay(tabs, TabSize[size_t(_mainTabCount)], _mainTabCount);
        }
        // One row per floor. The count has to be set before SetMenuType starts the scroll.
        if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(MaxLayer());
        SetMenuType(MenuType::Expand_Area, true);
    }
    ShowUI(true);
}

void UI_TowerExpand::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::CatTower_ExpandTower);
}

void UI_TowerExpand::SetMenuType(MenuType type, bool isNoExcute) {
    if (type == _menuType) return;
    _menuType = type;
    // Only a change made from code has to move the bar; after a press it already stands on the new
    // tab.
    if (isNoExcute)
        if (UI_Tabs* bar = _mainTabs.TryGet()) bar->SetIndex_NoExecute(int(type));
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, 0, false);
}

void UI_TowerExpand::OnTab() {
    UI_Tabs* bar = _mainTabs.TryGet();
    if (!bar || bar->tabIndex == int(_menuType)) return;
    SetMenuType(MenuType(bar->tabIndex), false);
    // SetMenuType has just restarted the list, so no refresh is asked for. It must run first,
    // because ShowUI places the sample body by the new _menuType.
    ShowUI(false);
}

void UI_TowerExpand::ShowUI(bool refresh) {
    // The clamp keeps the index inside TabSize, whatever the tab count is.
    const int w = TabSize[size_t(std::clamp(_mainTabCount, 1, int(TabSize.size()) - 1))];
    // Centres the tabs around 0 and stands the sample body over the current one. With three tabs
    // 200 wide, x is -200, 0 or 200; with two tabs 300 wide, it is -150 or 150.
    if (SampleBodies::Exists())
        SampleBodies::Instance().StandOn(
            gameObject(), {float(w * int(_menuType) - w * (_mainTabCount - 1) / 2), SampleY, SampleZ}, true);
    if (refresh)
        if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(true, 0, false);
    GameExtensions::SetCatTowerTitleDravellVersion(titleBlock.TryGet());
}

// A floor without a record is at level 0. The tab for new floors has no levels and also gives 0,
// which makes Expand_Target use the first price.
int UI_TowerExpand::CurrentLevel(int floor) const {
    Tower_Manager* manager = Tower_Manager::Instance();
    std::shared_ptr<LayerData> record = manager ? manager->UserData.GetLayerData(floor) : nullptr;
    if (!record) return 0;
    if (_menuType == MenuType::Expand_Area) return record->level_CellArea;
    if (_menuType == MenuType::Add_CatArrange) return record->level_CatCount;
    return 0;
}

void UI_TowerExpand::SetExpandScroll(GameObject& row, int, int realIndex) {
    // List rows count from 0 and floors from 1; the floor number is what the sheet, the saved data
    // and the button's id use.
    const int floor = realIndex + 1;
    Tower_Manager* manager = Tower_Manager::Instance();
    // Visibility is settled before the early return below, so a row outside the floors is hidden
    // even though it has no info.
    row.SetActive(manager && realIndex >= 0 && realIndex < MaxLayer());
    const Entity_TowerInfo::Param* info = InfoRow(_menuType, floor);
    GameObject* entry = row.TryGetChild(0);
    if (!info || !manager || !entry || _menuType == MenuType::None) return;
    const int tab = int(_menuType);
    if (GameObject* buy = entry->Find("bt_buy"))
        if (auto* id = buy->GetComponent<ButtonHelper>()) id->id = floor;
    if (Sprite* icon = Part<Sprite>(*entry, "icon")) icon->SetSprite(Icons[size_t(tab)]);
    if (Label* title = Part<Label>(*entry, "title"))
        title->SetText(Localization::Format(Titles[size_t(tab)], floor));

    const Tower_UserData& data = manager->UserData;
    const AppendState state = _menuType == MenuType::Expand_Area      ? data.AppendState_Cell(floor)
                              : _menuType == MenuType::Add_CatArrange ? data.AppendState_CatCount(floor)
                                                                      : data.AppendState_Layer(floor);
    const int level = CurrentLevel(floor);
    // Level 0 has a value too, so five values mean a highest level of 4. An empty list gives -1,
    // which the tests below keep from being used as an index.
    const int max = int(info->LevelValues().size()) - 1;
    const bool levels = _menuType != MenuType::Expand_Layer;
    int shownValue = 0;
    // Shows what the next step brings, not what the floor has now: at level 1 the text uses value
    // 2 of the list. A completed floor shows the last value instead.
    if (levels && state == AppendState::Enable && level + 1 <= max)
        shownValue = info->LevelValues()[size_t(level + 1)];
    if (levels && state == AppendState::Complete && max >= 0) shownValue = info->LevelValues()[size_t(max)];

    Show(*entry, "bt_buy", state == AppendState::Enable);
    Show(*entry, "complete", state == AppendState::Complete);
    Show(*entry, "locked", state == AppendState::Invaild);
    if (Label* levelText = Part<Label>(*entry, "level")) {
        const bool shown = levels && state != AppendState::Invaild;
        levelText->gameObject().SetActive(shown);
        // A completed floor reads max / max, whatever level its record holds.
        levelText->SetText(Format(LevelFormat, state == AppendState::Complete ? max : level, max));
    }
    // Prices are stored at the level the step starts from, one place before the value it brings:
    // going from level 1 to 2 costs entry 1 and gives value 2. A new floor has a single step,
    // priced at entry 0.
    const int priceAt = levels ? level : 0;
    if (state == AppendState::Enable && priceAt < int(info->CostTypes().size())) {
        const int costType = info->CostTypes()[size_t(priceAt)], cost = info->CostValues()[size_t(priceAt)];
        // Only the answer is used here, to colour the price and pick the button's face; a player
        // short of money still sees the button.
        const bool canPay = Currencies::Instance().ConsumeMoney(costType, -cost, false);
        if (Label* price = Part<Label>(*entry, "bt_buy/price")) {
            price->SetText(NumberTexts::Instance().GetStringNumber(cost, costType));
            price->outlineColor = canPay ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
        }
        if (Sprite* face = Part<Sprite>(*entry, "bt_buy"))
            face->SetSprite(canPay ? "button_blue" : "button_gray");
    }
    std::string text;
    switch (_menuType) {
    case MenuType::Expand_Area:
        // A floor that cannot grow yet has two reasons. If it has a record, the text names the
        // floor below, so floor 3 names 2; if not, the text names the floor itself as the one to
        // build.
        if (state != AppendState::Invaild)
            text = Localization::Format("info_floorExpansion01", shownValue);
        else if (data.GetLayerData(floor))
            text = Localization::Format("info_floorExpansion02", floor - 1);
        else
            text = Localization::Format("info_floorConstruction02", floor);
        break;
    case MenuType::Add_CatArrange:
        text = state == AppendState::Enable     ? Localization::Format("info_floorAddition01", shownValue)
               : state == AppendState::Complete ? Localization::Get("info_floorAddition02")
                                                : Localization::Format("info_floorConstruction02", floor);
        break;
    default:
        text = state == AppendState::Enable     ? Localization::Format("info_floorConstruction01", floor)
               : state == AppendState::Complete ? Localization::Get("info_floorConstruction03")
                                                : Localization::Format("info_floorConstruction02", floor);
        break;
    }
    if (Label* infoText = Part<Label>(*entry, "info")) infoText->SetText(text);
}

// Gives false without a manager or a chosen tab, and otherwise the manager's own answer, which
// decides whether the screen is redrawn.
bool UI_TowerExpand::Append(int floor) {
    Tower_Manager* manager = Tower_Manager::Instance();
    if (!manager) return false;
    switch (_menuType) {
    case MenuType::Expand_Area:
        return manager->Append_Cell(floor);
    case MenuType::Add_CatArrange:
        return manager->Append_CatCount(floor);
    case MenuType::Expand_Layer:
        return manager->Append_Layer(floor);
    default:
        return false;
    }
}

void UI_TowerExpand::Expand_Target() {
    Button* pressed = Button::current();
    const ButtonHelper* id = pressed ? pressed->gameObject().GetComponent<ButtonHelper>() : nullptr;
    if (!id) return;
    const int floor = id->id;
    const Entity_TowerInfo::Param* info = InfoRow(_menuType, floor);
    if (!info) return;
    const int level = CurrentLevel(floor);
    // A level past the end of the price list has no further step to sell, so the press ends here.
    if (level < 0 || level >= int(info->CostTypes().size())) return;
    const int costType = info->CostTypes()[size_t(level)], cost = info->CostValues()[size_t(level)];
    // Money is checked before the question, so a player who is short gets the shortage popup
    // instead of a yes or no.
    if (!Currencies::Instance().ConsumeMoney(costType, -cost, false)) {
        GameExtensions::GetShortGoodsPopup(costType, false, "");
        return;
    }
    // The answer comes later, when the screen may be gone. The Ref lets the callback find that
    // out, where a bare this could dangle, and the floor is copied because the button's id changes
    // as rows are refilled.
    Ref<M> self = this;
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Localization::Get("mas_needDicision"),
                                              [self, floor] {
                                                  M* screen = self.TryGet();
                                                  // Redraws only after a successful step, so the new
                                                  // level, price and state show at once.
                                                  if (screen && screen->Append(floor)) screen->ShowUI(true);
                                              });
}

} // namespace mb
