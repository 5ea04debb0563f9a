/*
 * Shows goods that are on sale today on shelves grouped by shop type, and sells them. Jump is the
 * way in: it builds shopList and tabKeys when asked or when they have not been built, picks a tab
 * and hands over to ShowUI, which draws the chosen shelf. Tab presses and finished purchases come
 * back through ShowUI too. A good's object is made once, kept in dic_instantTrans, and afterwards
 * only sorted, moved, shown or hidden. slotIndex is a position in tabKeys, while tabKeys holds the
 * shop types that key shopList, so the two must not be mixed.
 */
#include "ui/shops/UI_CuriosShop.h"

#include "cats/SampleBodies.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/UnbiasedTime.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/hud/UI_Stage.h"
#include "ui/shops/ShopContents.h"
#include "ui/shops/ShopGoods.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_CuriosShop> registration("UI_CuriosShop",
                                                    {{"OnStartUI", &UI_CuriosShop::OnStartUI},
                                                     {"OnCloseUI", &UI_CuriosShop::OnCloseUI},
                                                     {"RefreshUI", &UI_CuriosShop::RefreshUI},
                                                     {"OnTab", &UI_CuriosShop::OnTab},
                                                     {"BuyNow", &UI_CuriosShop::BuyNow},
                                                     {"UIOnMiniPopup", &UI_CuriosShop::UIOnMiniPopup},
                                                     {"OtherShopButton", &UI_CuriosShop::OtherShopButton},
                                                     {"OnClickClose", &UI_CuriosShop::OnClickClose}});

using ShopGoods::SetText;
using ShopGoods::Show;
using Row = Entity_Shop::Param;

// The passes are sold elsewhere, whatever their shop type.
constexpr int PassRows[] = {45, 112, 120};
constexpr int TitleY = 700;
constexpr float CatY = 556, CatZ = 100;
// Taken off or set against a tab's width in SetSizeTabs: a tab 278 wide gets a press area of 248
// and a label of 258.
constexpr float TabHitInset = 30, TabLabelInset = 20, TabLabelHeight = 60, TabBgHeight = 100;
// Goods with this costType print their price in txt_cash, the others in txt_price.
constexpr int CashCost = 5;
// ScrollLead is a fraction of a row's height, added when the list scrolls to a given good.
constexpr float ScrollLead = 0.36f, ScrollMomentum = -0.001f;
constexpr const char* TabTextKeys[] = {"equipment", "skin", "props", "furniture"};

using ScreenParts::PartOf;

DateTime Today() {
    return UnbiasedTime::Instance().Now().Date();
}

} // namespace

void UI_Control::UIOn_CuriosShop(int _tabIndex, int _startIndex, bool initTab) {
    // The arguments are captured by value, so the callback does not depend on this call still
    // being on the stack when the screen is ready.
    Open(eGUISetID::CuriosShop, [=](GameObject& screen) {
        if (auto* shop = screen.GetComponent<UI_CuriosShop>()) shop->Jump(_tabIndex, _startIndex, initTab);
    });
}

// The scroll view's first SHOPTYPECOUNT children are the shelves, in shop type order: child 0 is
// for type 100, child 1 for 101. Reordering them in the layout would put goods on the wrong shelf.
void UI_CuriosShop::Awake() {
    if (ScrollView* view = scrollView.TryGet())
        for (int i = 0; i < SHOPTYPECOUNT; ++i)
            set_goods[size_t(i)] = view->gameObject().TryGetChild(i);
    // The models serve only to be copied, so they stay hidden; MakeItem has to switch its copy on
    // again.
    for (const Ref<GameObject>* model : {&item_instantBase, &bt_item})
        if (GameObject* m = model->TryGet()) m->SetActive(false);
}

void UI_CuriosShop::OnStartUI() {
    // Makes the next ShowUI place the cat even if the tab has not changed.
    init_SampleBody = SampleBodies::Exists();
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOn("TIME CAPSULE SHOP", Localization::Get("title_TCshop"), TitleY, false);
        hud->ShowFullMoneyUI(true);
    }
}

void UI_CuriosShop::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOff();
        hud->ShowFullMoneyUI(false);
    }
}

