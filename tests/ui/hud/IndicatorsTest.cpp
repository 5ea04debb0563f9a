#include "HudFixture.h"
#include "collections/DailyCounters.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "net/ServerManager.h"
#include "net/ZelpProc.h"
#include "stage/WorkRegistry.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/hud/UIFollowTarget.h"

#include <cmath>

using namespace mb;
using namespace mb::test;

namespace {

class IndicatorsTest : public HudTest {
protected:
    static void BeTester(bool tester) { ServerManager::Instance().uType = tester ? defRewardType::UTYPE : 0; }
};

TEST_F(IndicatorsTest, TheTesterButtonShowsForATesterAlone) {
    UI_Stage& hud = OpenHud();
    EXPECT_FALSE(hud.bt_Tester->activeSelf());
    BeTester(true);
    hud.DisplayTesterBtn();
    EXPECT_TRUE(hud.bt_Tester->activeSelf());
    BeTester(false);
    hud.DisplayTesterBtn();
    EXPECT_FALSE(hud.bt_Tester->activeSelf());
    hud.SetActiveHid();
    EXPECT_TRUE(hud.bt_Tester->activeSelf());
}

TEST_F(IndicatorsTest, OnlyATestersPressesOfTheHiddenSwitchCount) {
    UI_Stage& hud = OpenHud();
    BeTester(false);
    hud.OnClick_Hidden();
    EXPECT_EQ(hud.HiddenCount(), 0);
    BeTester(true);
    for (int i = 0; i < 3; ++i)
        hud.OnClick_Hidden();
    EXPECT_EQ(hud.HiddenCount(), 3);
    EXPECT_FALSE(hud.IsOpenMaster());
    BeTester(false);
}

TEST_F(IndicatorsTest, TheNoticeMarkerAndTheDayFlags) {
    UI_Stage& hud = OpenHud();
    EXPECT_FALSE(hud.bt_notice->activeSelf()); // not offered; shown here to see its marker
    hud.bt_notice->SetActive(true);
    GameObject& bell = *hud.bt_notice->GetChild(0);
    hud.NoticeOn(true);
    EXPECT_NE(hud.DotOf(*hud.bt_notice.Get()), nullptr);
    Seconds(0.15);
    EXPECT_GT(std::abs(bell.localEulerAngles().z), 5.0f) << "the bell swings while notices wait";
    hud.NoticeOn(false);
    EXPECT_EQ(hud.DotOf(*hud.bt_notice.Get()), nullptr);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(bell.localEulerAngles().z, 0.0f) << "and hangs still once they are read";
    hud.SetEventDeny(true);
    EXPECT_TRUE(hud.dontShowTodayEvent);
    hud.enableMoreGameOn = true;
    hud.SetMoregameOff();
    EXPECT_FALSE(hud.enableMoreGameOn);
}

TEST_F(IndicatorsTest, TheSideColumnIsMadeOnceAndStacksItsShownIcons) {
    UI_Stage& hud = OpenHud();
    GameObject& column = *hud.set_topSideIcons;
    std::vector<std::string> names;
    for (const auto& icon : column.Children())
        names.push_back(icon->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"bt_playGround", "bt_recommend", "bt_frog", "bt_butterfly",
                                               "bt_penguin", "bt_panda"}));
    ASSERT_TRUE(hud.bt_trip);
    EXPECT_FALSE(hud.bt_trip->activeSelf());
    // The trip's button, when it shows, covers none of the side buttons round it.
    auto bounds = [](const Ref<GameObject>& button) {
        Rect all = button->GetComponentInChildren<Widget>(true)->WorldBounds();
        for (Widget* part : button->GetComponentsInChildren<Widget>(true)) {
            const Rect r = part->WorldBounds();
            const float x0 = std::min(all.x, r.x), y0 = std::min(all.y, r.y);
            all = {x0, y0, std::max(all.xMax(), r.xMax()) - x0, std::max(all.yMax(), r.yMax()) - y0};
        }
        return all;
    };
    const Rect trip = bounds(hud.bt_trip);
    for (const Ref<GameObject>* other : {&hud.bt_openEvent, &hud.bt_screenShot, &hud.bt_collection}) {
        const Rect r = bounds(*other);
        EXPECT_TRUE(trip.xMax() <= r.x || r.xMax() <= trip.x || trip.yMax() <= r.y || r.yMax() <= trip.y)
            << (*other)->GetName();
    }
    // The day's reset asks again and nothing changes.
    hud.InitSideButtons();
    EXPECT_EQ(column.childCount(), 6);
    EXPECT_EQ(column.localPosition(), hud.Default_LeftSideIconsPos + Vec3(0, UI_Stage::NoOrderRaise, 0));
    // Shown icons stack from the top, hidden ones leave no gap.
    hud.ShowButterflyIcon();
    column.Find("bt_panda")->SetActive(true);
    hud.ArrayTopSideIcons();
    EXPECT_EQ(column.Find("bt_butterfly")->localPosition().y, 0);
    EXPECT_EQ(column.Find("bt_panda")->localPosition().y, UI_Stage::ColumnStep);
    hud.HideButterflyIcon();
    EXPECT_EQ(column.Find("bt_panda")->localPosition().y, 0);
}

