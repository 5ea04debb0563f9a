/*
 * Checks the shops on real screens opened through the UI control: the purchase confirmation, the
 * main shop, the furniture sale and the curios shop. Taps go through one helper that raises a
 * button's click event, and results are read back from the screen objects and from the stored game
 * data. A few tests skip the screens and call the shared rules directly, such as the countdown,
 * the sort order and the purchase limit. Purchases and stock live in singletons, so each test puts
 * in place what it needs before it looks.
 */
#include "collections/Furniture.h"
#include "economy/Currencies.h"
#include "economy/Purchases.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"
#include "ui/shops/ShopGoods.h"
#include "ui/shops/UI_CuriosShop.h"
#include "ui/shops/UI_FurnitureShopSell.h"
#include "ui/shops/UI_PurchaseConfirm.h"
#include "ui/shops/UI_Shop.h"

#include "../framework/ScreenTestData.h"

#include <climits>
#include <gtest/gtest.h>

using namespace mb;

namespace {

class ShopsTest : public mb::test::GameScreensTest {
protected:
    // A failed assertion here ends only this helper, not the test that called it, so the caller
    // goes on to its next line.
    static void Press(GameObject* object) {
        ASSERT_NE(object, nullptr);
        Button* button = object->GetComponent<Button>();
        ASSERT_NE(button, nullptr);
        Button::SetCurrent(button);
        button->onClick.Invoke();
        Button::ClearCurrent();
    }
    static GameObject* Screen(eGUISetID id) { return UI_Control::Instance().GetScriptObj(id); }
};

TEST_F(ShopsTest, AWaitMeasuredFromTheSmallestDateReadsAsLongPast) {
    // The countdowns start before their target is known; the default target must count as passed.
    Clock::Install(std::make_unique<VirtualClock>(DateTime::FromParts(2027, 5, 1, 12)));
    EXPECT_EQ(ShopGoods::SecondsUntil(DateTime{}), INT_MIN);
    DateTime now = UnbiasedTime::Instance().Now();
    // An exact 90 needs a clock that does not move between the two readings, hence the virtual
    // clock installed above.
    EXPECT_EQ(ShopGoods::SecondsUntil(now + TimeSpan::FromSeconds(90)), 90);
    // 100000 days are 8,640,000,000 seconds, more than an int holds (2,147,483,647), so the result
    // stops at the limit instead of wrapping round.
    EXPECT_EQ(ShopGoods::SecondsUntil(now + TimeSpan::FromDays(100000)), INT_MAX);
    // The installed clock is global and would otherwise stay for the tests that follow. The checks
    // above do not return early, so this line is reached even when one fails.
    Clock::Reset();
}

TEST_F(ShopsTest, TheConfirmationGrowsWithWhatItShows) {
    // Each case opens the window in its own way, with the confirm action first and the cancel
    // action second; the height is that of the background sprite.
    struct Case {
        const char* what;
        std::function<void(UI_Control::Action, UI_Control::Action)> open;
        float height;
    };
    const Entity_Shop::Param* gems = AssetManager::Instance().asset_shop.list.Find(10);
    ASSERT_NE(gems, nullptr);
    // The row of icons accounts for 150 of the height: 660 with a bundle, 510 without. A bundle
    // with no items must fall back to the small window.
    const Case cases[] = {
        {"a bundle of six",
         [](auto yes, auto no) {
             UI_Control::Instance().UIOn_PurchaseConfirm(16, "gem_n 300", {2, 3, 4, 5, 6, 7}, yes, no);
         },
         660},
        {"an empty bundle",
         [](auto yes, auto no) { UI_Control::Instance().UIOn_PurchaseConfirm(16, "0", {}, yes, no); }, 510},
        {"gems without a bonus",
         [gems](auto yes, auto no) { UI_Control::Instance().UIOn_PurchaseConfirm(gems, yes, no); }, 510},
    };
    for (const Case& c : cases) {
        // The cancel action is left empty, so closing the window at the end of the case also has
        // to work without one.
        c.open([] {}, {});
        GameObject* screen = Screen(eGUISetID::PurchaseConfirm);
        ASSERT_NE(screen, nullptr) << c.what;
        EXPECT_EQ(screen->Find("bg")->GetComponent<Sprite>()->height, c.height) << c.what;
        UI_Control::Instance().CloseUI(eGUISetID::PurchaseConfirm);
    }
    // Six icons: a row of four, then two, centred.
    UI_Control::Instance().UIOn_PurchaseConfirm(16, "gem_n 300", {2, 3, 4, 5, 6, 7}, [] {}, {});
    GameObject* icons = Screen(eGUISetID::PurchaseConfirm)->Find("set_item_s");
    // Icons stand 128 apart around the middle. A row of four starts at -192 (-192, -64, 64, 192)
    // and a row of two at -64 (-64, 64), with the rows at heights 64 and -64.
    EXPECT_EQ(icons->GetChild(0)->localPosition(), Vec3(-192, 64, 0));
    EXPECT_EQ(icons->GetChild(4)->localPosition(), Vec3(-64, -64, 0));
    EXPECT_EQ(icons->GetChild(5)->localPosition(), Vec3(64, -64, 0));
}

TEST_F(ShopsTest, TheBuyButtonConfirmsAndEveryOtherWayOutCancelsOnce) {
    int confirmed = 0, cancelled = 0;
    auto yes = [&] { ++confirmed; };
    auto no = [&] { ++cancelled; };
    const Entity_Shop::Param* row = AssetManager::Instance().asset_shop.list.Find(6);
    UI_Control::Instance().UIOn_PurchaseConfirm(row, yes, no);
    Press(Screen(eGUISetID::PurchaseConfirm)->Find("bt_buy"));
    EXPECT_EQ(confirmed, 1);
    // Buying also closes the window, and that closing must not count as a cancel.
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(UI_Control::Instance().IsOpenUI(eGUISetID::PurchaseConfirm));
    UI_Control::Instance().UIOn_PurchaseConfirm(row, yes, no);
    // Both counters run on from the first opening, so confirmed staying at 1 shows that this way
    // out buys nothing.
    UI_Control::Instance().CloseLastUI();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ShopsTest, ALinkToThePeriodTabOnADayWithoutPeriodGoodsShowsTheFirstTab) {
    // The default day of the tests lies outside every period good's window.
    ASSERT_TRUE(UI_Shop::PeriodGoodsOnSale().empty());
    UI_Control::Instance().UIOn_Shop(4, 32, false);
    GameObject* screen = Screen(eGUISetID::Shop);
    ASSERT_NE(screen, nullptr);
    UI_Shop* shop = screen->GetComponent<UI_Shop>();
    EXPECT_EQ(shop->slotIndex, 0);
    EXPECT_FALSE(screen->Find("window/tabs/tab3")->activeSelf());
    // With tab3 hidden the remaining three close up around the middle, 256 apart.
    EXPECT_EQ(screen->Find("window/tabs/tab0")->localPosition().x, -256);
    EXPECT_EQ(screen->Find("window/tabs/tab2")->localPosition().x, 256);
    EXPECT_TRUE(screen->Find("window/list/goods0")->activeSelf());
}

TEST_F(ShopsTest, PickedFurnitureStaysInTheStockUntilItIsSold) {
    DataManager& dm = DataManager::Instance();
    const Entity_Furniture::Param* piece = nullptr;
    // Takes the first piece that passes the filter, so the test depends on no particular furniture
    // index.
    for (const Entity_Furniture::Param* row : AssetManager::Instance().asset_furniture.list)
        if (row->eventType == 0 && Furniture::GetFurnitureSlotType(row->type) == 0 && row->index > 0) {
            piece = row;
            break;
        }
    ASSERT_NE(piece, nullptr);
    // Two units, so that the third tap below has nothing left to pick.
    ASSERT_TRUE(dm.AddFurniture(piece, true, 2));
    UI_Control::Instance().UIOn_FurnitureShopSell();
    GameObject* screen = Screen(eGUISetID::FurnitureShopSell);
    auto* sell = screen->GetComponent<UI_FurnitureShopSell>();
    // The list is held in a local variable so that the iterator into it stays valid through the
    // whole test. Its elements point to the records, which is why the count read after the sale is
    // the current one.
    auto sale = sell->SaleList();
    auto record =
        std::find_if(sale.begin(), sale.end(), [&](const auto& r) { return r->_assetIndex == piece->index; });
    ASSERT_NE(record, sale.end());
    int position = int(record - sale.begin());
    // The cell is found by the record's position in the sale list, so the grid has to show the
    // stock in that same order.
    GameObject* cell = screen->Find("window/stockFrame/list/grid")->GetChild(0)->GetChild(position);
    for (int tap = 0; tap < 3; ++tap)
        Press(cell);
    EXPECT_EQ((*record)->_count, 2) << "picking takes nothing from the stock";
    EXPECT_EQ(sell->Selected(piece->index), 2) << "the third tap finds no unit left to pick";
    // Leaving without selling keeps every unit.
    UI_Control::Instance().CloseUI(eGUISetID::FurnitureShopSell);
    UI_Control::Instance().UIOn_FurnitureShopSell();
    // The component and the cell found before closing are used again here, which relies on the
    // screen being kept and reused when it is reopened. The two earlier picks must be gone.
    EXPECT_EQ(sell->Selected(piece->index), 0);
    Press(cell);
    Press(screen->Find("window/pickFrame/list/grid")->GetChild(0)->GetChild(0));
    EXPECT_EQ(sell->Selected(piece->index), 0) << "a picked unit goes back with a tap";
    // The sell button is lit only while something is picked; until then the selection says how to pick.
    auto* sellButton = screen->Find("window/bt_sell")->GetComponent<Button>();
    GameObject* hint = screen->Find("window/pickHint");
    EXPECT_FALSE(sellButton->isEnabled);
    EXPECT_TRUE(hint->activeSelf());
    Press(cell);
    EXPECT_TRUE(sellButton->isEnabled);
    EXPECT_FALSE(hint->activeSelf());
    Press(screen->Find("window/bt_sell"));
    // One unit was picked, so the stock goes from 2 to 1; only the sale itself changes the count.
    EXPECT_EQ((*record)->_count, 1);
    EXPECT_EQ(sell->Selected(piece->index), 0);
    EXPECT_FALSE(sellButton->isEnabled) << "once sold, nothing is picked";
}

TEST_F(ShopsTest, SpecialGoodsSortPassesFirstAndBoughtUpGoodsLast) {
    auto& shop = AssetManager::Instance().asset_shop.list;
    const Entity_Shop::Param *pass = shop.Find(45), *wand = shop.Find(5), *swan = shop.Find(4),
                             *tiger = shop.Find(29);
    ASSERT_TRUE(pass && wand && swan && tiger);
    // The sort order looks at past purchases, so this must come before the sort.
    Purchases::Instance().AddPurchase(*swan);
    // The input has the swan first and the pass last, the reverse of what is expected at both
    // ends, so a sort that changed nothing would fail.
    std::vector<const Entity_Shop::Param*> rows{swan, tiger, wand, pass};
    std::stable_sort(rows.begin(), rows.end(), UI_Shop::SortShopAsset);
    EXPECT_EQ(rows.front(), pass);
    EXPECT_EQ(rows.back(), swan) << "a good bought up for good sinks below all others";
}

TEST_F(ShopsTest, TheCuriosTabsShareTheBarEvenly) {
    UI_Control::Instance().UIOn_CuriosShop(0, 0, true);
    GameObject* screen = Screen(eGUISetID::CuriosShop);
    ASSERT_NE(screen, nullptr);
    auto* shop = screen->GetComponent<UI_CuriosShop>();
    GameObject* bar = screen->Find("window/tabs");
    // The bar is 836 wide and each tab gets the whole part of its share: 836 / 3 gives 278 and 836
    // / 5 gives 167. Positions are multiples of that width around the middle, so five tabs start
    // at -2 * 167 = -334.
    const struct {
        int tabs;
        std::vector<float> xs;
        float width;
    } cases[] = {{1, {0}, 836}, {3, {-278, 0, 278}, 278}, {5, {-334, -167, 0, 167, 334}, 167}};
    for (const auto& c : cases) {
        // The bar holds a fixed set of tab objects; the ones beyond the case's count are hidden
        // before the sizes are set.
        for (int i = 0; i < bar->childCount(); ++i)
            bar->GetChild(i)->SetActive(i < c.tabs);
        shop->SetSizeTabs(c.tabs);
        for (int i = 0; i < c.tabs; ++i) {
            EXPECT_EQ(bar->GetChild(i)->localPosition().x, c.xs[size_t(i)]) << c.tabs << " tabs, tab " << i;
            EXPECT_EQ(bar->GetChild(i)->Find("bg")->GetComponent<Sprite>()->width, c.width);
        }
    }
}

TEST_F(ShopsTest, AGoodOfSeveralPurchasesKeepsItsPriceUntilItsLimitIsReached) {
    // A daily good that may be bought three times: its price stays after the first purchase, and
    // the wait shows once the third is made.
    Entity_Shop::Param row;
    row.index = 9901;
    row.costType = 3;
    row.cost = 50;
    row.duration = 1;
    row.limitCount = 3;
    GameObject* holder = GameObject::Create("labels");
    Label* wait = GameObject::Create("wait", holder)->AddComponent<Label>();
    Label* price = GameObject::Create("price", holder)->AddComponent<Label>();
    Purchases::Instance().AddPurchase(row);
    ShopGoods::ShowWaitWhenSoldOut(wait, price, row);
    EXPECT_TRUE(price->gameObject().activeSelf());
    EXPECT_FALSE(wait->gameObject().activeSelf());
    EXPECT_EQ(ShopGoods::LimitText(row), "3 a day");
    Purchases::Instance().AddPurchase(row);
    Purchases::Instance().AddPurchase(row);
    ShopGoods::ShowWaitWhenSoldOut(wait, price, row);
    EXPECT_FALSE(price->gameObject().activeSelf());
    EXPECT_TRUE(wait->gameObject().activeSelf());
    // Only the fixed part is compared, because the remaining time in the text changes with the
    // clock.
    EXPECT_NE(wait->text.find("Again in"), std::string::npos);
    // Without a duration the limit no longer renews, so the text changes from a daily allowance to
    // purchases made out of the limit, here 3 of 3.
    row.duration = 0;
    EXPECT_EQ(ShopGoods::LimitText(row), "Limit 3 / 3");
    // Both labels are children of the holder and go with it.
    GameObject::Destroy(holder);
}

} // namespace