// Brings shopList up to date instead of starting afresh, so it can run again while the shop lives.
// Rows past their dates go first, then rows now on sale are added, and last the tabs are derived
// from what is left.
void UI_CuriosShop::InitShopList() {
    DateTime today = Today();
    for (auto it = shopList.begin(); it != shopList.end();) {
        std::erase_if(it->second, [&](const Row* row) { return !GameExtensions::IsActiveDate(*row, today); });
        // A type with no rows left is removed whole, since each key of the map becomes a tab. The
        // iterator moves on through the result of erase, as the erased one is no longer valid.
        it = it->second.empty() ? shopList.erase(it) : std::next(it);
    }
    Purchases& purchases = Purchases::Instance();
    for (const Row* row : AssetManager::Instance().asset_shop.list) {
        // Shop types below 100 do not belong to this screen.
        if (row->shopType < SHOPTYPESTART || !GameExtensions::IsEnableAsset(*row)) continue;
        if (!GameExtensions::IsActiveDate(*row, today)) continue;
        if (std::find(std::begin(PassRows), std::end(PassRows), row->index) != std::end(PassRows)) continue;
        auto& list = shopList[row->shopType];
        // A row kept from an earlier run is already listed; adding it twice would draw it twice.
        if (std::find(list.begin(), list.end(), row) != list.end()) continue;
        list.push_back(row);
        // Asked once, as the row joins the list. IsUnavailable and CheckDotMark later read the
        // answer through GetCanBuy.
        purchases.CheckCanBuy(*row);
    }
    // The map yields its keys in ascending order, so tabs stand in shop type order with no gaps:
    // goods of types 100 and 103 alone give tabs 0 and 1.
    tabKeys.clear();
    for (const auto& [type, rows] : shopList)
        tabKeys.push_back(type);
    tabKeysBuilt = true;
}

// Lays the active tab buttons side by side, centred on zero. Jump must switch the buttons on and
// off before this, because inactive ones are skipped and take no room.
void UI_CuriosShop::SetSizeTabs(int viewCount) {
    UI_Tabs* bar = tabs.TryGet();
    if (!bar) return;
    // Counts beyond the table use its last width, 119, and a count of zero uses width 0.
    int count = std::clamp(viewCount, 0, int(TabSize.size()) - 1);
    int w = TabSize[size_t(count)];
    // Centre of the leftmost tab: three tabs of 278 start at -278 and go on to 0 and 278; two of
    // 418 stand at -209 and 209.
    int x = -(w * (count - 1)) / 2;
    for (const auto& owned : bar->gameObject().Children()) {
        GameObject* button = owned.get();
        if (!button->activeSelf()) continue;
        if (Button* hit = button->GetComponent<Button>())
            hit->hitSize = {float(w - TabHitInset), hit->hitSize.y};
        if (GameObject* label = button->TryGetChild(0))
            if (Label* txt = label->GetComponent<Label>())
                txt->SetSize(float(w) - TabLabelInset, TabLabelHeight);
        if (GameObject* bg = button->TryGetChild(1))
            if (Sprite* sprite = bg->GetComponent<Sprite>()) sprite->SetSize(float(w), TabBgHeight);
        button->SetLocalPosition({float(x), 0, 0});
        x += w;
    }
}

// Takes the kind, which is the shop type less 100, and not the tab's position. Kinds outside the
// key table, such as 4, read as "etc".
std::string UI_CuriosShop::GetTabText(int index) {
    if (index >= 0 && index < int(std::size(TabTextKeys))) return Localization::Get(TabTextKeys[index]);
    return Localization::Get("etc");
}

// Turns a tab position into its kind: with tabKeys {100, 103}, position 1 gives 3. Positions out
// of range are held to the nearest tab, and with no tabs the answer is 0.
int UI_CuriosShop::GetTabIndex(int index) const {
    if (tabKeys.empty()) return 0;
    return tabKeys[size_t(std::clamp(index, 0, int(tabKeys.size()) - 1))] - SHOPTYPESTART;
}

void UI_CuriosShop::SetTabsText() {
    UI_Tabs* bar = tabs.TryGet();
    if (!bar) return;
    for (int i = 0; i < int(tabKeys.size()); ++i)
        if (GameObject* button = bar->gameObject().TryGetChild(i))
            if (Label* txt = PartOf<Label>(*button, "txt")) txt->SetText(GetTabText(GetTabIndex(i)));
}