// The playground's banner goes once the player owns more than one cat: when the publisher's list
// comes in, and when a third cat joins after it came.
TEST_F(IndicatorsTest, ThePlaygroundIconGoesWhenACatJoinsOnceThePublishersListIsIn) {
    UI_Stage& hud = OpenHud();
    GameObject& playground = *hud.set_topSideIcons->GetChild(0);
    ASSERT_EQ(playground.GetName(), "bt_playGround");
    playground.SetActive(true);
    DataManager& dm = DataManager::Instance();
    dm.AddUnitData(23, 0, true);
    WorkRegistry::CheckBeforeUnitAdd(2);
    EXPECT_TRUE(playground.activeSelf()) << "not before the list is in";
    ZelpProc& list = ZelpProc::Instance();
    list.GetMoreGame();
    ASSERT_TRUE(list.JsonConvertData(R"({"result_code":"0","result_msg":"ok"})"));
    ASSERT_TRUE(list.IsLoadComplete());
    EXPECT_TRUE(playground.activeSelf()) << "one cat keeps it";
    dm.AddUnitData(26, 1, false);
    WorkRegistry::CheckBeforeUnitAdd(1);
    EXPECT_TRUE(playground.activeSelf()) << "only a third cat's coming asks";
    WorkRegistry::CheckBeforeUnitAdd(2);
    EXPECT_FALSE(playground.activeSelf());
}

// The recommendation button stays hidden in this edition. Its dot routine, run, dresses it for the
// season that runs (none here) and lights its dot while that season's access gift is unclaimed.
TEST_F(IndicatorsTest, TheRecommendationDotLightsWhileTheSeasonsAccessGiftIsUnclaimed) {
    UI_Stage& hud = OpenHud();
    GameObject& button = *hud.set_topSideIcons->Find("bt_recommend");
    hud.ShowRecommendBtn();
    EXPECT_FALSE(button.activeSelf());
    UnbiasedTime::Instance().thisIsServerTime = true;
    for (bool claimed : {false, true}) {
        SCOPED_TRACE(claimed);
        if (claimed) DailyCounters::Instance().AccessComplete(0);
        hud.StartCoroutine(hud.Dot_Recommend());
        Seconds(0.1);
        EXPECT_EQ(button.GetChild(0)->GetComponent<Sprite>()->sprite, "bt_friend");
        EXPECT_EQ(hud.DotOf(button) != nullptr, !claimed);
    }
    EXPECT_FALSE(button.activeSelf());
}

// While a cat's mission shows its button, the trip's button stands above it, clear of it, where it
// covers no other button; beside the Events button, above the cat-gift button's row, it stays home.
// Once the mission is over it goes home.
TEST_F(IndicatorsTest, TheTripButtonStandsAboveAMissionsButtonOnlyWhereItCoversNoOther) {
    UI_Stage& hud = OpenHud();
    GameObject* trip = hud.bt_trip.TryGet();
    GameObject* gift = hud.bt_unitGift.TryGet();
    GameObject* photo = hud.bt_screenShot.TryGet();
    ASSERT_TRUE(trip && gift && photo && hud.bt_openEvent);
    trip->SetActive(true);
    gift->SetActive(true);
    const Vec3 home = trip->localPosition();
    hud.bt_openEvent->SetActive(true);
    for (GameObject* mission : {gift, photo}) {
        hud.PlaceTripButton(mission);
        EXPECT_EQ(trip->localPosition(), home) << "the Events button is above " << mission->GetName();
    }
    hud.bt_openEvent->SetActive(false);
    for (GameObject* mission : {gift, photo}) {
        hud.PlaceTripButton(mission);
        const Rect under = UIFollowTarget::ShownBounds(*mission).value();
        const Rect own = UIFollowTarget::ShownBounds(*trip).value();
        EXPECT_NEAR(own.center().x, under.center().x, 0.5f) << mission->GetName();
        EXPECT_GT(own.y, under.yMax()) << mission->GetName();
    }
    hud.PlaceTripButton(nullptr);
    EXPECT_EQ(trip->localPosition(), home);
}

