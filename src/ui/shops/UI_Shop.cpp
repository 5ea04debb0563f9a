/*
 * Runs a shop screen of four tabs, each drawn from its own list of sheet rows in shopList into its
 * own container. Awake sorts rows into tabs 0 to 2 and holds back the locked ones; OnStartUI looks
 * again at the locked rows and at the goods of a period. Jump chooses a tab and hands over to
 * ShowUI, which stops the running countdowns, fills or refreshes the chosen tab and sets the dots.
 * Row objects are built once and then updated on later showings. A button carries its sheet row's
 * index as an id, from which BuyNow finds the row; a finished purchase leads back to ShowUI.
 */
#include "ui/shops/UI_Shop.h"

#include "cats/SampleBodies.h"
#include "collections/SeasonEvents.h"
#include "economy/FoodMarket.h"
#include "economy/Packages.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Process.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "stage/WorkRegistry.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"
#include "ui/shops/ShopContents.h"
#include "ui/shops/ShopGoods.h"

#include <algorithm>

namespace mb {
namespace {

// Ties the handlers to text names, so renaming a method here leaves its string as it was; whatever
// refers to the handler by text depends on that string.
const RegisterComponent<UI_Shop> registration("UI_Shop", {{"OnStartUI", &UI_Shop::OnStartUI},
                                                          {"OnCloseUI", &UI_Shop::OnCloseUI},
                                                          {"RefreshUI", &UI_Shop::RefreshUI},
                                                          {"OnTab", &UI_Shop::OnTab},
                                                          {"BuyNow", &UI_Shop::BuyNow},
                                                          {"UIOnMiniPopup", &UI_Shop::UIOnMiniPopup},
                                                          {"OtherShopButton", &UI_Shop::OtherShopButton},
                                                          {"OnClickClose", &UI_Shop::OnClickClose},
                                                          {"ShowEventPass", &UI_Shop::ShowEventPass}});

using ShopGoods::SetText;
using ShopGoods::Show;
using Row = Entity_Shop::Param;

// The sheet's shopType for period goods, which differs from their tab number. Awake compares
// shopType with tabs below PeriodTab, so these rows reach their tab through CheckPeriodGoods
// instead.
constexpr int PeriodShopType = 4;
// Sheet indexes with rules of their own: 120 is listed in a fitting season only and takes its
// banner from that season, while 45 and 112 are left out of the period list.
constexpr int EventPassRow = 120, MonthlyPassA = 45, MonthlyPassB = 112;
// Rows 107 to 109 are the steps of one offer and share one row object.
constexpr int StepFirst = 107, StepLast = 109;
constexpr int EventPassSeasonType = 10;
// The dot on tab 1 shows for as long as this row has not been purchased.
constexpr int FreeGemRow = 9;
constexpr int TitleY = 700;
// Where the cat stands over the tabs, and the tab bar's two layouts.
constexpr float CatY = 556, CatZ = 100, PeriodCatX = -300;
// The touch area is 30 narrower than the tab's plate and the label 15 narrower, so both follow
// when the tab width changes.
constexpr float TabHitHeight = 160, TabHitInset = 30, TabLabelInset = 15;
constexpr float ThreeTabX[] = {-256, 0, 256};
// Indexed by tab, not by place on screen: the last entry puts the period tab leftmost, so the bar
// reads 3, 0, 1, 2 from left to right.
constexpr float FourTabX[] = {-100, 100, 300, -300};
// Content icons of a row, in a strip.
// Monthly packages and gem cells on tab 1.
constexpr float PackagePitch = 254, PackageTop = 167, GemTitleGap = 80, GemTop = 205, GemRowPitch = 330;
constexpr float GemColumns[] = {-270, 0, 270};
constexpr float DailyShift = 64;
// The count sits 20 lower when a bonus text is shown with it.
constexpr Vec3 CountWithBonus{-18, 90, 0}, CountAlone{-18, 110, 0};
// Time goods and coins on tab 2.
constexpr float ItemTitleDrop = 40, ItemCellDrop = 165, ItemGroupDrop = 370, ItemPitch = 270;
// The number of ticket slots read from each of ticket_gold and ticket_energy; cells beyond the
// third have no ticket.
constexpr int TicketKinds = 3;
constexpr float ScrollLead = 0.36f, ScrollMomentum = -0.001f;

GameData& Data() {
    return PlayerState::Instance().mGameData;
}

// Joins a number into a text key or a template path: "goods", 7 and "_title" give "goods7_title".
std::string Key(const char* prefix, int n, const char* suffix) {
    return prefix + std::to_string(n) + suffix;
}

using ScreenParts::PartOf;

// Clones a row model under the parent. The models are switched off in Awake, so the clone has to
// be switched on here. Returns null when the model is not there, and callers then leave the row
// out.
GameObject* Copy(const Ref<GameObject>& model, GameObject& parent) {
    GameObject* source = model.TryGet();
    if (!source) return nullptr;
    GameObject* copy = GameObject::Instantiate(*source, &parent);
    copy->SetActive(true);
    return copy;
}

// Gives null for a path with no template, which callers use either to drop the row or to try
// another banner.
GameObject* LoadBanner(GameObject& parent, const std::string& path) {
    if (!Templates::Exists(path)) return nullptr;
    return GuiHelpers::Instance().ResourcesLoadGUI(parent, path);
}

// Takes a null banner and may return null itself; SetOutline and SetColour then leave the label
// with the colours it has.
const UIColor* ColoursOf(GameObject* banner) {
    return banner ? banner->GetComponent<UIColor>() : nullptr;
}

void SetOutline(Label* label, const UIColor* colours) {
    if (label && colours) label->outlineColor = colours->txtEfColor;
}

void SetColour(Label* label, const UIColor* colours, bool effect) {
    if (label && colours) label->color = effect ? colours->txtEfColor : colours->txtColor;
}

// Reuses a helper that is already on the object, so there is one id to read. The id is the sheet
// index by which RefreshItemCells finds a cell's row again.
void SetButtonId(GameObject& object, int id) {
    ButtonHelper* helper = object.GetComponent<ButtonHelper>();
    if (!helper) helper = object.AddComponent<ButtonHelper>();
    helper->id = id;
}

void Place(GameObject* object, float x, float y) {
    if (object) object->SetLocalPosition({x, y, 0});
}

// True when the current season has a row in the season sheet, is active and is of the pass type. A
// season that is missing from the sheet counts as no pass season.
bool IsEventPassSeason() {
    const EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    const auto* row = AssetManager::Instance().asset_seasonTime.list.Find(season._index);
    return row && SeasonEvents::Instance().IsSeasonEventActive() && row->type == EventPassSeasonType;
}

// What hours of income are worth today; a town that earns none of it yet sees only the hours.
void ShowWorth(Label* value, const BigNumber& worth, int currency) {
    if (!value) return;
    // The label is switched both ways, so one hidden at zero income comes back on a later refresh
    // once there is something to show.
    value->gameObject().SetActive(!worth.IsZero());
    if (!worth.IsZero()) value->SetText(NumberTexts::Instance().GetStringNumber(worth, currency));
}

} // namespace

// The arguments are captured by value, so the callback does not depend on this call's variables
// still being alive. A tab number outside the range is pulled to the nearest end: 9 opens the
// period tab if it is on sale.
void UI_Control::UIOn_Shop(int _tabIndex, int _startIndex, bool initTab) {
    Open(eGUISetID::Shop, [=](GameObject& screen) {
        if (auto* shop = screen.GetComponent<UI_Shop>())
            shop->Jump(std::clamp(_tabIndex, 0, UI_Shop::PeriodTab), _startIndex, initTab);
    });
}

// Runs the one-time setup: sorts the sheet into tabs, finds the containers, remembers the tab
// sizes and hides the models. The lists hold plain pointers to sheet rows, not copies.
void UI_Shop::Awake() {
    AssetManager& assets = AssetManager::Instance();
    for (int tab = 0; tab < PeriodTab; ++tab) {
        std::vector<const Row*> rows;
        for (const Row* row : assets.asset_shop.list)
            if (row->shopType == tab) rows.push_back(row);
        // On tab 0 a row with needWork of zero or more stays locked until that work exists; a
        // negative value means no condition. The loop runs from the back so that erasing a row
        // does not shift those still to be looked at.
        if (tab == 0)
            for (int i = int(rows.size()) - 1; i >= 0; --i) {
                const Row* row = rows[size_t(i)];
                if (row->needWork >= 0 && !WorkRegistry::Instance().GetWork(row->needWork)) {
                    lock_assets.push_back(row);
                    rows.erase(rows.begin() + i);
                }
            }
        shopList[tab] = rows;
    }
    // The container of a tab is the child with the same number, so the order of children under the
    // scroll view must match the tab order.
    if (ScrollView* view = scrollView.TryGet())
        for (int tab = 0; tab < SHOPTYPECOUNT; ++tab)
            set_goods[size_t(tab)] = view->gameObject().TryGetChild(tab);
    if (UI_Tabs* bar = tabs.TryGet()) {
        auto sizeOf = [bar](int tab) {
            GameObject* button = bar->gameObject().TryGetChild(tab);
            Sprite* bg = button ? PartOf<Sprite>(*button, "bg") : nullptr;
            return bg ? Vec2{bg->width, bg->height} : Vec2{};
        };
        // Both sizes must be read before RepositionTab first runs, since it writes new sizes to
        // these same plates. Tab 0 gives the size for three tabs and the period tab the size for
        // four.
        originTabSize = sizeOf(0);
        limitedTabSize = sizeOf(PeriodTab);
    }
    // The models serve just as sources for Copy and must not show up as rows themselves.
    for (const Ref<GameObject>* model : {&item_specialBase, &item_packageBase, &item_instantBase, &item_gem,
                                         &item_common, &typeTitle, &bt_item})
        if (GameObject* m = model->TryGet()) m->SetActive(false);
}

void UI_Shop::OnStartUI() {
    // The cat may have been taken by another screen since the last showing.
    init_SampleBody = SampleBodies::Exists();
    // The lists are brought up to date on each opening, because work may have been finished and
    // the date or season may have changed since the last one.
    CheckLockAsset();
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOn("SHOP", Localization::Get("title_shop"), TitleY, false);
        if (Sprite* plate = titlePlate.TryGet()) hud->MatchTitlePlate(*plate);
        hud->ShowFullMoneyUI(true);
    }
    CheckPeriodGoods();
    Show(bt_otherShop.TryGet(), false);
}