// _slotIndex is a shop type such as 103, not a tab position, and 0 asks for the first tab.
// _startIndex is the index of the good to scroll to, or 0 for none.
void UI_CuriosShop::Jump(int _slotIndex, int _startIndex, bool initTab) {
    if (initTab || !tabKeysBuilt) {
        InitShopList();
        int n = int(tabKeys.size());
        if (UI_Tabs* bar = tabs.TryGet()) {
            int buttons = bar->gameObject().childCount();
            // Runs to the larger of the two counts, so buttons left over from a longer tab list
            // are hidden as well.
            for (int i = 0; i < std::max(n, buttons); ++i)
                if (GameObject* button = bar->gameObject().TryGetChild(i)) button->SetActive(i < n);
        }
        SetSizeTabs(n);
        // ShowUI writes the captions on its next pass and clears this flag.
        initTabText = true;
    }
    // Nothing on sale today: there is no tab to show.
    if (tabKeys.empty()) {
        UI_Control::Instance().CloseUI(eGUISetID::CuriosShop);
        return;
    }
    int p = 0;
    if (_slotIndex != 0) {
        auto at = std::find(tabKeys.begin(), tabKeys.end(), _slotIndex);
        // A type with nothing on sale today gives -1, which the clamp below turns into the first
        // tab.
        p = at == tabKeys.end() ? -1 : int(at - tabKeys.begin());
    }
    p = std::clamp(p, 0, int(tabKeys.size()) - 1);
    // slotIndex starts at 0, so a first opening on tab 0 is no change; the cat is then placed
    // because of init_SampleBody.
    bool changed = p != slotIndex;
    if (changed) {
        slotIndex = p;
        if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(p);
    }
    ShowUI(false, _startIndex, changed);
}

// Draws the chosen tab. _isContinue keeps the scroll position, as after a purchase, and changeSlot
// moves the cat to the tab.
void UI_CuriosShop::ShowUI(bool _isContinue, int _startIndex, bool changeSlot) {
    if (tabKeys.empty()) return;
    // The tab list may have become shorter since slotIndex was set, and OnTab copies the bar's
    // index unchecked, so it is held in range before it is used as an index.
    slotIndex = std::clamp(slotIndex, 0, int(tabKeys.size()) - 1);
    int n = TabCount();
    if (initTabText) {
        SetTabsText();
        initTabText = false;
    }
    if ((changeSlot || init_SampleBody) && SampleBodies::Exists()) {
        if (n >= 2) {
            int w = TabSize[size_t(std::min(n, int(TabSize.size()) - 1))];
            // The same sum as in SetSizeTabs, so the cat stands over the middle of its tab: with
            // three tabs, slot 2 gives 278 * 2 - 278 = 278.
            float x = float(w * slotIndex - (w * (n - 1)) / 2);
            SampleBodies::Instance().StandOn(gameObject(), {x, CatY, CatZ}, true);
        } else {
            // With a single tab there is no choice to point at, so the cat is put away.
            SampleBodies::Instance().Park();
        }
        init_SampleBody = false;
    }
    int shown = tabKeys[size_t(slotIndex)] - SHOPTYPESTART;
    for (int i = 0; i < SHOPTYPECOUNT; ++i)
        Show(set_goods[size_t(i)].TryGet(), i == shown);
    // Must come before the search for _startIndex below, because it sorts the rows and the scroll
    // distance counts places in that sorted order.
    ShowInstantEventGoods();
    ScrollView* view = scrollView.TryGet();
    if (!_isContinue && view) view->ResetPosition();
    if (_startIndex != 0 && view) {
        const auto& rows = shopList[tabKeys[size_t(slotIndex)]];
        auto at =
            std::find_if(rows.begin(), rows.end(), [&](const Row* row) { return row->index == _startIndex; });
        int k = at == rows.end() ? 0 : int(at - rows.begin());
        // The first good, or one that is not found, needs no scrolling. Place 2 moves the list by
        // (2 + 0.36) * 320, about 755 units, and the bounds then stop it from running past the
        // end.
        if (k > 0) {
            view->MoveRelative({0, (float(k) + ScrollLead) * float(dy)});
            view->RestrictWithinBounds(true);
            view->SetMomentum({0, ScrollMomentum});
        }
    }
    CheckDotMark();
}

// The stored answer counts only if IsExistCanBuy says there is one; a row without an answer stays
// on sale unless it is sold out.
bool UI_CuriosShop::IsUnavailable(const Entity_Shop::Param& row) {
    if (ShopGoods::IsSoldOut(row)) return true;
    Purchases& purchases = Purchases::Instance();
    return purchases.IsExistCanBuy(row) && !purchases.GetCanBuy(row);
}

