#include "HudFixture.h"
#include "collections/Missions.h"
#include "economy/Currencies.h"
#include "economy/FlowPort.h"
#include "economy/FoodMarket.h"
#include "economy/HudPort.h"
#include "economy/Purchases.h"
#include "economy/Work.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/device/DataFolder.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/defShopIndex.h"
#include "state/DataManager.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/CounterRow.h"
#include "ui/hud/UI_Stage.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>

using namespace mb;

namespace {

using namespace mb::test;

constexpr int SoupIndex = 1;
constexpr int SoupPrice = 120;

// The stage's HUD over a fresh player state whose shelf holds the given number of soups.
class StageHudTest : public HudTest {
protected:
    static std::shared_ptr<FoodData> Cook(int price = SoupPrice) {
        auto food = std::make_shared<FoodData>();
        food->_assetIndex = SoupIndex;
        food->_price = Amount(price);
        DataManager::Instance().mGameData.ltFoodData.push_back(food);
        return food;
    }
    UI_Stage& Open(int dishes) {
        for (int i = 0; i < dishes; ++i)
            Cook(SoupPrice + i);
        return OpenHud();
    }
    static void Tap(UI_Stage& hud, int position) {
        ASSERT_NE(hud.IconAt(position), nullptr);
        hud.IconAt(position)->GetComponent<Button>()->Click();
    }
    static float X(UI_Stage& hud, int position) { return hud.IconAt(position)->localPosition().x; }
    static size_t Shelf() { return DataManager::Instance().mGameData.ltFoodData.size(); }
    // The day's "sell dishes" count, which only the player's own sales (and the mole's) advance.
    static int DishesSoldToday() {
        return DataManager::Instance().GetMissionData(defMissionIndex::SellFood)[1];
    }

    Work work;
};

TEST_F(StageHudTest, ACookedDishShowsAndATapSellsItForGold) {
    UI_Stage& hud = Open(0);
    EXPECT_TRUE(HudPort::IsAttached());
    auto soup = Cook();
    BigNumber before = Gold();
    HudPort::Current().AddFoodIcon(work, *soup);
    ASSERT_EQ(hud.IconCount(), 1);
    GameObject& icon = *hud.IconAt(0);
    EXPECT_TRUE(icon.activeInHierarchy());
    EXPECT_FALSE(icon.Find("price")->GetComponentInChildren<Label>()->text.empty());

    Tap(hud, 0);
    EXPECT_EQ(Gold(), BigNumber::Normalize(before + Amount(SoupPrice), true));
    EXPECT_EQ(Shelf(), 0u);
    EXPECT_EQ(hud.IconCount(), 0);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_EQ(hud.num_gold.Get()->text, NumberTexts::Instance().GetStringNumber(Gold(), 0));
}

TEST_F(StageHudTest, ARebuildLaysOutAtMostARowOfDishes) {
    UI_Stage& hud = Open(3);
    ASSERT_EQ(hud.IconCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(X(hud, i), 128.0f * float(i));
    hud.SetFoodIcon();
    EXPECT_EQ(hud.IconCount(), 3);
}

// The row is the pool's handed-out icons in order; a sold dish's icon waits hidden for the next
// dish, and the dishes after it slide up at the icon's own speed.
TEST_F(StageHudTest, ASoldDishsIconServesTheNextAndTheRowClosesUp) {
    UI_Stage& hud = Open(3);
    const Pool* pool = hud.FoodIconPool();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->trans_active.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pool->trans_active[size_t(i)].TryGet(), hud.IconAt(i));
    GameObject* sold = hud.IconAt(0);
    Tap(hud, 0);
    ASSERT_EQ(pool->trans_cache.size(), 1u);
    EXPECT_EQ(pool->trans_cache[0].TryGet(), sold);
    EXPECT_FALSE(sold->activeSelf());
    Seconds(0.1);
    EXPECT_GT(X(hud, 0), 0.0f) << "still on its way";
    EXPECT_LT(X(hud, 0), 128.0f);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(hud, 0), 0.0f);
    EXPECT_FLOAT_EQ(X(hud, 1), 128.0f);
    hud.AddFoodIcon(work, *Cook());
    EXPECT_EQ(hud.IconAt(2), sold);
    EXPECT_TRUE(sold->activeSelf());
    EXPECT_FLOAT_EQ(X(hud, 2), 256.0f);
    EXPECT_EQ(pool->GetCount(), 3);
    Tap(hud, 2);
    EXPECT_EQ(Shelf(), 2u) << "a returned icon still sells its own dish, once";
    EXPECT_EQ(hud.IconCount(), 2);
}

