/*
 * Fills a scrolling list of work places, split over tabs, and turns a press on a row's button into
 * placing the work, opening its event or opening a shop. Awake sorts the plain rows into tabs once
 * and makes the reusable row copies; OnStartUI refreshes the special tab, picks the tab to open on
 * and calls ShowUI, which restarts the list. Each row is then filled through SetItemData, which
 * hands over to FillLock or FillOpen. These steps read the tab from slotIndex, so it has to be set
 * before ShowUI runs. BuildNow finds its work through the index that FillOpen left on the pressed
 * button.
 */
#include "ui/facility/UI_Build.h"

#include "cats/SampleBodies.h"
#include "economy/Costs.h"
#include "economy/Currencies.h"
#include "economy/ForestSize.h"
#include "economy/Packages.h"
#include "economy/Production.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/defRewardType.h"
#include "stage/StageBuilding.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_Build> registration("UI_Build", {{"OnStartUI", &UI_Build::OnStartUI},
                                                            {"OnCloseUI", &UI_Build::OnCloseUI},
                                                            {"OnTab", &UI_Build::OnTab},
                                                            {"BuildNow", &UI_Build::BuildNow},
                                                            {"OnCloseButton", &UI_Build::OnCloseButton}});

// Work types: kitchens need as many boards as there are pots; special places are owned, not bought.
constexpr int BoardType = 2, RestType = 3, FunType = 4;
constexpr int EventPlaceType = 8, SeasonWorkType = 11, FestivalType = 12, KittenHouseType = 13;
// As a reward type this makes the value beside it a work row's index, in titles, icons and
// packages alike.
constexpr int BuildReward = 12;
// Rows 116 and 108 stand while event places are owned; rows of event type 2 are sold in the shop.
constexpr int NightStageRow = 116, FestivalStageRow = 108, ShopEventType = 2, ShopEventTypeMax = 4;
// Event types from this base on carry a main event's index: 1003 stands for index 3.
constexpr int MainEventBase = 1000;
// Packages sell a work place as their reward; the shops that hold packages.
constexpr int PackageShopRewards[] = {9, 20};
// Shop types below this open in the ordinary shop screen, the others in the curios shop.
constexpr int CuriosShopTypes = 100;
constexpr const char* Highlight = "[c][cc9933]{0}[-][/c]";
constexpr float LockShifted = -290;
// The title bar over the screen.
constexpr int TitleY = 700;
// The sample cat stands in front of the tab it stands on.
constexpr float CatZ = 100;

const GameData& Data() {
    return PlayerState::Instance().mGameData;
}

// The first event sheet entry for the row decides, by comparing its season with the running one.
// No active season, or no entry for the row, gives false.
bool SeasonRunsFor(const Entity_Work::Param& row) {
    const EventData& season = Data().seasonEvent;
    if (!season._isActive) return false;
    for (const Entity_EventWork::Param* eventWork : AssetManager::Instance().asset_EventWork.list)
        if (eventWork->workIndex == row.index) return eventWork->season == season._index;
    return false;
}

// The row display, the tab dots and the press all take the price from here, so what is shown is
// also what is checked.
BigNumber Price(const Entity_Work::Param& row) {
    return Costs::Instance().GetWorkBuildCost(row).price;
}

using ScreenParts::Show;

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.TryGet()) l->SetText(text);
}

// Both labels get the outline, though one of them is hidden, because a row copy is reused for
// other works and may show the other label next time.
void Style(UI_Build::Row& parts, const char* sprite, Color outline) {
    if (Sprite* face = parts.buttonFace.TryGet()) face->SetSprite(sprite);
    for (const Ref<Label>& label : {parts.price, parts.text})
        if (Label* l = label.TryGet()) l->outlineColor = outline;
}

GameObject* Part(GameObject& row, const char* path) {
    return row.Find(path);
}

using ScreenParts::PartOf;

} // namespace