// Undoes the title and money display set up in OnStartUI and ends the countdowns, which would
// otherwise go on ticking for a closed screen.
void UI_Shop::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOff();
        hud->ShowFullMoneyUI(false);
    }
    StopRoutines();
}

// Clears the handles after stopping, so that they no longer refer to ended routines. ShowUI calls
// this before it fills a tab, and the tab then starts the routine it needs.
void UI_Shop::StopRoutines() {
    StopCoroutine(coJudgeGoodsDuration);
    StopCoroutine(coInstantTimeFlow);
    coJudgeGoodsDuration = {};
    coInstantTimeFlow = {};
}

// Moves rows whose work now exists from the locked list to their tab's list. Their place at the
// end of the list does not matter, as ShowSpecialGoods sorts before it draws.
void UI_Shop::CheckLockAsset() {
    for (int i = int(lock_assets.size()) - 1; i >= 0; --i) {
        const Row* row = lock_assets[size_t(i)];
        // The steps 107 to 109 are passed over, so a step that was locked in Awake is not added by
        // this method.
        if (row->index >= StepFirst && row->index <= StepLast) continue;
        if (!WorkRegistry::Instance().GetWork(row->needWork)) continue;
        lock_assets.erase(lock_assets.begin() + i);
        shopList[row->shopType].push_back(row);
    }
}

// Collects the period rows that pass every test for today: enabled, in season, within their dates
// and not among the special indexes. The result is built anew on each call and says nothing about
// whether a row is sold out.
std::vector<const Entity_Shop::Param*> UI_Shop::PeriodGoodsOnSale() {
    std::vector<const Row*> rows;
    DateTime today = UnbiasedTime::Instance().Now().Date();
    const EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    for (const Row* row : AssetManager::Instance().asset_shop.list) {
        if (row->shopType != PeriodShopType || !GameExtensions::IsEnableAsset(*row)) continue;
        // A positive eventType ties the row to the season with that index, which must also be
        // active. Zero or less means no tie to a season.
        if (row->eventType > 0 && !(season._isActive && season._index == row->eventType)) continue;
        if (!GameExtensions::IsActiveDate(*row, today)) continue;
        if (row->index == MonthlyPassA || row->index == MonthlyPassB) continue;
        if (row->index == EventPassRow && !IsEventPassSeason()) continue;
        rows.push_back(row);
    }
    // The stable sort keeps sheet order for rows with equal slotIndex. ShowInstantEventGoods sorts
    // again, putting sold rows last.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row* a, const Row* b) { return a->slotIndex < b->slotIndex; });
    return rows;
}