TEST_F(StageHudTest, ANinthDishSellsTheLeftmostOnceAtTheSalePrice) {
    UI_Stage& hud = Open(StageFoodIcons::RowLength);
    ASSERT_EQ(hud.IconCount(), 8);
    const BigNumber before = Gold();
    const BigNumber leftmost = Amount(SoupPrice) * Singleton<BALANCE>::Instance().SaleFactor;
    ASSERT_TRUE(leftmost.IsPositive());
    auto ninth = Cook();
    hud.AddFoodIcon(work, *ninth);
    ASSERT_EQ(hud.IconCount(), 9);
    EXPECT_FLOAT_EQ(X(hud, 8), 1024.0f);
    EXPECT_EQ(hud.SaleIndex(), 0);

    Tap(hud, 0); // going by itself already: the tap changes nothing
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(hud.IconCount(), 9);

    Seconds(StageFoodIcons::SaleShowSeconds + 0.1);
    EXPECT_EQ(Gold(), BigNumber::Normalize(before + leftmost, true));
    EXPECT_EQ(DishesSoldToday(), 0) << "a dish that sold itself is no sale of the player's";
    EXPECT_EQ(Shelf(), 8u);
    ASSERT_EQ(hud.IconCount(), 8);
    EXPECT_EQ(hud.SaleIndex(), -1);
    Seconds(0.5); // the others slide left into the gap
    EXPECT_FLOAT_EQ(X(hud, 7), 896.0f);
}

// Dishes that arrive while the surplus waits to go stand on the ninth place, not beyond the edge.
TEST_F(StageHudTest, DishesComingFasterThanTheSurplusGoesWaitOnTheNinthPlace) {
    UI_Stage& hud = Open(StageFoodIcons::RowLength);
    for (int extra = 0; extra < 3; ++extra)
        hud.AddFoodIcon(work, *Cook());
    ASSERT_EQ(hud.IconCount(), 11);
    for (int i = 8; i < 11; ++i)
        EXPECT_FLOAT_EQ(X(hud, i), 1024.0f) << i;
}

// With the mole seller the surplus dish is carried off by a mole holding it, at its full price; the mole
// goes back to the pool.
TEST_F(StageHudTest, TheMoleCarriesTheSurplusDishOffAtItsFullPrice) {
    Purchases::Instance().AddPurchase(*AssetManager::Instance().asset_shop.list.Find(defShopIndex::Mole));
    UI_Stage& hud = Open(StageFoodIcons::RowLength);
    ASSERT_TRUE(hud.moleSell);
    const BigNumber before = Gold();
    hud.AddFoodIcon(work, *Cook());
    GameObject& leftmost = *hud.IconAt(0);
    GameObject* mole = leftmost.Find("mole");
    ASSERT_NE(mole, nullptr);
    EXPECT_TRUE(mole->activeSelf());
    EXPECT_FALSE(leftmost.Find("sale")->activeSelf()) << "no sale tag: the mole pays in full";
    EXPECT_FALSE(leftmost.Find("price")->activeSelf());
    const std::string plate = leftmost.Find("plate")->GetComponent<Sprite>()->sprite;
    EXPECT_EQ(mole->Find("body/figure")->GetComponent<Sprite>()->sprite, "mole_" + plate);
    EXPECT_EQ(mole->Find("body/paw")->GetComponent<Sprite>()->sprite, "molehand_" + plate);
    EXPECT_EQ(mole->Find("dish/plate")->GetComponent<Sprite>()->sprite, plate);

    Seconds(StageFoodIcons::SaleShowSeconds + 0.1);
    EXPECT_EQ(Gold(), BigNumber::Normalize(before + Amount(SoupPrice), true));
    EXPECT_EQ(DishesSoldToday(), 1) << "the mole sells for the player";
    EXPECT_EQ(hud.IconCount(), 8);
    EXPECT_FALSE(mole->activeSelf());
    // The next surplus dish takes the same mole from the pool; no other icon carries one.
    hud.AddFoodIcon(work, *Cook());
    EXPECT_EQ(hud.IconAt(0)->Find("mole"), mole);
    for (int i = 1; i < hud.IconCount(); ++i)
        EXPECT_EQ(hud.IconAt(i)->Find("mole"), nullptr) << "icon " << i;
}