void UI_Control::UIOn_Build() {
    Open(eGUISetID::Build);
}

// Gives the tab index, 0 to 3, for a work type; types not named here, pots and boards among them,
// fall to tab 0. FillLock also builds a text key from the result, so a rest place gives
// "tab_buildType1".
int UI_Build::GetSlot(int _assetType) {
    switch (_assetType) {
    case RestType:
        return 1;
    case FunType:
        return 2;
    case EventPlaceType:
    case SeasonWorkType:
    case FestivalType:
    case KittenHouseType:
        return SpecialTab;
    default:
        return 0;
    }
}

void UI_Build::Awake() {
    // The index operator creates the map entry for each tab. Shown reads them with at(), which
    // throws on a missing key, so even an empty tab needs its entry.
    for (int tab = 0; tab < TabCount; ++tab)
        dicAssetWork[tab].clear();
    for (const Entity_Work::Param* row : AssetManager::Instance().asset_work.list) {
        // Rows with an event type are left to FillSpecialTab, which is run again at each opening.
        if (row->eventType != 0) continue;
        if (row->type <= BoardType) dicAssetWork[0].push_back(row);
        if (row->type == RestType) dicAssetWork[1].push_back(row);
        if (row->type == FunType) dicAssetWork[2].push_back(row);
    }
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    // The template itself stays hidden; the copies are switched on one by one.
    model->SetActive(false);
    // The click handlers hold a Ref and ask it at the press, so a handler does nothing once the
    // screen is gone.
    Ref<UI_Build> self = this;
    for (int i = 0; i < RowCopies; ++i) {
        GameObject* copy = GameObject::Instantiate(*model, &list->gameObject());
        copy->SetName("item" + std::to_string(i));
        copy->SetActive(true);
        Row parts;
        parts.body = Part(*copy, "body");
        parts.lock = Part(*copy, "lock");
        parts.button = Part(*copy, "body/bt_build");
        parts.buttonFace = PartOf<Sprite>(*copy, "body/bt_build");
        parts.price = PartOf<Label>(*copy, "body/bt_build/price");
        parts.text = PartOf<Label>(*copy, "body/bt_build/text");
        parts.complete = Part(*copy, "body/complete");
        parts.mark = Part(*copy, "body/mark_next");
        parts.icon = PartOf<Sprite>(*copy, "body/picture/icon");
        parts.name = PartOf<Label>(*copy, "body/txt_name");
        parts.info = PartOf<Label>(*copy, "body/txt_info");
        parts.count = PartOf<Label>(*copy, "body/txt_count");
        parts.lockIcon = PartOf<Sprite>(*copy, "lock/icon");
        parts.lockText = PartOf<Label>(*copy, "lock/txt_lock");
        if (GameObject* button = parts.button.TryGet()) {
            // The helper carries the work index from FillOpen to BuildNow, as the copy itself
            // stands for different works while scrolling.
            button->AddComponent<ButtonHelper>();
            if (Button* b = button->GetComponent<Button>())
                b->onClick.Add([self] {
                    if (UI_Build* screen = self.TryGet()) screen->BuildNow();
                });
        }
        rows.push_back(parts);
    }
    // The copies are already children of the list at this point, so they are there when it sets
    // itself up.
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_Build::SetItemData);
}

// A Row does not keep its root object, so the match goes through the parent of its body. The
// pointer leads into rows, which grows only in Awake; adding rows later could leave it dangling.
UI_Build::Row* UI_Build::PartsOf(const GameObject& row) {
    for (Row& parts : rows)
        if (parts.body && parts.body->parent() == &row) return &parts;
    return nullptr;
}

// Clamping makes a tab index out of range give the nearest tab instead of an exception.
const std::vector<const Entity_Work::Param*>& UI_Build::Shown() const {
    return dicAssetWork.at(std::clamp(slotIndex, 0, TabCount - 1));
}