// The key PeriodTab must be in shopList exactly when there are goods to sell, because its presence
// decides between three and four tabs throughout this class. Reading shopList[PeriodTab] with no
// goods would insert an empty list and bring up the fourth tab, so test with count or find first.
void UI_Shop::CheckPeriodGoods() {
    shopList.erase(PeriodTab);
    assets_period = PeriodGoodsOnSale();
    if (!assets_period.empty()) shopList[PeriodTab] = assets_period;
}

// Settles which tab to open, moves the tab bar if that differs from the current one, and draws. It
// relies on CheckPeriodGoods having brought the period list up to date.
void UI_Shop::Jump(int _slotIndex, int _startIndex, bool initTab) {
    bool limited = shopList.count(PeriodTab) != 0;
    if (initTab && limited) {
        // With initTab set, a request for tab 0 goes to the period tab once all rows named in
        // CheckShopKinds are sold out. An index that is not in the sheet counts as not bought and
        // so prevents the switch.
        bool allBought = std::all_of(CheckShopKinds.begin(), CheckShopKinds.end(), [](int index) {
            const Row* row = AssetManager::Instance().asset_shop.list.Find(index);
            return row && CheckBuyGoods(*row);
        });
        if (allBought && _slotIndex == 0) _slotIndex = PeriodTab;
    }
    int slot = std::clamp(_slotIndex, 0, PeriodTab);
    // A link to a period good finds no period tab when none is on sale today.
    if (slot == PeriodTab && !limited) slot = 0;
    // Compared before slotIndex is overwritten. ShowUI runs either way, so prices and sold marks
    // are refreshed even when the tab stays the same.
    bool changed = slot != slotIndex;
    if (changed) {
        slotIndex = slot;
        if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(slot);
    }
    ShowUI(false, _startIndex, changed);
}

// Puts the cat over the chosen tab; the sums give the same x as the tab tables. Tab 2 gives 2 *
// 200 - 100 = 300 with four tabs and 2 * 256 - 256 = 256 with three.
void UI_Shop::PlaceCat() {
    if (!SampleBodies::Exists()) return;
    bool limited = shopList.count(PeriodTab) != 0;
    float x = slotIndex == PeriodTab ? PeriodCatX
              : limited              ? slotIndex * 200.f - 100.f
                                     : slotIndex * 256.f - 256.f;
    SampleBodies::Instance().StandOn(gameObject(), {x, CatY, CatZ}, true);
}

// Draws the current tab. With _isContinue the scroll position is kept, as after a purchase; a
// _startIndex other than 0 names a place to scroll to; changeSlot asks for the cat to be moved.
void UI_Shop::ShowUI(bool _isContinue, int _startIndex, bool changeSlot) {
    // The period goods may be gone while their tab is still the chosen one. This check must come
    // before anything reads shopList[PeriodTab], which would create the key.
    if (slotIndex == PeriodTab && !shopList.count(PeriodTab)) slotIndex = 0;
    RepositionTab(shopList.count(PeriodTab) != 0);
    // The flag is set on opening, so the cat is placed at the first showing even if the tab has
    // not changed.
    if (changeSlot || init_SampleBody) {
        PlaceCat();
        init_SampleBody = false;
    }
    for (int tab = 0; tab < SHOPTYPECOUNT; ++tab)
        Show(set_goods[size_t(tab)].TryGet(), tab == slotIndex);
    // Must come before the switch: the gem and period tabs start their routines while filling, and
    // stopping afterwards would end the new ones too.
    StopRoutines();
    switch (slotIndex) {
    case 0:
        ShowSpecialGoods();
        break;
    case 1:
        ShowGemGoods();
        break;
    case 2:
        ShowItemGoods();
        break;
    default:
        ShowInstantEventGoods();
        break;
    }
    if (!_isContinue)
        if (ScrollView* view = scrollView.TryGet()) view->ResetPosition();
    // Scrolling comes last because it needs the order that the fill has just sorted, and because
    // it moves relative to the position that the reset has just set.
    if (_startIndex != 0) ScrollToRow(_startIndex);
    CheckDotMark();
}

// On tabs 0 and PeriodTab _startIndex is a sheet index and is looked up in the sorted list; on the
// other two it is taken as the position itself.
void UI_Shop::ScrollToRow(int _startIndex) {
    int position = _startIndex;
    if (slotIndex == 0 || slotIndex == PeriodTab) {
        const auto& rows = shopList[slotIndex];
        auto at =
            std::find_if(rows.begin(), rows.end(), [&](const Row* row) { return row->index == _startIndex; });
        position = at == rows.end() ? 0 : int(at - rows.begin());
    }
    ScrollView* view = scrollView.TryGet();
    // A row that was not found gets position 0, so it is treated like the first row and the view
    // stays where it is.
    if (position <= 0 || !view) return;
    // Position 2 moves the view by 2.36 row heights. The next call pulls it back if that runs past
    // the end of the content, as it can for the last rows.
    view->MoveRelative({0, (float(position) + ScrollLead) * float(dy)});
    view->RestrictWithinBounds(true);
    view->SetMomentum({0, ScrollMomentum});
}

// Switches the bar between its two layouts. With no period goods their tab is hidden and the other
// three spread out with wider spacing; y and z keep their values.
void UI_Shop::RepositionTab(bool _isLimited) {
    UI_Tabs* bar = tabs.TryGet();
    if (!bar) return;
    Vec2 size = _isLimited ? limitedTabSize : originTabSize;
    for (int tab = 0; tab < SHOPTYPECOUNT; ++tab) {
        GameObject* button = bar->gameObject().TryGetChild(tab);
        if (!button) continue;
        bool shown = _isLimited || tab != PeriodTab;
        button->SetActive(shown);
        if (!shown) continue;
        Vec3 at = button->localPosition();
        button->SetLocalPosition({_isLimited ? FourTabX[tab] : ThreeTabX[tab], at.y, at.z});
        if (Button* hit = button->GetComponent<Button>()) hit->hitSize = {size.x - TabHitInset, TabHitHeight};
        if (Sprite* bg = PartOf<Sprite>(*button, "bg")) bg->SetSize(size.x, size.y);
        // The period tab's label keeps its own width; the others follow the width of their tab.
        if (Label* txt = PartOf<Label>(*button, "txt"); txt && tab != PeriodTab)
            txt->width = size.x - TabLabelInset;
    }
}