TEST_F(StageHudTest, ARebuildFinishesTheWaitingSalesAtOnceAndNothingFinishesLater) {
    UI_Stage& hud = Open(StageFoodIcons::RowLength);
    hud.AddFoodIcon(work, *Cook());
    hud.AddFoodIcon(work, *Cook());
    EXPECT_EQ(hud.SaleIndex(), 1);
    hud.SetFoodIcon();
    EXPECT_EQ(hud.SaleIndex(), -1);
    EXPECT_EQ(Shelf(), 8u);
    const BigNumber after = Gold();
    Seconds(2);
    EXPECT_EQ(Gold(), after);
    EXPECT_EQ(hud.IconCount(), 8);
}

TEST_F(StageHudTest, MenusHideWhileAScreenIsOpenAndTheTopBarStays) {
    UI_Stage& hud = Open(1);
    GameObject& main = *hud.set_mainUI.Get();
    UI_Control::Instance().AnyOpenChanged().Invoke(true);
    EXPECT_TRUE(hud.IsMainUIOff());
    EXPECT_TRUE(main.Find("top")->activeSelf());
    EXPECT_FALSE(main.Find("food")->activeSelf());
    UI_Control::Instance().AnyOpenChanged().Invoke(false);
    EXPECT_FALSE(hud.IsMainUIOff());
    EXPECT_TRUE(main.Find("food")->activeSelf());
}

} // namespace

TEST_F(StageHudTest, TheSeasonDishShowsTheRunningSeasonsPictureAndCurrency) {
    UI_Stage& hud = Open(0);
    DataManager& dm = DataManager::Instance();
    auto treat = std::make_shared<FoodData>();
    treat->_assetIndex = FoodMarket::EventItem;
    dm.mGameData.ltFoodData.push_back(treat);
    auto sprite = [&](const char* child) {
        return hud.IconAt(0)->Find(child)->GetComponent<Sprite>()->sprite;
    };

    // With no season running it is a plain soup.
    hud.AddFoodIcon(work, *treat);
    EXPECT_EQ(sprite("food"), "soup0");
    EXPECT_EQ(sprite("plate"), "dish0");

    dm.mGameData.seasonEvent._isActive = true;
    dm.seasonEventName = "halloween";
    for (int cat = 0; cat < SeasonEvents::MinimumCats; ++cat)
        dm.mGameData.ltUnitData.push_back(std::make_shared<UnitData>());
    hud.SetFoodIcon();
    EXPECT_EQ(sprite("food"), "halloween");
    EXPECT_EQ(sprite("plate"), "empty");
    EXPECT_EQ(hud.IconAt(0)->Find("price")->GetComponentInChildren<Label>()->text, "halloween 1");
}