// Walks all works of the player at each call and skips empty entries; copies of the same work
// share one asset index.
int UI_Build::OwnedCopies(const Entity_Work::Param& row) const {
    const auto& works = Production::Instance().GetWorkDataAll();
    return int(std::count_if(works.begin(), works.end(),
                             [&row](const auto& work) { return work && work->_assetIndex == row.index; }));
}

// The limit for boards is the count taken in OnStartUI, so with three pots a board row reads up to
// three; anything else may stand once.
int UI_Build::MaxCopies(const Entity_Work::Param& row) const {
    return row.type == BoardType ? maxMaterialBuild : 1;
}

bool UI_Build::KeepsSpecialRow(const Entity_Work::Param& row) const {
    // A negative needWork means that no other work has to stand first, so the row is kept without
    // further tests.
    if (row.needWork < 0) return true;
    bool placed = bool(WorkRegistry::Instance().GetWork(row.needWork));
    const Purchases& purchases = Purchases::Instance();
    if (row.type == SeasonWorkType) {
        // Season work needs both its base work in place and either possession or its own running
        // season.
        if (!placed) return false;
        return purchases.IsPossessPremium(row) || SeasonRunsFor(row);
    }
    if (row.type == EventPlaceType) {
        // Once the needed work stands, ordinary event types are kept, while type 1003 waits until
        // the main event index is 3 or more.
        if (placed)
            return row.eventType < MainEventBase || Data().mainEvent._index >= row.eventType - MainEventBase;
        // Without the needed work two rows can still appear: the festival stage from one owned
        // event place, the night stage from two.
        int owned = int(Data().ltEventPlace.size());
        return (row.index == NightStageRow && owned > 1) || (row.index == FestivalStageRow && owned >= 1);
    }
    return placed;
}

// Rebuilt from nothing because the answers depend on works, purchases and events that change
// during play. The entries point at the sheet's own rows, so rows can be compared by address.
void UI_Build::FillSpecialTab() {
    std::vector<const Entity_Work::Param*>& special = dicAssetWork[SpecialTab];
    special.clear();
    for (const Entity_Work::Param* row : AssetManager::Instance().asset_work.list)
        if (row->eventType > 0 && KeepsSpecialRow(*row)) special.push_back(row);
}

void UI_Build::OnStartUI() {
    // MaxCopies reads this, so it has to be set before the rows are filled and the dots are worked
    // out.
    maxMaterialBuild = WorkRegistry::Instance().GetCookCount();
    nextEnableBuildAsset = DataManager::Instance().CheckBuildWork().buildNow;
    FillSpecialTab();
    bool isContinue = true;
    if (nextEnableBuildAsset) {
        slotIndex = GetSlot(nextEnableBuildAsset->type);
        // The bar is moved without running its handler, as OnTab would draw the list here and
        // ShowUI would draw it again just below.
        if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(slotIndex);
        isContinue = false;
    }
    ShowUI(isContinue);
    // Comes after the special tab is filled and slotIndex is settled, since the dots and the guide
    // depend on both.
    CheckTabDot();
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("CRAFT", Localization::Get("title_build"), TitleY, false);
}

void UI_Build::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
}

void UI_Build::ShowUI(bool _isContinue) {
    // The sample cat stands on the chosen tab, over its caption.
    if (UI_Tabs* bar = tabs.TryGet(); bar && SampleBodies::Exists()) {
        // The tab's top is turned from world space into this screen's own space, where the cat is
        // placed.
        Vec3 at = gameObject().InverseTransformPoint(bar->TopOf(slotIndex));
        at.z = CatZ;
        SampleBodies::Instance().StandOn(gameObject(), at, true);
    }
    UIWrapContent* list = wrapContent.TryGet();
    if (!list) return;
    const auto& shown = Shown();
    list->SetMaxIndex(int(shown.size()));
    // A tab with no owned row names what to build first on its first row.
    slotMaxIndex = -1;
    // The last owned row wins, gaps or not: with rows 0, 1 and 4 owned this ends at 4, and row 5
    // is the one that may name what to build. It has to be known before the list starts, because
    // FillLock reads it.
    for (int i = 0; i < int(shown.size()); ++i)
        if (OwnedCopies(*shown[size_t(i)]) > 0) slotMaxIndex = i;
    int start = 0;
    auto at = std::find(shown.begin(), shown.end(), nextEnableBuildAsset);
    // When the work to build next is in this tab the list opens on it, whatever the caller asked
    // for; in another tab the list starts at row 0.
    if (nextEnableBuildAsset && at != shown.end()) {
        start = int(at - shown.begin());
        _isContinue = false;
    }
    list->StartScroll(_isContinue, start, false);
}