bool UI_Shop::CheckBuyGoods(const Entity_Shop::Param& asset) {
    return ShopGoods::IsSoldOut(asset);
}

// Puts rows still for sale first, then higher priority, then lower slotIndex. A sold row of
// priority 9 thus comes after an unsold one of priority 1. Equal rows give false both ways, as a
// sort comparison must, and the stable sorts that use it keep their order.
bool UI_Shop::SortShopAsset(const Entity_Shop::Param* p1, const Entity_Shop::Param* p2) {
    bool sold1 = CheckBuyGoods(*p1), sold2 = CheckBuyGoods(*p2);
    if (sold1 != sold2) return !sold1;
    if (p1->Priority() != p2->Priority()) return p1->Priority() > p2->Priority();
    return p1->slotIndex < p2->slotIndex;
}

// Takes either the short type, 1 or 2, or the matching reward type. Gold slot 2 gives 1103 and
// energy slot 0 gives 1201. A slot out of range or another type gives 0, which ShowTicketCount
// treats as no ticket.
int UI_Shop::GetTicketType(int _type, int _index) {
    if (_index < 0 || _index >= TicketKinds) return 0;
    if (_type == 1 || _type == defRewardType::GOLD_TIME) return 1101 + _index;
    if (_type == 2 || _type == defRewardType::ENERGY_TIME) return 1201 + _index;
    return 0;
}

// --- Tab 0: special goods, one banner each.

std::function<void()> UI_Shop::PressContent() {
    // The action holds a Ref instead of the bare pointer, so a press that arrives after the screen
    // is gone does nothing.
    Ref<UI_Shop> self = this;
    return [self] {
        if (UI_Shop* shop = self.TryGet()) shop->UIOnMiniPopup();
    };
}

// Returns null without an icon model, so callers must check before they place the icon.
GameObject* UI_Shop::AddContentIcon(GameObject& strip, int rewardType, int rewardValue, int id) {
    GameObject* model = bt_item.TryGet();
    return model ? ShopContents::AddIcon(strip, *model, rewardType, rewardValue, id, PressContent())
                 : nullptr;
}

void UI_Shop::FillContents(GameObject& row, const Entity_Shop::Param& asset) {
    if (GameObject* model = bt_item.TryGet()) ShopContents::Fill(row, asset, *model, PressContent());
}

// Builds one banner row for tab 0 with the parts that stay the same. Price, sold mark and position
// are left to ShowSpecialGoods, which sets them on each showing.
GameObject* UI_Shop::MakeSpecialRow(const Entity_Shop::Param& row, GameObject& container) {
    GameObject* object = Copy(item_specialBase, container);
    if (!object) return nullptr;
    GameObject* banner = LoadBanner(*object, Key("UI/Shop/list_goodsSpecial", row.BannerIndex(), ""));
    // Without a banner template the row is given up: the half-built copy is removed and null tells
    // the caller to drop its entry.
    if (!banner) {
        object->SetActive(false);
        GameObject::Destroy(object);
        return nullptr;
    }
    if (GameObject* value = banner->Find("set_value")) value->SetActive(false);
    const UIColor* colours = ColoursOf(banner);
    // The texts are keyed by the banner and not by the row, so rows that share a banner share
    // their title and infos too.
    int banner_ = row.BannerIndex();
    Label* title = PartOf<Label>(*object, "txt_title");
    Label* info0 = PartOf<Label>(*object, "txt_info0");
    Label* info1 = PartOf<Label>(*object, "txt_info1");
    SetText(title, Localization::Get(Key("goods", banner_, "_title")));
    SetText(info0, Localization::Get(Key("goods", banner_, "_info0")));
    SetText(info1, Localization::Get(Key("goods", banner_, "_info1")));
    SetOutline(title, colours);
    SetOutline(PartOf<Label>(*object, "bt_buy/txt"), colours);
    SetOutline(PartOf<Label>(*object, "bt_buy/txt_icon"), colours);
    SetColour(info0, colours, true);
    SetColour(info1, colours, false);
    SetButtonId(*object, row.index);
    ListRows::OnClick(object, *this, &UI_Shop::BuyNow);
    FillContents(*object, row);
    // ShowSpecialGoods finds the object again by this name, so it must stay the plain sheet index.
    object->SetName(std::to_string(row.index));
    return object;
}

// Sorts the list in place, makes the objects that are not there yet, then lays out and updates
// them all. Since sold state takes part in the sort, a row bought a moment ago moves down on the
// next showing.
void UI_Shop::ShowSpecialGoods() {
    GameObject* container = set_goods[0].TryGet();
    if (!container) return;
    auto& rows = shopList[0];
    std::stable_sort(rows.begin(), rows.end(), SortShopAsset);
    for (const Row* row : rows) {
        // Rows 107, 108 and 109 all look up key 107, so once one of them has an object the others
        // make none.
        int key = row->index >= StepFirst && row->index <= StepLast ? StepFirst : row->index;
        // The lookup itself inserts an empty entry for a new key, which is why a failed build has
        // to erase it below.
        if (dic_specialTrans[key]) continue;
        if (GameObject* made = MakeSpecialRow(*row, *container))
            dic_specialTrans[key] = made;
        else
            dic_specialTrans.erase(key);
    }
    int k = 0;
    for (const Row* row : rows) {
        GameObject* object = container->Find(std::to_string(row->index));
        if (!object) continue;
        // The counter k goes up for rows with an object only, so a row without one leaves no gap
        // in the column.
        Place(object, 0, float(-k * dy));
        ++k;
        bool sold = CheckBuyGoods(*row);
        // Both parts are set each time, because the same object is used again and may have changed
        // state since it was last shown.
        Show(object->Find("bt_buy"), !sold);
        Show(object->Find("soldout"), sold);
        Show(object->Find("mark"), false);
        if (!sold) {
            SetText(PartOf<Label>(*object, "bt_buy/txt_icon"), "");
            SetText(PartOf<Label>(*object, "bt_buy/txt"), ShopGoods::PriceText(*row));
        }
    }
}

// --- Tab 1: monthly packages, then gems.