// A dot sits up and right of the middle of the button it marks, by three tenths of its picture's
// width and height; given spots are kept.
TEST_F(StageHudTest, ADotSitsUpAndRightOfItsButtonsMiddle) {
    UI_Stage& hud = OpenHud();
    struct Case {
        float width, height;
        int x, y;
        Vec3 at;
    } cases[] = {{128, 128, 0, 0, {38.4f, 38.4f, 0}},
                 {214, 92, 0, 0, {64.2f, 27.6f, 0}},
                 {214, 92, 0, 40, {64.2f, 27.6f, 0}},
                 {214, 92, 230, 30, {230, 30, 0}}};
    for (const Case& c : cases) {
        GameObject* button = GameObject::Create("button");
        Sprite* face = button->AddComponent<Sprite>();
        face->width = c.width;
        face->height = c.height;
        hud.SetDotMark(*button, true, c.x, c.y);
        GameObject* dot = button->Find("dotMark");
        ASSERT_NE(dot, nullptr);
        EXPECT_NEAR(dot->localPosition().x, c.at.x, 0.01f) << c.width << " " << c.x;
        EXPECT_NEAR(dot->localPosition().y, c.at.y, 0.01f) << c.width << " " << c.y;
    }
}

// A screen that hides its buttons for a while (the treasure box while its cards fly) still takes a
// dot off, so the dot is not there when the button shows again.
TEST_F(StageHudTest, ADotGoesEvenWhileItsButtonIsHidden) {
    UI_Stage& hud = OpenHud();
    GameObject* row = GameObject::Create("row");
    GameObject* button = GameObject::Create("button");
    button->SetParent(row, false);
    button->AddComponent<Sprite>();
    hud.SetDotMark(*button, true, 0, 0);
    row->SetActive(false);
    hud.SetDotMark(*button, false, 0, 0);
    row->SetActive(true);
    GameObject* dot = button->Find("dotMark");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->activeSelf());
    hud.SetDotMark(*button, true, 0, 0);
    EXPECT_TRUE(dot->activeSelf()) << "and comes back when called for";
}

// The icons of the event box overlap (a caption reaches under the next row, a dot past its own
// circle), so every icon's dot is drawn above every picture, plate and caption of the box, at its
// icon's top right.
TEST_F(StageHudTest, EventBoxDotsAreDrawnAboveEveryIcon) {
    UI_Stage& hud = OpenHud();
    GameObject* bundle = hud.set_eventBundle.TryGet();
    ASSERT_NE(bundle, nullptr);
    int highest = 0;
    for (const Widget* piece : bundle->GetComponentsInChildren<Widget>(true))
        if (piece->gameObject().GetName() != "dotMark") highest = std::max(highest, piece->depth);
    for (int i = 0; i < bundle->childCount(); ++i) {
        GameObject* icon = bundle->GetChild(i);
        hud.SetDotMark(*icon, true, 0, 0);
        GameObject* dot = hud.DotOf(*icon);
        ASSERT_NE(dot, nullptr) << icon->GetName();
        EXPECT_GT(dot->GetComponent<Sprite>()->depth, highest) << icon->GetName();
        EXPECT_GT(dot->localPosition().x, 0) << icon->GetName();
        EXPECT_GT(dot->localPosition().y, 0) << icon->GetName();
    }
}

// The event box's backing is 230 wide and a row of icons tall for each two shown, with a margin.
TEST_F(StageHudTest, TheEventBoxBackingFitsItsShownIcons) {
    UI_Stage& hud = OpenHud();
    GameObject* bundle = hud.set_eventBundle.TryGet();
    GameObject* panel = hud.eventBtnPanel.TryGet();
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(bundle->childCount(), 3);
    const Sprite* back = panel->GetComponentInChildren<Sprite>(true);
    ASSERT_NE(back, nullptr);
    for (const auto& [shown, height] : {std::pair{3, 260.0f}, {1, 150.0f}, {0, 40.0f}}) {
        for (int i = 0; i < bundle->childCount(); ++i)
            bundle->GetChild(i)->SetActive(i < shown);
        hud.ArrayEventIcon();
        EXPECT_FLOAT_EQ(back->width, 230) << shown;
        EXPECT_FLOAT_EQ(back->height, height) << shown;
    }
    EXPECT_EQ(bundle->GetChild(2)->localPosition(), Vec3(-55, -110, 0));
}