// Goods that can be bought come first, then those with the later end day, then the later start
// day, then the lower slotIndex. Equal rows return false both ways, as std::stable_sort requires.
bool UI_CuriosShop::SortShopAsset(const Entity_Shop::Param* p1, const Entity_Shop::Param* p2) {
    bool off1 = IsUnavailable(*p1), off2 = IsUnavailable(*p2);
    if (off1 != off2) return !off1;
    if (p1->EndDay() != p2->EndDay()) return p1->EndDay() > p2->EndDay();
    if (p1->StartDay() != p2->StartDay()) return p1->StartDay() > p2->StartDay();
    return p1->slotIndex < p2->slotIndex;
}

// Makes the object for one row, with its texts, colours and press handlers. Returns null when
// there is no model or no banner template for the row; prices and the sold state are left to
// ShowInstantEventGoods.
GameObject* UI_CuriosShop::MakeItem(const Entity_Shop::Param& row, GameObject& container) {
    GameObject* model = item_instantBase.TryGet();
    if (!model) return nullptr;
    GameObject* item = GameObject::Instantiate(*model, &container);
    item->SetActive(true);
    std::string path = "UI/Shop/list_goodsDravell" + std::to_string(row.BannerIndex());
    GameObject* banner =
        Templates::Exists(path) ? GuiHelpers::Instance().ResourcesLoadGUI(*item, path) : nullptr;
    // Without a banner the half-made copy is discarded. No object is stored for the row, so the
    // next draw tries again.
    if (!banner) {
        item->SetActive(false);
        GameObject::Destroy(item);
        return nullptr;
    }
    // A banner index of 12 reads the texts goods12_title and goods12_info0.
    std::string goods = "goods" + std::to_string(row.BannerIndex());
    SetText(PartOf<Label>(*item, "card/txt_title"), Localization::Get(goods + "_title"));
    SetText(PartOf<Label>(*item, "card/txt_info"), Localization::Get(goods + "_info0"));
    Label* extra = PartOf<Label>(*item, "card/txt_extra");
    SetText(extra, "");
    Show(extra ? &extra->gameObject() : nullptr, false);
    if (const UIColor* colours = banner->GetComponent<UIColor>()) {
        for (const char* path : {"card/txt_title", "card/buy/soldout/txt", "card/buy/bt_price/txt_cash",
                                 "card/buy/bt_price/txt_price"})
            if (Label* label = PartOf<Label>(*item, path)) label->outlineColor = colours->txtEfColor;
        if (Label* info = PartOf<Label>(*item, "card/txt_info")) info->color = colours->txtEfColor;
    }
    ButtonHelper* id = item->GetComponent<ButtonHelper>();
    if (!id) id = item->AddComponent<ButtonHelper>();
    // BuyNow finds the row again by this id through ShopGoods::PressedId.
    id->id = row.index;
    ListRows::OnClick(item, *this, &UI_CuriosShop::BuyNow);
    if (GameObject* card = bt_item.TryGet()) {
        // A Ref is captured instead of a bare pointer, so a press after the shop is gone does
        // nothing.
        Ref<UI_CuriosShop> self = this;
        ShopContents::Fill(*item, row, *card, [self] {
            if (UI_CuriosShop* shop = self.TryGet()) shop->UIOnMiniPopup();
        });
    }
    // A good with a positive duration sells again after a wait. Its action is kept and run at the
    // end of each shelf draw; the labels are held as Refs because the item may go before the
    // action does.
    if (row.duration > 0) {
        Ref<Label> wait = PartOf<Label>(*item, "card/buy/soldout/txt");
        Ref<Label> price = PartOf<Label>(*item, "card/buy/bt_price/txt_price");
        const Row* asset = &row;
        instance_TimeAction.push_back(
            [wait, price, asset] { ShopGoods::ShowWaitWhenSoldOut(wait.TryGet(), price.TryGet(), *asset); });
    }
    // ShowInstantEventGoods finds the item by this name, so it has to be the row's index and
    // nothing else.
    item->SetName(std::to_string(row.index));
    return item;
}