GameObject* UI_Shop::AddTitle(GameObject& container, float y, const std::string& text) {
    GameObject* title = Copy(typeTitle, container);
    if (!title) return nullptr;
    Place(title, 0, y);
    // The label may sit on the title object itself or on a child named "txt"; either form of the
    // model works.
    if (Label* label = title->GetComponent<Label>())
        label->SetText(text);
    else
        SetText(PartOf<Label>(*title, "txt"), text);
    return title;
}

// Builds one monthly package with its banner, price and content strip. It runs once per package
// when the tab is first filled, with k as the place from the top: package 0 lies at -167 and
// package 1 at -421.
void UI_Shop::AddPackageRow(const Entity_Shop::Param& row, GameObject& container, int k) {
    GameObject* object = Copy(item_packageBase, container);
    if (!object) return;
    Place(object, 0, -PackagePitch * float(k) - PackageTop);
    object->SetName(std::to_string(row.index));
    GameObject* banner = LoadBanner(*object, Key("UI/Shop/list_monthlyPackage", row.BannerIndex(), ""));
    // Unlike the other tabs, a package with no banner of its own stays in the list and borrows
    // banner 7.
    if (!banner) banner = LoadBanner(*object, "UI/Shop/list_monthlyPackage7");
    if (banner)
        if (GameObject* fifth = banner->TryGetChild(4)) fifth->SetActive(false);
    const UIColor* colours = ColoursOf(banner);
    Label* name = PartOf<Label>(*object, "txt_name");
    SetText(name, Localization::Get(row.resName));
    SetOutline(name, colours);
    // Held as Refs because the action stored below keeps them beyond this call.
    Ref<Label> price = PartOf<Label>(*object, "set_buy/bt_buy/txt");
    Ref<Label> priceIcon = PartOf<Label>(*object, "set_buy/bt_buy/txt_icon");
    SetText(price.TryGet(), ShopGoods::PriceText(row));
    SetText(priceIcon.TryGet(), ShopGoods::PriceText(row));
    if (GameObject* buy = object->Find("set_buy/bt_buy")) {
        SetButtonId(*buy, row.index);
        ListRows::OnClick(buy, *this, &UI_Shop::BuyNow);
    }
    if (row.duration > 0) {
        const Row* asset = &row;
        // The action is stored here and run by ShowGemGoods on every showing, so the label can
        // change between price and waiting time without the row being rebuilt.
        timeAction.push_back([price, priceIcon, asset] {
            ShopGoods::ShowWaitOrPrice(price.TryGet(), priceIcon.TryGet(), *asset, true);
        });
    }
    Label* everyDay = PartOf<Label>(*object, "txt_everyDay");
    SetText(everyDay, Localization::Format("everyDay", row.duration));
    SetColour(everyDay, colours, false);
    SetColour(PartOf<Label>(*object, "txt_info"), colours, false);
    SetText(PartOf<Label>(*object, "txt_info"), Localization::Get(Key("goods", row.BannerIndex(), "_info0")));
    // The contents: what comes at once, then what the mail brings every day.
    auto contents = Packages::Instance().UnpackPackage(row);
    // A period of 1 or more marks a daily item. The layout below places icons by their order in
    // the list, so it counts on the items given at once coming first.
    int daily =
        int(std::count_if(contents.begin(), contents.end(), [](const auto* c) { return c->period >= 1; }));
    int once = int(contents.size()) - daily;
    // One item at once gives a pitch of 110 from 0, so the first daily icon lies at 110 + 64 =
    // 174. With two the pitch is 90 from -20: they lie at -20 and 70, and the first daily icon at
    // 160 + 64 = 224.
    float p = once < 2 ? 110.f : 90.f, s = once < 2 ? 0.f : -20.f;
    GameObject* strip = object->Find("set_item");
    for (size_t j = 0; strip && j < contents.size(); ++j) {
        const Entity_Package::Param& content = *contents[j];
        auto [shownType, shownValue] = ShopGoods::ShownReward(content);
        GameObject* icon = AddContentIcon(*strip, shownType, shownValue, content.index);
        // A missing icon leaves its place empty; the others keep theirs, since positions come from
        // j.
        if (!icon) continue;
        Show(icon->Find("frame"), false);
        Place(icon, s + float(j) * p + (content.period >= 1 ? DailyShift : 0), 0);
    }
    GameObject* plates = object->Find("set_bg");
    if (!plates) return;
    // Adds to the present position, so it suits a fresh copy only; a second run on the same row
    // would shift the parts again.
    auto move = [](GameObject* part, float dx) {
        if (part) part->SetLocalPosition(part->localPosition() + Vec3{dx, 0, 0});
    };
    auto size = [](GameObject* plate, float w, float h) {
        if (Sprite* sprite = plate ? plate->GetComponent<Sprite>() : nullptr) sprite->SetSize(w, h);
    };
    // For up to one item at once the first plate stays as the model has it. With two, it moves by
    // -20 + 45 = 25, the midpoint of the icons at -20 and 70, and becomes 180 wide, while the
    // daily parts move by -10 + 70 = 60.
    if (once > 1) {
        move(plates->TryGetChild(0), s + p / 2 * float(once - 1));
        size(plates->TryGetChild(0), p * float(once), p);
        move(object->Find("txt_justBuy"), s / 2);
        float later = s / 2 + (s + p) * float(once - 1);
        move(plates->TryGetChild(1), later);
        move(plates->TryGetChild(2), later);
        move(object->Find("txt_everyDat"), later);
    }
    size(plates->TryGetChild(1), p * float(daily), p);
}