// The HUD's title plate is as wide as its words and a margin, so that a window's own title sign
// over it hides it whole; a long title keeps the widest plate.
TEST_F(StageHudTest, TheTitlePlateIsAsWideAsItsWords) {
    UI_Stage& hud = OpenHud();
    hud.ShowTitleOn("QUEST", "Quests", 700, false);
    Sprite* plate = hud.set_title->GetChild(0)->GetComponent<Sprite>();
    ASSERT_NE(plate, nullptr);
    EXPECT_GE(plate->width, UI_MainRoot::MinTitleWidth);
    EXPECT_LE(plate->width, 340.0f) << "as narrow as the quest board's own sign";
    hud.ShowTitleOn("LONG", "A title far longer than any plate", 700, false);
    EXPECT_FLOAT_EQ(plate->width, UI_MainRoot::MaxTitleWidth);
}

// The counter row keeps room beside it for the menus and sets its counters at most 190 apart,
// closer where the canvas left over is narrower: 460 kept on the stage, 410 with the coins shown
// and the menus up, 360 with the menus hidden. They stand on one bar as wide as the row, stepped in
// from its round left end, and no amount's box runs under the next counter's icon. A
// window changing shape lays the row again.
TEST_F(StageHudTest, TheCounterRowKeepsRoomForTheMenus) {
    UI_Stage& hud = OpenHud();
    auto centre = [](const Ref<Label>& counter) { return counter->gameObject().parent()->position().x; };
    auto icon = [](const Ref<Label>& counter) {
        return counter->gameObject().parent()->GetChild(0)->GetComponent<Sprite>()->WorldBounds();
    };
    const CounterRow* row = hud.set_mainUI->GetChild(0)->GetComponent<CounterRow>();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->back);
    struct Case {
        int width, height;
        bool coins, menusOff;
        float spacing;
    } const cases[] = {
        {540, 960, false, false, 155},  {540, 960, true, false, 134},   {540, 960, true, true, 144},
        {640, 960, true, false, 174},   {640, 960, false, false, 190},  {768, 1024, false, false, 190},
        {768, 1024, true, false, 190},  {450, 1000, false, false, 155}, {1280, 800, true, true, 190},
        {1280, 720, false, false, 190}, {1920, 1080, true, false, 190},
    };
    for (const Case& c : cases) {
        Graphics::SetScreenSize(c.width, c.height);
        Canvas::SetScreen(c.width, c.height);
        hud.MainUIOff(c.menusOff, false);
        hud.ShowFullMoneyUI(c.coins);
        Seconds(0);
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) +
                                  (c.coins ? " with coins" : "") + (c.menusOff ? " over a screen" : "");
        const int columns = c.coins ? 5 : 4;
        const float step = centre(hud.num_energy) - centre(hud.num_gold);
        EXPECT_NEAR(step, c.spacing, 0.5f) << where;
        const float inset = float(CounterRow::RowInset + CounterRow::RowInsetPerColumn * columns);
        EXPECT_NEAR(centre(hud.num_gold) + centre(hud.num_point), 2 * inset, 0.5f) << where << ": stepped in";
        EXPECT_NEAR(centre(hud.num_point) - centre(hud.num_gold), step * float(columns - 1), 0.5f) << where;
        const Rect bar = row->back->WorldBounds();
        EXPECT_NEAR(bar.center().x, 0, 0.5f) << where << ": the bar in the middle";
        EXPECT_NEAR(bar.width, step * float(columns), float(columns)) << where << ": as wide as the row";
        EXPECT_EQ(bar.height, CounterRow::BarHeight) << where;
        EXPECT_GT(icon(hud.num_gold).x, bar.x) << where << ": the first icon over the bar";
        EXPECT_LT(hud.num_energy->WorldBounds().xMax(), icon(c.coins ? hud.num_coin : hud.num_gem).x)
            << where << ": the amount clear of the next icon";
    }
    hud.MainUIOff(false, false);
    hud.ShowFullMoneyUI(false);
    // The next frame on a new shape lays the row for it, without being asked.
    Graphics::SetScreenSize(768, 1024);
    Canvas::SetScreen(768, 1024);
    Seconds(0);
    EXPECT_NEAR(centre(hud.num_energy) - centre(hud.num_gold), 190, 0.5f) << "after the window widened";
    Graphics::SetScreenSize(540, 960);
    Canvas::SetScreen(540, 960);
    Seconds(0);
    EXPECT_NEAR(centre(hud.num_energy) - centre(hud.num_gold), 155, 0.5f) << "after it narrowed again";
}