void UI_CuriosShop::ShowInstantEventGoods() {
    // Sorted in place, so that shopList holds the same order as the shelf for ShowUI to count in.
    auto& rows = shopList[tabKeys[size_t(slotIndex)]];
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const Row* a, const Row* b) { return SortShopAsset(a, b); });
    GameObject* container = set_goods[size_t(tabKeys[size_t(slotIndex)] - SHOPTYPESTART)].TryGet();
    if (!container) return;
    // A good that has left its dates keeps no place on the shelf.
    for (auto& [index, object] : dic_instantTrans)
        if (GameObject* item = object.TryGet())
            item->SetActive(
                std::any_of(rows.begin(), rows.end(), [index](const Row* r) { return r->index == index; }));
    int k = 0;
    for (const Row* row : rows) {
        // Looking up a missing index adds an empty Ref, which means not made yet. MakeItem
        // therefore runs once for a row, unless it failed or the object has gone.
        if (!dic_instantTrans[row->index])
            if (GameObject* made = MakeItem(*row, *container)) dic_instantTrans[row->index] = made;
        GameObject* item = container->Find(std::to_string(row->index));
        // A row without an object is passed over before k grows, so it leaves no gap on the shelf.
        if (!item) continue;
        item->SetActive(true);
        // The third good, k = 2, hangs at -640.
        item->SetLocalPosition({0, float(-dy * k), 0});
        bool off = IsUnavailable(*row);
        Show(item->Find("card/buy/bt_price"), !off);
        Show(item->Find("card/buy/sale"), false);
        Show(item->Find("card/buy/soldout"), off);
        if (off) SetText(PartOf<Label>(*item, "card/buy/soldout/txt"), Localization::Get("soldOut"));
        if (!off) {
            std::string price = ShopGoods::PriceText(*row);
            bool cash = row->costType == CashCost;
            SetText(PartOf<Label>(*item, "card/buy/bt_price/txt_cash"), cash ? price : "");
            // Both labels are written each time, one with the price and the other blank, so no old
            // price stays behind.
            SetText(PartOf<Label>(*item, "card/buy/bt_price/txt_price"), cash ? "" : price);
        }
        Label* limit = PartOf<Label>(*item, "card/buy/bt_price/txt_limit");
        std::string text = ShopGoods::LimitText(*row);
        Show(limit ? &limit->gameObject() : nullptr, !text.empty());
        SetText(limit, text);
        ++k;
    }
    // Runs after the loop, so a wait text written by an action is not overwritten by the "soldOut"
    // text above. The loop walks a copy, which stays valid if an action changes the stored list.
    auto actions = instance_TimeAction;
    for (auto& action : actions)
        action();
}

void UI_CuriosShop::CheckDotMark() {
    UI_Stage* hud = UI_Stage::Instance();
    UI_Tabs* bar = tabs.TryGet();
    if (!hud || !bar) return;
    Purchases& purchases = Purchases::Instance();
    for (int i = 0; i < int(tabKeys.size()); ++i) {
        const auto& rows = shopList[tabKeys[size_t(i)]];
        // A tab earns its dot from one row that has not been bought before and can be bought now.
        bool fresh = std::any_of(rows.begin(), rows.end(), [&](const Row* row) {
            return !purchases.IsAlreadyPurchase(row->index) && purchases.GetCanBuy(*row);
        });
        if (GameObject* button = bar->gameObject().TryGetChild(i)) hud->SetDotMark(*button, fresh, 0, 0);
    }
}

void UI_CuriosShop::BuyNow() {
    const Row* row = AssetManager::Instance().asset_shop.list.Find(ShopGoods::PressedId());
    if (!row) return;
    // The refusal covers rows with duration -1; rows with another duration go on to Purchase even
    // when they show as sold out.
    if (row->duration == -1 && IsUnavailable(*row)) {
        if (UI_Stage* hud = UI_Stage::Instance())
            hud->ShowMsg(Localization::Get("msg_alreadyPurchase"), false, -1);
        return;
    }
    Ref<UI_CuriosShop> self = this;
    Purchases::Instance().Purchase(*row,
                                   [self] {
                                       // Redraws in place: the scroll position is kept while the
                                       // bought good moves down to the unavailable ones.
                                       if (UI_CuriosShop* shop = self.TryGet()) shop->ShowUI(true, 0, true);
                                   },
                                   {});
}

void UI_CuriosShop::UIOnMiniPopup() {
    ShopContents::TellPressed();
}

void UI_CuriosShop::OnTab() {
    // The bar already holds the new index when this runs; ShowUI brings it into range.
    if (UI_Tabs* bar = tabs.TryGet()) slotIndex = bar->tabIndex;
    ShowUI(false, 0, true);
}

void UI_CuriosShop::OtherShopButton() {
    UI_Control::Instance().CloseUI(eGUISetID::CuriosShop);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->UIOn_Shop();
}

void UI_CuriosShop::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::CuriosShop);
}

} // namespace mb