// Builds one gem cell in a grid of three columns below the gem title. With k = 4 the cell is in
// the middle column of the second row, at titleY - 205 - 330.
void UI_Shop::AddGemCell(const Entity_Shop::Param& row, GameObject& container, int k, float titleY) {
    GameObject* cell = Copy(item_gem, container);
    if (!cell) return;
    cell->SetName(std::to_string(row.index));
    Place(cell, GemColumns[k % 3], titleY - GemTop - GemRowPitch * float(k / 3));
    if (Sprite* icon = PartOf<Sprite>(*cell, "spr_icon")) icon->SetSprite(row.resName);
    Label* count = PartOf<Label>(*cell, "txt_count");
    SetText(count, "x " + std::to_string(row.rewardIndex));
    Label* bonus = PartOf<Label>(*cell, "txt_bonus");
    Show(bonus ? &bonus->gameObject() : nullptr, row.bonus >= 1);
    if (row.bonus >= 1) SetText(bonus, Localization::Format("bonus", row.bonus));
    if (count) count->gameObject().SetLocalPosition(row.bonus >= 1 ? CountWithBonus : CountAlone);
    Ref<Label> price = PartOf<Label>(*cell, "set_buy/bt_buy/txt");
    Ref<Label> wait = PartOf<Label>(*cell, "set_buy/bt_buy/txt_adsT");
    SetText(price.TryGet(), ShopGoods::PriceText(row));
    // Hidden at first; for a row with a duration, the action below decides which of the two labels
    // shows.
    Show(wait ? &wait->gameObject() : nullptr, false);
    if (row.duration > 0) {
        Ref<UI_Shop> self = this;
        const Row* asset = &row;
        timeAction.push_back([self, price, wait, asset] {
            UI_Shop* shop = self.TryGet();
            if (!shop) return;
            // The earlier countdown is stopped before its handle is overwritten; otherwise it
            // could no longer be stopped through that handle.
            shop->StopCoroutine(shop->coJudgeGoodsDuration);
            shop->coJudgeGoodsDuration = shop->StartCoroutine(JudgeGoodsDuration(self, wait, price, asset),
                                                              "UI_Shop.JudgeGoodsDuration");
        });
    }
    SetButtonId(*cell, row.index);
    ListRows::OnClick(cell, *this, &UI_Shop::BuyNow);
}

// Builds the tab when its container is empty and afterwards just runs the stored actions. Building
// once also keeps timeAction from collecting a second set for the same cells.
void UI_Shop::ShowGemGoods() {
    GameObject* container = set_goods[1].TryGet();
    if (!container) return;
    if (container->childCount() == 0) {
        AddTitle(*container, 0, Localization::Get("monthlyReward"));
        int packages = 0;
        for (const Row* row : shopList[1])
            if (row->rewardType == defRewardType::MONTHLY) AddPackageRow(*row, *container, packages++);
        // The gems start below the packages: two packages put the title at -80 - 508 = -588. Rows
        // of tab 1 that are neither monthly nor gem are not shown.
        float gemTitleY = -GemTitleGap - PackagePitch * float(packages);
        AddTitle(*container, gemTitleY, Localization::Get("gem"));
        int gems = 0;
        for (const Row* row : shopList[1])
            if (row->rewardType == defRewardType::GEM) AddGemCell(*row, *container, gems++, gemTitleY);
    }
    // Runs over a copy, so an action that changed timeAction could not upset the loop.
    auto actions = timeAction;
    for (auto& action : actions)
        action();
}

// Shows the time left until a bought row is on sale again, then puts the price back. _lable is the
// label for the wait and _lable_ticket the one for the price. The Refs are taken by value, as a
// coroutine's reference parameters could be left dangling once it is suspended.
Routine UI_Shop::JudgeGoodsDuration(Ref<UI_Shop> shop, Ref<Label> _lable, Ref<Label> _lable_ticket,
                                    const Entity_Shop::Param* _asset) {
    if (!Purchases::Instance().IsAlreadyPurchase(_asset->index)) {
        SetGoodsDurationPriceText(_lable.TryGet(), _lable_ticket.TryGet(), *_asset);
        co_return;
    }
    // The goal is fixed once and the time left is worked out from it on every pass, so a late tick
    // does not make the countdown drift.
    DateTime target = ShopGoods::NextSaleTime(*_asset);
    if (Label* wait = _lable.TryGet()) {
        wait->gameObject().SetActive(true);
        wait->fontSize = 26;
        wait->outlineColor = ViewColors::DisableFontEffect;
    }
    if (Label* price = _lable_ticket.TryGet()) price->gameObject().SetActive(false);
    // Testing the Ref on each pass ends the routine when the screen is gone, even if nobody has
    // stopped it.
    while (shop) {
        int left = ShopGoods::SecondsUntil(target);
        if (left <= 0) {
            SetGoodsDurationPriceText(_lable.TryGet(), _lable_ticket.TryGet(), *_asset);
            co_return;
        }
        SetText(_lable.TryGet(), TimeTexts::Instance().GetTimeString2(left));
        co_await *Process::WaitSeconds(1);
    }
}

// Puts a gem cell back to its on-sale look: fresh price text, wait label off, price label on.
// Either label may be null.
void UI_Shop::SetGoodsDurationPriceText(Label* _lable, Label* _lable_ticket,
                                        const Entity_Shop::Param& _asset) {
    SetText(_lable_ticket, ShopGoods::PriceText(_asset));
    if (_lable) _lable->gameObject().SetActive(false);
    if (_lable_ticket) _lable_ticket->gameObject().SetActive(true);
}

// --- Tab 2: time goods and coins.

void UI_Shop::ShowItemGoods() {
    GameObject* container = set_goods[2].TryGet();
    if (!container) return;
    // Titles and cells are built on the first showing; what changes later, the tickets and the
    // worth, is filled in by RefreshItemCells.
    if (container->childCount() == 0) {
        float h = 0;
        // Each pair holds the reward type to collect from the sheet and the type number used to
        // fetch the group's title.
        const int groups[][2] = {{defRewardType::GOLD_TIME, 1}, {defRewardType::ENERGY_TIME, 2}, {4, 4}};
        for (const auto& group : groups) {
            std::vector<const Row*> rows;
            for (const Row* row : shopList[2])
                if (row->rewardType == group[0]) rows.push_back(row);
            // An empty group gets no title and takes up no height, so the next one moves up into
            // its place.
            if (rows.empty()) continue;
            AddTitle(*container, h, RewardTitles::Instance().GetRewardTitle(group[1], -1, false).first);
            h -= ItemTitleDrop;
            int n = int(rows.size());
            for (int j = 0; j < n; ++j) {
                const Row& row = *rows[size_t(j)];
                GameObject* cell = Copy(item_common, *container);
                if (!cell) continue;
                cell->SetName(std::to_string(row.index));
                // Centres the group: three cells lie at -270, 0 and 270, two at -135 and 135. Each
                // group takes 40 + 370 = 410 in height, so with the first title at 0 its cells are
                // at -205 and the next title is at -410.
                Place(cell, -float(n - 1) * ItemPitch / 2 + float(j) * ItemPitch, h - ItemCellDrop);
                if (Sprite* icon = PartOf<Sprite>(*cell, "spr_icon")) icon->SetSprite(row.resName);
                // For time goods rewardIndex is a number of hours and the worth label shows; for
                // type 4 it is an amount and the label is hidden.
                bool timed = row.rewardType != 4;
                SetText(PartOf<Label>(*cell, "txt_name"),
                        timed ? TimeTexts::Instance().GetTimeStringHour(row.rewardIndex)
                              : "x " + std::to_string(row.rewardIndex));
                Show(cell->Find("txt_value"), timed);
                SetText(PartOf<Label>(*cell, "set_buy/txt"), ShopGoods::PriceText(row));
                SetButtonId(*cell, row.index);
                ListRows::OnClick(cell, *this, &UI_Shop::BuyNow);
            }
            h -= ItemGroupDrop;
        }
    }
    RefreshItemCells();
}