// The side columns stand at the canvas's edges on every window shape, as far in as on a phone, so
// that on a wide window no button floats over the stage; the counter row stays between their ends.
TEST_F(StageHudTest, TheSideColumnsStandAtTheCanvasEdges) {
    constexpr float Near = 1;
    UI_Stage& hud = OpenHud();
    auto bounds = [](GameObject& object) { return object.GetComponent<Widget>()->WorldBounds(); };
    auto pill = [&](const Ref<Label>& counter) { return bounds(*counter->gameObject().parent()); };
    struct Screen {
        int width, height;
    } const design{540, 960},
        screens[] = {{450, 1000}, {600, 720}, {768, 1024}, {1280, 800}, {1280, 720}, {1920, 1080}};
    auto insets = [&](Screen screen) {
        Graphics::SetScreenSize(screen.width, screen.height);
        Canvas::SetScreen(screen.width, screen.height);
        Seconds(0);
        const float half = Canvas::Size().x * 0.5f;
        const Rect units = pill(hud.num_unit), option = bounds(*hud.bt_option.Get());
        const Rect book = bounds(*hud.bt_collection.Get());
        return std::array<float, 3>{units.x + half, half - option.xMax(), half - book.xMax()};
    };
    const auto atDesign = insets(design);
    for (Screen screen : screens) {
        const auto inset = insets(screen);
        const std::string where = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        for (size_t i = 0; i < inset.size(); ++i)
            EXPECT_NEAR(inset[i], atDesign[i], Near) << where << " column " << i;
        EXPECT_GT(pill(hud.num_gold).x, pill(hud.num_unit).x) << where << ": the row within the columns";
        EXPECT_LT(pill(hud.num_point).xMax(), bounds(*hud.bt_option.Get()).xMax()) << where;
    }
    Graphics::SetScreenSize(design.width, design.height);
    Canvas::SetScreen(design.width, design.height);
    Seconds(0);
}