TEST_F(IndicatorsTest, BuffIconsAreMadeOnceAndLineUpInTheirRow) {
    UI_Stage& hud = OpenHud();
    GameObject& row = *hud.set_buff;
    hud.ShowBuffIcon(true, defBuffIndex::umbrella);
    hud.ShowBuffIcon(true, defBuffIndex::umbrella);
    EXPECT_EQ(row.childCount(), 1);
    hud.ShowBuffIcon(false, defBuffIndex::swan);
    EXPECT_EQ(row.childCount(), 1);
    hud.ShowBuffIcon(true, defBuffIndex::nightBuff);
    hud.ShowBuffIcon(true, defBuffIndex::swan);
    hud.ShowBuffIcon(false, defBuffIndex::umbrella);
    auto iconOf = [&](int buff) -> GameObject* {
        for (const auto& icon : row.Children())
            if (ButtonHelper::IdOf(icon.get()) == buff) return icon.get();
        return nullptr;
    };
    EXPECT_FALSE(iconOf(defBuffIndex::umbrella)->activeSelf());
    EXPECT_EQ(iconOf(defBuffIndex::umbrella)->GetChild(0)->GetComponent<Sprite>()->sprite, "umbrella");
    EXPECT_EQ(iconOf(defBuffIndex::nightBuff)->localPosition().x, 0);
    EXPECT_EQ(iconOf(defBuffIndex::swan)->localPosition().x, UI_Stage::BuffSpacing);
    EXPECT_EQ(iconOf(defBuffIndex::swan)->GetChild(0)->GetComponent<Sprite>()->sprite, "swan");
}

// The trip button shows while a kitten is back from its trip: a trip on the house, its return time cleared.
TEST_F(IndicatorsTest, TheTripButtonShowsWhileAKittenIsBack) {
    constexpr int KittenHouse = 402;
    std::shared_ptr<Work> house = stage.Add(KittenHouse);
    UI_Stage& hud = OpenHud();
    hud.CheckTripBtn();
    EXPECT_FALSE(hud.bt_trip->activeSelf()) << "no trip";
    house->_data->_currentValue = 1;
    house->_data->_lastTargetTime = DateTime::FromParts(2027, 2, 1, 12);
    hud.CheckTripBtn();
    EXPECT_FALSE(hud.bt_trip->activeSelf()) << "still away";
    house->_data->_lastTargetTime = DateTime{};
    hud.CheckTripBtn();
    EXPECT_TRUE(hud.bt_trip->activeSelf());
    EXPECT_EQ(UI_Stage::GetCompleteTripWorks(), std::vector<std::shared_ptr<Work>>{house});
}

// The kitten house's third button: a trip under way shows its gauge, the share of the trip still to
// go (a packed ticket shortens the whole); a trip back shows the reward caption instead.
TEST_F(IndicatorsTest, TheKittenHousesButtonShowsTheTripGaugeThenItsReward) {
    constexpr int KittenHouse = 402, TicketRow = 12, TicketDigit = 1000000;
    constexpr int Third = 2, Gauge = 1, Price = 2, Caption = 0;
    std::shared_ptr<Work> house = stage.Add(KittenHouse), back = stage.Add(KittenHouse);
    const Entity_TravelItem::Param* ticket = AssetManager::Instance().asset_TravelItem.list.Find(TicketRow);
    ASSERT_NE(ticket, nullptr);
    const double length = house->_asset->completeTime - ticket->DecreaseTime();
    house->_data->_currentValue = TicketRow * TicketDigit;
    house->_data->_lastTargetTime = UnbiasedTime::Instance().Now().AddSeconds(length / 4);
    UI_Stage& hud = OpenHud();
    hud.ShowWorkMenuOn(house);
    GameObject* button = hud.MenuButton(Third);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeSelf());
    ASSERT_TRUE(button->GetChild(Gauge)->activeSelf());
    EXPECT_NEAR(button->GetChild(Gauge)->GetComponentInChildren<ProgressBar>(true)->value, 0.25f, 0.01f);
    EXPECT_FALSE(button->GetChild(Price)->activeSelf());
    back->_data->_currentValue = TicketRow * TicketDigit;
    hud.ShowWorkMenuOn(back);
    EXPECT_FALSE(button->GetChild(Gauge)->activeSelf());
    ASSERT_TRUE(button->GetChild(Price)->activeSelf());
    EXPECT_EQ(button->GetChild(Price)->GetChild(Caption)->GetComponent<Label>()->Text(),
              Localization::Get("missionReward"));
}