// Updates the ticket badge and worth of every cell from the player's present state. It finds each
// cell's row through the button id, so children without a ButtonHelper are passed over.
void UI_Shop::RefreshItemCells() {
    GameObject* container = set_goods[2].TryGet();
    if (!container) return;
    // Ticket slots are given out by counting cells of each type in child order: the first gold
    // cell shows slot 0, the second slot 1. A change in the build order would therefore change
    // which ticket a cell shows.
    int gold = 0, energy = 0;
    FoodMarket& market = FoodMarket::Instance();
    for (int i = 0; i < container->childCount(); ++i) {
        GameObject* cell = container->TryGetChild(i);
        const ButtonHelper* id = cell ? cell->GetComponent<ButtonHelper>() : nullptr;
        const Row* row = id ? AssetManager::Instance().asset_shop.list.Find(id->id) : nullptr;
        if (!row) continue;
        Label* value = PartOf<Label>(*cell, "txt_value");
        if (row->rewardType == defRewardType::GOLD_TIME) {
            int slot = gold++;
            // The check keeps a fourth cell from reading past the three slots; it shows no
            // tickets.
            int held = slot < TicketKinds ? Data().ticket_gold[size_t(slot)] : 0;
            ShowTicketCount(*cell, GetTicketType(row->rewardType, slot), held);
            ShowWorth(value, market.GetAverageGoldIncome() * float(row->rewardIndex), 1);
        } else if (row->rewardType == defRewardType::ENERGY_TIME) {
            int slot = energy++;
            int held = slot < TicketKinds ? Data().ticket_energy[size_t(slot)] : 0;
            ShowTicketCount(*cell, GetTicketType(row->rewardType, slot), held);
            ShowWorth(value, market.GetAverageEnergyIncome() * float(row->rewardIndex), 2);
        } else {
            ShowTicketCount(*cell, 0, 0);
        }
    }
}

// Shows either the ticket badge or the plain look, never both. A type of 0 or a count of 0 gives
// the plain one.
void UI_Shop::ShowTicketCount(GameObject& cell, int _ticketType, int _ticketCount) {
    bool held = _ticketType != 0 && _ticketCount > 0;
    GameObject* badge = cell.Find("ticket");
    Show(badge, held);
    Show(cell.Find("plain"), !held);
    if (held)
        SetText(PartOf<Label>(cell, "ticket/txt"),
                NumberTexts::Instance().GetMoneyCost(_ticketType, _ticketCount));
}

// --- Tab 3: goods of a period.

GameObject* UI_Shop::MakeInstantRow(const Entity_Shop::Param& row, GameObject& container) {
    // Builds one period row, or returns null when it has no banner template. Row 120 takes its
    // banner from the season index, so its object fits that one season.
    GameObject* object = Copy(item_instantBase, container);
    if (!object) return nullptr;
    std::string path = row.index == EventPassRow ? Key("UI/Shop/list_goodsEventPass",
                                                       SeasonEvents::Instance().GetSeasonEvent()._index, "")
                                                 : Key("UI/Shop/list_goodsDravell", row.BannerIndex(), "");
    GameObject* banner = LoadBanner(*object, path);
    if (!banner) {
        object->SetActive(false);
        GameObject::Destroy(object);
        return nullptr;
    }
    // Noted once the banner has loaded; ShowInstantEventGoods compares it with the current season
    // to tell whether the row must be built again.
    if (row.index == EventPassRow) lastEventPassIndex = SeasonEvents::Instance().GetSeasonEvent()._index;
    const UIColor* colours = ColoursOf(banner);
    Label* title = PartOf<Label>(*object, "card/txt_title");
    Label* info = PartOf<Label>(*object, "card/txt_info");
    SetText(title, Localization::Get(Key("goods", row.index, "_title")));
    SetText(info, Localization::Get(Key("goods", row.index, "_info0")));
    SetOutline(title, colours);
    SetOutline(PartOf<Label>(*object, "card/buy/bt_price/txt_cash"), colours);
    SetOutline(PartOf<Label>(*object, "card/buy/bt_price/txt_price"), colours);
    SetColour(info, colours, true);
    Show(object->Find("card/txt_extra"), false);
    SetButtonId(*object, row.index);
    FillContents(*object, row);
    // The pass opens its own screen through ShowEventPass, while the other rows go straight to
    // BuyNow.
    if (row.index == EventPassRow)
        ListRows::OnClick(object, *this, &UI_Shop::ShowEventPass);
    else
        ListRows::OnClick(object, *this, &UI_Shop::BuyNow);
    if (row.duration > 0) {
        Ref<Label> wait = PartOf<Label>(*object, "card/buy/soldout/txt");
        Ref<Label> price = PartOf<Label>(*object, "card/buy/bt_price/txt_price");
        const Row* asset = &row;
        // The labels are held as Refs because the row object can be destroyed later while its
        // action is still in the list.
        instance_TimeAction.push_back(
            [wait, price, asset] { ShopGoods::ShowWaitWhenSoldOut(wait.TryGet(), price.TryGet(), *asset); });
    }
    object->SetName(std::to_string(row.index));
    return object;
}

// Runs the stored actions once a second to keep the waiting times current. The screen is fetched
// anew after every wait, as it may have gone in the meantime, and the loop then ends.
Routine UI_Shop::TimeFlowInstant(Ref<UI_Shop> shop) {
    while (UI_Shop* live = shop.TryGet()) {
        auto actions = live->instance_TimeAction;
        for (auto& action : actions)
            action();
        co_await *Process::WaitSeconds(1);
    }
}