// Passing messages stand where they hide nothing the player needs. Over the stage the banner, at
// its own height and at those of the quick upgrade and the photo mission, passes below the special
// order panel beside the cat counter, on every screen shape the game is tried on. While a screen
// is open every kind of toast stands at the canvas's foot, below the facility's level boxes and
// its upgrade button and the recipes' bottom panel, and the banner shown there gives way to it.
TEST_F(StageHudTest, MessagesKeepClearOfWhatTheyWouldCover) {
    UI_Stage& hud = OpenHud();
    auto bounds = [](GameObject& root, const char* path) {
        GameObject* part = root.Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part ? part->GetComponent<Widget>()->WorldBounds() : Rect{};
    };
    auto apart = [](Rect a, Rect b) { return a.yMax() <= b.y || b.yMax() <= a.y; };
    GameObject& main = *hud.set_mainUI.Get();
    main.Find("recommend/orders/set_specialOrder")->SetActive(true);
    struct Screen {
        int width, height;
    } const screens[] = {{540, 960}, {450, 1050}, {768, 1024}};
    for (Screen screen : screens) {
        Graphics::SetScreenSize(screen.width, screen.height);
        Seconds(0);
        for (int height : {-1, 600, 500}) {
            hud.ShowMsg("Soup Pot went from lv. 1 to lv. 101!", false, height);
            Seconds(0);
            EXPECT_TRUE(apart(bounds(*hud.set_msg.Get(), "back"),
                              bounds(main, "recommend/orders/set_specialOrder/back")))
                << screen.width << "x" << screen.height << " at " << height;
        }
    }
    Graphics::SetScreenSize(540, 960);
    Seconds(0);

    GameObject* facility = Templates::Instantiate("UI/Facility/set_facility");
    ASSERT_NE(facility, nullptr);
    UI_Control::Instance().UIOn_ByID(eGUISetID::Quit, eTwinUI_Type::Scale, eGUILayer::Main1,
                                     "UI/set_progressPopUp", false);
    Seconds(0);
    ASSERT_GT(UI_Control::Instance().GetOpenUICount(), 0);
    GameObject* recipes = Templates::Instantiate("UI/Stage/set_food");
    ASSERT_NE(recipes, nullptr);
    const Rect boxes = bounds(*facility, "window/panel_level/current/box");
    const Rect button = bounds(*facility, "window/panel_level/bt_upgrade");
    const Rect cheapest = bounds(*recipes, "window/set_recommend");
    const float bottom = -Canvas::Size().y * 0.5f;
    CommonPopupManager& popups = CommonPopupManager::Instance();
    for (ePopupType kind : {ePopupType::TOAST, ePopupType::TOAST_PRICE, ePopupType::TOAST_RESIZE}) {
        hud.ShowMsg("Soup Pot went from lv. 1 to lv. 101!", false, -1);
        popups.StartPopup(kind, "Not enough gold");
        Seconds(0);
        const Rect toast = bounds(*popups.OpenPopup(), "bg");
        EXPECT_TRUE(apart(toast, boxes)) << int(kind);
        EXPECT_TRUE(apart(toast, button)) << int(kind);
        EXPECT_TRUE(apart(toast, cheapest)) << int(kind);
        EXPECT_GE(toast.y, bottom) << int(kind);
        EXPECT_FALSE(hud.set_msg->activeSelf()) << int(kind);
        popups.ClosePopup();
    }
    UI_Control::Instance().CloseAllUI();
    UI_Control::Delete();
}

// A toast up when a screen opens goes down to the canvas's foot with it, and back over the menu
// buttons when the last screen closes, rather than staying where it covers what the change shows.
// The change is told as the stage's scene tells it.
TEST_F(StageHudTest, AToastMovesWhenAScreenOpensOrCloses) {
    OpenHud();
    CommonPopupManager& popups = CommonPopupManager::Instance();
    Callbacks<bool>& anyOpen = UI_Control::Instance().AnyOpenChanged();
    for (ePopupType kind : {ePopupType::TOAST, ePopupType::TOAST_PRICE, ePopupType::TOAST_RESIZE}) {
        popups.StartPopup(kind, "Not enough gold");
        Seconds(0);
        GameObject& toast = *popups.OpenPopup();
        const float overStage = toast.localPosition().y;
        anyOpen.Invoke(true);
        Seconds(0);
        const float bg = toast.Find("bg")->GetComponent<Widget>()->WorldBounds().y;
        EXPECT_NEAR(bg, -Canvas::Size().y * 0.5f + CommonPopupManager::ToastFootMargin, 0.5f) << int(kind);
        anyOpen.Invoke(false);
        Seconds(0);
        EXPECT_EQ(toast.localPosition().y, overStage) << int(kind);
        popups.ClosePopup();
    }
    UI_Control::Delete();
}