void UI_Build::SetItemData(GameObject& row, int, int realIndex) {
    const auto& shown = Shown();
    Row* parts = PartsOf(row);
    // Copies without a work behind them are hidden, as happens in a tab with fewer works than
    // copies. They are switched on again below when scrolled onto a real row.
    if (!parts || realIndex < 0 || realIndex >= int(shown.size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const Entity_Work::Param& work = *shown[size_t(realIndex)];
    const Entity_Work::Param* next = ForestSize::Instance().GetNextWorkAsset();
    // Costs compare by digit first and by amount only on equal digits. With the next work at digit
    // 1 and amount 50, a row at digit 1 and 80 or at digit 2 and 3 is locked, while digit 1 and 50
    // is open. Special rows are never locked, nor is any row when there is no next work.
    bool locked =
        slotIndex != SpecialTab && next &&
        (next->costDigit < work.costDigit || (next->costDigit == work.costDigit && work.cost > next->cost));
    Show(parts->lock, locked);
    Show(parts->body, !locked);
    if (locked)
        FillLock(*parts, realIndex, next);
    else
        FillOpen(*parts, work, next);
}

// Runs only for a locked row, and SetItemData locks only when there is a next work, so next is not
// null here.
void UI_Build::FillLock(Row& parts, int realIndex, const Entity_Work::Param* next) {
    const auto& shown = Shown();
    // Just one row explains the lock: the first after the last owned one, and only if the required
    // work is in another tab. The other locked rows show the icon alone.
    bool names = realIndex == slotMaxIndex + 1 && std::find(shown.begin(), shown.end(), next) == shown.end();
    std::string text;
    if (names) {
        std::string tab = Localization::Get("tab_buildType" + std::to_string(GetSlot(next->type)));
        std::string title = RewardTitles::Instance().GetRewardTitle(BuildReward, next->index, false).first;
        // The suffix is worked out from the bare title, because the highlighted one ends in colour
        // markup.
        text = Localization::Format("buildRequire", mb::Format(Highlight, tab), mb::Format(Highlight, title),
                                    NumberTexts::Instance().KoreanSuffix(title));
    }
    // Set even when empty, since the copy may still hold the text of the row it showed before.
    SetText(parts.lockText, text);
    if (Sprite* icon = parts.lockIcon.TryGet()) {
        Vec3 at = icon->gameObject().localPosition();
        icon->gameObject().SetLocalPosition({names ? LockShifted : 0, at.y, at.z});
    }
}

// Sets the shared parts first, then splits: ordinary rows show a price, special rows a word that
// tells where the button leads.
void UI_Build::FillOpen(Row& parts, const Entity_Work::Param& row, const Entity_Work::Param* next) {
    RewardTitles& titles = RewardTitles::Instance();
    titles.SetRewardIcon(BuildReward, row.index, parts.icon.TryGet(), nullptr, "", false);
    auto [title, info] = titles.GetRewardTitle(BuildReward, row.index, false);
    SetText(parts.name, title);
    SetText(parts.info, info);
    int owned = OwnedCopies(row), most = MaxCopies(row);
    SetText(parts.count, mb::Format(ViewStrings::SlashFormat, owned, most));
    // Compares addresses, which works because both point at rows of the same sheet.
    Show(parts.mark, &row == next && owned < most);
    bool more = owned < most;
    Show(parts.button, more);
    Show(parts.complete, !more);
    // Rewritten at each fill; a stale index here would make BuildNow act on another work.
    if (GameObject* button = parts.button.TryGet())
        if (ButtonHelper* id = button->GetComponent<ButtonHelper>()) id->id = row.index;
    bool special = slotIndex == SpecialTab;
    if (Label* price = parts.price.TryGet()) price->gameObject().SetActive(!special);
    if (Label* text = parts.text.TryGet()) text->gameObject().SetActive(special);
    if (!special) {
        BigNumber cost = Price(row);
        SetText(parts.price, NumberTexts::Instance().GetStringNumber(cost, 1));
        // A row that costs too much turns gray but its button stays active, and BuildNow answers
        // the press with a message.
        bool affordable = Currencies::Instance().GetGold() >= cost;
        Style(parts, affordable ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray,
              affordable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect);
        // Only a row that can still be built takes the mark; a finished row's button is hidden.
        if (UI_Stage* hud = UI_Stage::Instance();
            hud && affordable && more && hud->CheckTutorial(TUTORIAL::Build))
            hud->ShowGuideOn(parts.button.TryGet(), 0, false);
        return;
    }
    // Possession is tested first, so an owned work offers building even while its event or season
    // runs.
    if (Purchases::Instance().IsPossessPremium(row)) {
        SetText(parts.text, Localization::Get("build"));
        Style(parts, ViewStrings::Btn_Blue, ViewColors::ActiveFontEffect);
    } else if ((row.type == EventPlaceType && row.eventType <= ShopEventTypeMax) ||
               (row.type == FestivalType && !SeasonRunsFor(row))) {
        SetText(parts.text, Localization::Get("shop"));
        Style(parts, "box_select", ViewColors::shopFontEffect);
    } else {
        SetText(parts.text, Localization::Get("mailType1"));
        bool eventPlace = row.type == EventPlaceType;
        Style(parts, eventPlace ? ViewStrings::Btn_Gray : "box_select",
              eventPlace ? ViewColors::DisableFontEffect : ViewColors::shopFontEffect);
    }
}

// Reads the work from the button being pressed; with no current button, or an index not in the
// sheet, nothing happens.
void UI_Build::BuildNow() {
    const Entity_Work::Param* row = AssetManager::Instance().asset_work.list.Find(
        ButtonHelper::IdOf(Button::current() ? &Button::current()->gameObject() : nullptr));
    if (!row) return;
    bool special = row->type == EventPlaceType || row->type == SeasonWorkType || row->type == FestivalType;
    UI_Control& screens = UI_Control::Instance();
    if (!special) {
        // Gold is checked again at the press, as it may have changed since the row was drawn.
        if (Currencies::Instance().GetGold() < Price(*row)) {
            if (UI_Stage* hud = UI_Stage::Instance())
                hud->ShowMsg(Localization::Get("msg_shortGold"), false, -1);
            return;
        }
        // The screen closes first, so that placing starts with the field in view.
        screens.CloseUI(eGUISetID::Build);
        StageBuilding::Instance().ReadyAddWork(*row);
        return;
    }
    if (Purchases::Instance().IsPossessPremium(*row)) {
        screens.CloseUI(eGUISetID::Build);
        StageBuilding::Instance().ReadyAddWork(*row);
        return;
    }
    // For works not owned: season work goes to its event, a festival only while its season runs,
    // and an event place unless its event type is 2. What remains goes to the shop.
    bool toEvent = (row->type == FestivalType && SeasonRunsFor(*row)) || row->type == SeasonWorkType ||
                   (row->type == EventPlaceType && row->eventType != ShopEventType);
    if (toEvent) {
        screens.UIOn_Build_Event(row);
        return;
    }
    ShowFromShop(*row);
}

// Looks up the package that rewards this work, then opens the first fitting shop entry that holds
// it. If either is not found, the build screen simply stays open.
void UI_Build::ShowFromShop(const Entity_Work::Param& row) {
    AssetManager& assets = AssetManager::Instance();
    const Entity_Package::Param* package = nullptr;
    for (const Entity_Package::Param* p : assets.asset_package.list)
        if (p->rewardType == BuildReward && p->rewardValue == row.index) {
            package = p;
            break;
        }
    if (!package) return;
    for (const Entity_Shop::Param* shop : assets.asset_shop.list) {
        // Entries of other reward types are passed over before unpacking.
        if (std::find(std::begin(PackageShopRewards), std::end(PackageShopRewards), shop->rewardType) ==
            std::end(PackageShopRewards))
            continue;
        auto contents = Packages::Instance().UnpackPackage(*shop);
        if (std::find(contents.begin(), contents.end(), package) == contents.end()) continue;
        if (shop->shopType < CuriosShopTypes)
            UI_Control::Instance().UIOn_Shop(shop->shopType, shop->index, false);
        else
            UI_Control::Instance().UIOn_CuriosShop(shop->shopType, shop->index, false);
        return;
    }
}

void UI_Build::CheckTabDot() {
    bool dots[TabCount] = {};
    BigNumber gold = Currencies::Instance().GetGold();
    const Entity_Work::Param* next = ForestSize::Instance().GetNextWorkAsset();
    Costs& costs = Costs::Instance();
    for (int tab = 0; tab < SpecialTab; ++tab)
        for (const Entity_Work::Param* row : dicAssetWork[tab]) {
            // Free rows raise no dot, and with no next work none of the ordinary tabs gets one.
            if (row->cost == 0 || !next) continue;
            // The same order by digit and amount as the lock in SetItemData, so a locked row
            // cannot light its tab.
            bool beyond = row->costDigit > next->costDigit ||
                          (row->costDigit == next->costDigit && row->cost > next->cost);
            // Rows out of reach drop out here, before OwnedCopies walks all works for them.
            if (beyond || gold < costs.GetWorkBuildBaseCost(*row)) continue;
            if (OwnedCopies(*row) >= MaxCopies(*row) || gold < Price(*row)) continue;
            dots[tab] = true;
            // One buildable row is enough for the tab.
            break;
        }
    // A special tab lights for a work that is owned but not yet placed; price plays no part.
    for (const Entity_Work::Param* row : dicAssetWork[SpecialTab])
        if (Purchases::Instance().IsPossessPremium(*row) && !WorkRegistry::Instance().GetWork(row->index))
            dots[SpecialTab] = true;
    UI_Stage* hud = UI_Stage::Instance();
    GameObject* bar = tabs ? &tabs->gameObject() : nullptr;
    if (!hud || !bar) return;
    // The bar's children are taken by tab number, so their order has to match the tabs.
    for (int tab = 0; tab < TabCount; ++tab)
        if (GameObject* button = bar->TryGetChild(tab)) hud->SetDotMark(*button, dots[tab], 0, 0);
    // If the open tab has a dot, the guide belongs on a row's button, which FillOpen sees to. Only
    // otherwise does it point at the first tab with a dot.
    if (dots[std::clamp(slotIndex, 0, TabCount - 1)] || !hud->CheckTutorial(TUTORIAL::Build)) return;
    for (int tab = 0; tab < TabCount; ++tab)
        if (dots[tab]) {
            hud->ShowGuideOn(bar->TryGetChild(tab), 0, false);
            return;
        }
}

void UI_Build::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Build);
}

void UI_Build::OnTab() {
    // The old guide goes first, because filling the new tab's rows may put it up again.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOff();
    if (UI_Tabs* bar = tabs.TryGet()) slotIndex = bar->tabIndex;
    ShowUI(false);
}

} // namespace mb