// Sorts the period rows, builds those that are missing, updates the rest, and removes objects
// whose rows are no longer on sale. Unlike the first tab, it has to clean up, because this list
// changes with date and season.
void UI_Shop::ShowInstantEventGoods() {
    GameObject* container = set_goods[PeriodTab].TryGet();
    if (!container) return;
    container->SetActive(true);
    auto& rows = shopList[PeriodTab];
    std::stable_sort(rows.begin(), rows.end(), SortShopAsset);
    StopCoroutine(coInstantTimeFlow);
    coInstantTimeFlow = StartCoroutine(TimeFlowInstant(this), "UI_Shop.TimeFlowInstant");
    int k = 0;
    for (const Row* row : rows) {
        auto found = dic_instantTrans.find(row->index);
        // A pass row built for an earlier season carries that season's banner, so it is destroyed
        // and its entry erased; the next step then builds it again.
        if (found != dic_instantTrans.end() && row->index == EventPassRow &&
            SeasonEvents::Instance().GetSeasonEvent()._index != lastEventPassIndex) {
            if (GameObject* old = found->second.TryGet()) GameObject::Destroy(old);
            dic_instantTrans.erase(found);
        }
        // An entry can exist while its object is gone, so both the key and the Ref are checked.
        if (!dic_instantTrans.count(row->index) || !dic_instantTrans[row->index]) {
            if (GameObject* made = MakeInstantRow(*row, *container))
                dic_instantTrans[row->index] = made;
            else
                dic_instantTrans.erase(row->index);
        }
        auto object = dic_instantTrans.find(row->index);
        GameObject* item = object == dic_instantTrans.end() ? nullptr : object->second.TryGet();
        if (!item) continue;
        Place(item, 0, float(-k * dy));
        ++k;
        bool sold = CheckBuyGoods(*row);
        Show(item->Find("card/buy/bt_price"), !sold);
        Show(item->Find("card/buy/soldout"), sold);
        Show(item->Find("card/buy/sale"), false);
        Label* limit = PartOf<Label>(*item, "card/buy/bt_price/txt_limit");
        if (!sold) {
            std::string price = ShopGoods::PriceText(*row);
            // The price goes into one of two labels by costType and the other is emptied, since a
            // reused row may still hold text from before.
            bool cash = row->costType == 5;
            SetText(PartOf<Label>(*item, "card/buy/bt_price/txt_cash"), cash ? price : "");
            SetText(PartOf<Label>(*item, "card/buy/bt_price/txt_price"), cash ? "" : price);
            std::string text = ShopGoods::LimitText(*row);
            Show(limit ? &limit->gameObject() : nullptr, !text.empty());
            SetText(limit, text);
        } else {
            // For a row with a duration, the actions run at the end of this method work on this
            // same label, so this text has to be written before them.
            SetText(PartOf<Label>(*item, "card/buy/soldout/txt"), Localization::Get("soldOut"));
        }
    }
    // Rows that have left the list take their objects with them.
    for (auto it = dic_instantTrans.begin(); it != dic_instantTrans.end();) {
        bool listed =
            std::any_of(rows.begin(), rows.end(), [&](const Row* row) { return row->index == it->first; });
        if (listed) {
            ++it;
            continue;
        }
        if (GameObject* old = it->second.TryGet()) GameObject::Destroy(old);
        // Erasing returns the next entry; stepping on from the erased iterator would be invalid.
        it = dic_instantTrans.erase(it);
    }
    auto actions = instance_TimeAction;
    for (auto& action : actions)
        action();
}

// --- Buying and the marks.

void UI_Shop::BuyNow() {
    // Shared by the buy buttons of all tabs: the pressed button's id tells which row is meant. An
    // id without a row is ignored.
    const Row* row = AssetManager::Instance().asset_shop.list.Find(ShopGoods::PressedId());
    if (!row) return;
    // A sold-out row with duration -1 ends here with a message. Other rows are passed on to
    // Purchases, whatever their state.
    if (row->duration == -1 && CheckBuyGoods(*row)) {
        if (UI_Stage* hud = UI_Stage::Instance())
            hud->ShowMsg(Localization::Get("msg_alreadyPurchase"), false, -1);
        return;
    }
    Ref<UI_Shop> self = this;
    Purchases::Instance().Purchase(*row,
                                   [self] {
                                       // Redraws after the purchase with the scroll position kept,
                                       // so sold marks, order, tickets and dots match the new
                                       // state. The Ref covers a screen that has gone before the
                                       // purchase ends.
                                       if (UI_Shop* shop = self.TryGet()) shop->ShowUI(true, 0, true);
                                   },
                                   {});
}

void UI_Shop::UIOnMiniPopup() {
    ShopContents::TellPressed();
}

void UI_Shop::OtherShopButton() {
    // Without a time capsule in the shop sheet the button does nothing, and this shop stays open.
    if (!AssetManager::Instance().asset_shop.HaveTimeCapsule()) return;
    UI_Control::Instance().CloseUI(eGUISetID::Shop, false);
    UI_Control::Instance().UIOn_CuriosShop(0, 0, true);
}

void UI_Shop::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::Shop);
}

// Works out a dot for each tab: tab 1 for the unclaimed row 9, tab 2 for any ticket held, the
// period tab for any row not yet purchased. Tab 0 stays false, and every button is set, so old
// dots are cleared.
void UI_Shop::CheckDotMark() {
    UI_Stage* hud = UI_Stage::Instance();
    UI_Tabs* bar = tabs.TryGet();
    if (!hud || !bar) return;
    bool dots[SHOPTYPECOUNT] = {};
    dots[1] = !Purchases::Instance().IsAlreadyPurchase(FreeGemRow);
    for (int i = 0; i < TicketKinds; ++i)
        dots[2] = dots[2] || Data().ticket_gold[size_t(i)] > 0 || Data().ticket_energy[size_t(i)] > 0;
    // Uses find because an index lookup would add the key and make the period tab appear with
    // nothing to sell.
    if (auto period = shopList.find(PeriodTab); period != shopList.end())
        dots[PeriodTab] = std::any_of(period->second.begin(), period->second.end(), [](const Row* row) {
            return !Purchases::Instance().IsAlreadyPurchase(row->index);
        });
    for (int tab = 0; tab < SHOPTYPECOUNT; ++tab)
        if (GameObject* button = bar->gameObject().TryGetChild(tab))
            hud->SetDotMark(*button, dots[tab], 0, 0);
}

// The bar already holds the new tab, so slotIndex is taken from it. The view then starts at the
// top and the cat moves over.
void UI_Shop::OnTab() {
    if (UI_Tabs* bar = tabs.TryGet()) slotIndex = bar->tabIndex;
    ShowUI(false, 0, true);
}

} // namespace mb