// The level button's number hangs on a tag as wide as the number, below the arrow; a skin button
// (the kitten house's) shows no tag at all.
TEST_F(IndicatorsTest, TheLevelButtonsNumberSitsOnATagSizedToIt) {
    constexpr int SoupPot = 0, KittenHouse = 402, Second = 1, Number = 0, Icon = 1;
    std::shared_ptr<Work> pot = stage.Add(SoupPot), house = stage.Add(KittenHouse);
    UI_Stage& hud = OpenHud();
    GameObject* button = hud.MenuButton(Second);
    ASSERT_NE(button, nullptr);
    GameObject& number = *button->GetChild(Number);
    const Sprite& tag = *number.GetChild(0)->GetComponent<Sprite>();
    hud.ShowWorkMenuOn(pot);
    ASSERT_TRUE(number.activeSelf());
    EXPECT_EQ(number.GetComponent<Label>()->Text(), "1");
    // The arrow fills the icon down to its lowest quarter.
    GameObject& icon = *button->GetChild(Icon);
    EXPECT_LT(number.localPosition().y + tag.height / 2,
              icon.localPosition().y - icon.GetComponent<Sprite>()->height / 4);
    const float narrow = tag.width;
    hud.ShowWorkMenuOn(house);
    EXPECT_FALSE(number.activeSelf());
    pot->_data->_level = 12345;
    hud.ShowWorkMenuOn(pot);
    ASSERT_TRUE(number.activeSelf());
    EXPECT_GT(tag.width, narrow);
    EXPECT_LE(number.GetComponent<Label>()->printedSize().x, tag.width);
}

} // namespace

// The rain visitor's icon is the frog's, or a snail dressed for the running season.
TEST_F(IndicatorsTest, TheVisitorsIconFollowsItsKindAndTheSeason) {
    UI_Stage& hud = OpenHud();
    GameObject& frog = *hud.set_topSideIcons->Find("bt_frog");
    Sprite& face = *frog.GetChild(0)->GetComponent<Sprite>();
    DataManager& dm = DataManager::Instance();
    struct Case {
        int type, season;
        std::string resource, sprite;
    } cases[] = {{0, 14, "", "icon_frog"},
                 {1, 12, "", "icon_snail_1st"},
                 {1, 14, "", "icon_snail_halloween"},
                 {1, 17, "", "icon_snail_xmas"},
                 {1, 501, "", "icon_snail_40M"},
                 {1, 995, "halloween", "icon_snail_halloween"},
                 {1, 3, "nosuchseason", "icon_snail"},
                 {-1, 14, "", ""}};
    for (const Case& c : cases) {
        dm.mGameData.seasonEvent._index = c.season;
        dm.seasonEventName = c.resource;
        hud.ShowFrogIcon(c.type);
        EXPECT_TRUE(frog.activeSelf());
        EXPECT_EQ(face.sprite, c.sprite) << "kind " << c.type << ", season " << c.season;
    }
    hud.HideFrogIcon();
    EXPECT_FALSE(frog.activeSelf());
}

// In a busy column the jar and the offline gold's badge stand below its last icon, whether the
// special order shows above the column or not; with a short column they keep their own places.
TEST_F(IndicatorsTest, TheJarAndTheOfflineGoldStandClearOfABusyColumn) {
    UI_Stage& hud = OpenHud();
    GameObject& column = *hud.set_topSideIcons;
    GameObject& jar = *hud.set_jar;
    GameObject& badge = *hud.set_offlineGold;
    const Vec3 jarHome = jar.localPosition(), badgeHome = badge.localPosition();
    auto overlaps = [](const GameObject& a, const GameObject& b) {
        const Rect r = UIFollowTarget::ShownBounds(a).value(), s = UIFollowTarget::ShownBounds(b).value();
        return r.x < s.xMax() && s.x < r.xMax() && r.y < s.yMax() && s.y < r.yMax();
    };
    jar.SetActive(true);
    badge.SetActive(true);
    for (bool order : {false, true}) {
        hud.set_specialOrder->SetActive(order);
        hud.CheckLeftSieRoot();
        hud.ShowFrogIcon(0);
        hud.ShowButterflyIcon();
        column.Find("bt_penguin")->SetActive(true);
        column.Find("bt_panda")->SetActive(true);
        hud.ArrayTopSideIcons();
        for (const char* icon : {"bt_frog", "bt_butterfly", "bt_penguin", "bt_panda"}) {
            EXPECT_FALSE(overlaps(jar, *column.Find(icon))) << icon << (order ? " under the order" : "");
            EXPECT_FALSE(overlaps(badge, *column.Find(icon))) << icon << (order ? " under the order" : "");
        }
        for (const char* icon : {"bt_butterfly", "bt_penguin", "bt_panda"})
            column.Find(icon)->SetActive(false);
        hud.HideButterflyIcon();
        EXPECT_FALSE(overlaps(jar, *column.Find("bt_frog")));
    }
    hud.HideFrogIcon();
    EXPECT_EQ(jar.localPosition(), jarHome);
    EXPECT_EQ(badge.localPosition().x, badgeHome.x);
}
