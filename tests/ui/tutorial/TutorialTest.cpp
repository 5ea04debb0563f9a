/*
 * Drives the HUD's lesson mark, order payment, missions and quick upgrade through a live UI_Stage.
 * A test first writes the state it needs into the game's singletons and the stage, then opens the
 * HUD, so that opening sees that state. It then lets time run with Seconds() before checking,
 * because the mark, its paw and the order payment come with delays. Expected waits and counts are
 * mostly built from the StageTutorial and StageRecommend constants, so retuning those carries over
 * into the tests.
 */
#include "../hud/HudFixture.h"
#include "collections/Achievements.h"
#include "collections/GuestsAndItems.h"
#include "economy/Currencies.h"
#include "economy/Recipes.h"
#include "economy/SideIncomes.h"
#include "economy/SpecialOrder.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/TimedActions.h"
#include "state/DataManager.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/PlayPointPrice.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace mb;

namespace {

using namespace mb::test;

// Indexes passed to stage.Add for the places that tests name. The pot's 0 is also the dish type
// that the order test looks up, so the two have to stay matched.
constexpr int SoupPot = 0, Jar = 5, Board = 8;
// Position of the running count within the list GetAchieveData returns. Tests compare it with a
// value read earlier, or with a sum they kept themselves.
constexpr int Progress = 1;

// Shared access to the mark and a ready-made stage with an upgrade to recommend. It adds no set-up
// of its own to HudTest, so a test may still change the game state before it opens the HUD.
class TutorialTest : public HudTest {
protected:
    static GameObject* Mark(UI_Stage& hud) { return hud.set_guide.TryGet(); }
    // Mark() is dereferenced unchecked, so the HUD has to hold its mark by the time this is
    // called. The paw is looked up again at each call and follows the mark wherever it has been
    // moved.
    static GameObject* Paw(UI_Stage& hud) { return Mark(hud)->Find("icon/paw"); }
    // Six places of the first rows and gold for many levels: the quick upgrade has a place to raise.
    UI_Stage& HudWithARecommendedUpgrade() {
        // The jar's index 5 is left out, so a test that wants a jar adds it itself before calling
        // this helper.
        for (int index : {0, 1, 2, 4, 6, 7})
            stage.Add(index);
        Currencies::Instance().AddGold(BigNumber(1, 9), true);
        UI_Stage& hud = OpenHud();
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns the HUD. Tests that go on to use recommendWork
        // therefore assert it again themselves.
        EXPECT_TRUE(hud.CheckRecommendUpgrade());
        return hud;
    }
};

TEST_F(TutorialTest, ANewPlayerIsShownTheDishRowFirstAfterItsDelay) {
    UI_Stage& hud = OpenHud();
    // Long enough for the mark to appear but short of the lesson's delay: the mark and its target
    // are there first, and the paw joins later.
    Seconds(0.2);
    EXPECT_EQ(hud.ActiveTutorialIndex(), TUTORIAL::SellFood);
    ASSERT_TRUE(hud.IsGuideShown());
    EXPECT_EQ(hud.GuideTarget(), hud.set_food.TryGet());
    EXPECT_FALSE(Paw(hud)->activeInHierarchy());
    Seconds(StageTutorial::SellFoodDelay);
    EXPECT_TRUE(Paw(hud)->activeInHierarchy());
}

TEST_F(TutorialTest, ALessonAlreadyLearntIsFinishedOnTheWayAndTheNextDueOneIsShown) {
    // Four cats and a dish sold: the first two lessons are done, though never shown.
    DataManager& dm = DataManager::Instance();
    // The records are left blank; the test supplies just the number of cats that the lesson asks
    // for.
    for (int i = 0; i < StageTutorial::CatsToLearn; ++i)
        dm.mGameData.ltUnitData.push_back(std::make_shared<UnitData>());
    Achievements::Instance().AddAchieveValue(defAchieveIndex::SellFood, 1);
    UI_Stage& hud = OpenHud();
    hud.enableBuildOn = true;
    hud.CheckTutorialAll();
    Seconds(0.2);
    EXPECT_TRUE(GuestsAndItems::Instance().IsTutorialFinish(TUTORIAL::SellFood));
    EXPECT_TRUE(GuestsAndItems::Instance().IsTutorialFinish(TUTORIAL::Summon));
    EXPECT_EQ(hud.ActiveTutorialIndex(), TUTORIAL::Build);
    EXPECT_EQ(hud.GuideTarget(), hud.bt_work.TryGet());
    // Finishing twice changes nothing the second time.
    hud.FinishTutorial(TUTORIAL::Build);
    // Plain auto makes this a copy, so the comparison below is against the list as it stood before
    // the second call.
    const auto finished = dm.mGameData.tutorialFinish;
    hud.FinishTutorial(TUTORIAL::Build);
    EXPECT_EQ(dm.mGameData.tutorialFinish, finished);
    EXPECT_FALSE(hud.CheckTutorial(9)) << "no lesson has that number";
}

TEST_F(TutorialTest, AMarkPutTwiceOnAChildlessTargetSitsOnTheTargetNotOnItself) {
    UI_Stage& hud = OpenHud();
    GameObject* bare = GameObject::Create("bare", &hud.gameObject());
    hud.ShowGuideOn(bare, 0, false);
    Seconds(0.1);
    // By now the mark is itself a child of the target. A search for a child to sit on would find
    // the mark, which must not become its own parent.
    hud.ShowGuideOn(bare, 0, false);
    Seconds(0.1);
    EXPECT_EQ(Mark(hud)->parent(), bare);
    EXPECT_TRUE(hud.IsGuideShown());
}

TEST_F(TutorialTest, TheGuidedButtonsFirstTapHidesTheMarkOnceAndAButtonWithTwoActionsIsLeftAlone) {
    UI_Stage& hud = OpenHud();
    GameObject* one = GameObject::Create("one", &hud.gameObject());
    auto* single = one->AddComponent<Button>();
    int taps = 0;
    single->onClick.Add([&taps] { ++taps; });
    hud.ShowGuideOn(one, 0, false);
    Seconds(0.1);
    // One action is the test's own, the other was added by the guide to hide the mark on the tap.
    ASSERT_EQ(single->onClick.Count(), 2u);
    single->Click();
    EXPECT_FALSE(hud.IsGuideShown());
    EXPECT_EQ(taps, 1);
    // Back to one: the guide's action took itself off after running, while the button's own action
    // ran once and stays.
    EXPECT_EQ(single->onClick.Count(), 1u);

    GameObject* two = GameObject::Create("two", &hud.gameObject());
    auto* both = two->AddComponent<Button>();
    both->onClick.Add([] {});
    both->onClick.Add([] {});
    hud.ShowGuideOn(two, 0, false);
    Seconds(0.1);
    // Still two, so the guide added nothing here, and the tap below leaves the mark showing.
    EXPECT_EQ(both->onClick.Count(), 2u);
    both->Click();
    EXPECT_TRUE(hud.IsGuideShown());
}

// A popup's dim over the dish row the first lesson points at: the player cannot press it, so the
// paw waits until the popup has gone. A toast catches no presses and leaves the paw alone.
TEST_F(TutorialTest, ThePawWaitsWhileAPopupCoversWhatItPointsAt) {
    UI_Stage& hud = OpenHud();
    Seconds(StageTutorial::SellFoodDelay + 0.2);
    ASSERT_TRUE(Paw(hud)->activeInHierarchy());
    CommonPopupManager& popups = CommonPopupManager::Instance();
    popups.StartPopup(ePopupType::TOAST, "Saved");
    Seconds(0.2);
    EXPECT_TRUE(Paw(hud)->activeInHierarchy()) << "a toast covers nothing to press";
    popups.ClosePopup();
    popups.StartPopup(ePopupType::YESNO, "Go on?");
    // Waits out the whole delay again, so a paw that had merely restarted its delay under the
    // popup would be back by now and fail the check.
    Seconds(StageTutorial::SellFoodDelay + 0.2);
    EXPECT_TRUE(hud.IsGuideShown());
    EXPECT_FALSE(Paw(hud)->activeInHierarchy());
    popups.ClosePopup();
    // The paw is given a full delay after the popup has gone, since it need not return at once.
    Seconds(StageTutorial::SellFoodDelay + 0.2);
    EXPECT_TRUE(Paw(hud)->activeInHierarchy());
    EXPECT_EQ(hud.GuideTarget(), hud.set_food.TryGet());
}

// Shown, the paw eases taller for 0.4 s, three tenths of the way in each tenth of a second, then
// shrinks steadily to nine tenths of its height with its sparkle, and breathes on.
TEST_F(TutorialTest, ThePawEasesTallerThenShrinksSteadilyWithItsSparkle) {
    UI_Stage& hud = OpenHud();
    GameObject* icon = Mark(hud)->Find("icon");
    Sprite* sparkle = Mark(hud)->Find("sparkle")->GetComponent<Sprite>();
    // Goes forward a frame at a time to stop on the very first frame with the paw, as the first
    // height below must be the one after a single step. The limit of 300 ends the loop if the paw
    // does not come.
    for (int frame = 0; frame < 300 && !Paw(hud)->activeInHierarchy(); ++frame)
        Seconds(0);
    ASSERT_TRUE(Paw(hud)->activeInHierarchy());
    std::vector<float> heights{icon->localScale().y};
    float sparkledAt = 0;
    for (int frame = 0; frame < 24; ++frame) {
        Seconds(0);
        heights.push_back(icon->localScale().y);
        // Overwritten on each frame that shows the sparkle, so it ends as the height at the last
        // such frame, or stays 0 if there was none.
        if (sparkle->enabled() && sparkle->gameObject().activeInHierarchy()) sparkledAt = heights.back();
    }
    EXPECT_NEAR(heights[0], 1.01f, 1e-4f) << "the first step takes a tenth of the way to 1.1";
    // Each step covers a tenth of what remains to 1.1: from 1 to 1.01, then 1.01 + 0.1 * 0.09 =
    // 1.019.
    EXPECT_NEAR(heights[1], 1.019f, 1e-4f);
    // After n steps the height is 1.1 - 0.1 * 0.9^n. Twelve steps give about 1.072; the bounds
    // below allow 9 to 15 steps, so the peak may shift by a few frames but the easing cannot reach
    // 1.1.
    const float tallest = *std::max_element(heights.begin(), heights.end());
    EXPECT_GT(tallest, 1.06f);
    EXPECT_LT(tallest, 1.08f);
    const auto top = std::max_element(heights.begin(), heights.end());
    ASSERT_LT(top + 2, heights.end());
    EXPECT_NEAR(*top - *(top + 1), 0.1f, 1e-4f) << "it shrinks by a tenth a frame";
    // The second shrinking step stops at the floor: from about 1.072 to 0.972, then 0.9 and not
    // 0.872.
    EXPECT_FLOAT_EQ(*(top + 2), 0.9f);
    EXPECT_FLOAT_EQ(sparkledAt, 0.9f) << "with its sparkle";
    EXPECT_GT(heights.back(), 0.9f) << "and breathes in again";
}

// Whether any of a grid of points over a canvas rectangle lies on a sprite, however it is turned.
bool Covers(const Sprite& sprite, Rect area) {
    // Eight steps make nine points each way, 81 in all, with the area's edges and corners among
    // them.
    constexpr int Steps = 8;
    const Rect own = sprite.LocalRect();
    for (int i = 0; i <= Steps; ++i)
        for (int j = 0; j <= Steps; ++j) {
            const Vec3 point{area.x + area.width * float(i) / Steps, area.y + area.height * float(j) / Steps,
                             0};
            // Taking the point into the sprite's own space undoes its turn and scale, so a plain
            // test against its untransformed rectangle is enough.
            const Vec3 local = sprite.gameObject().InverseTransformPoint(point);
            if (own.Contains({local.x, local.y})) return true;
        }
    return false;
}

// How wide a label's text is drawn, whatever the box it is centred in: a free label's width.
float InkWidth(const Label& label) {
    auto* probe = GameObject::Create("probe")->AddComponent<Label>();
    probe->font = label.font;
    probe->fontSize = label.fontSize;
    // Set so that the printed size follows the text alone; the original label's box would
    // otherwise affect the measurement.
    probe->overflow = LabelOverflow::ResizeFreely;
    probe->SetText(label.text);
    return probe->printedSize().x;
}

// On the build screen the paw points at the price button from its upper right, and the count of
// places over the button stays readable.
TEST_F(TutorialTest, TheBuildLessonsPawPointsAtThePriceAndLeavesTheCountClear) {
    // Dropped here and again at the end, so the build screen opens from a new control and is not
    // left for the next test.
    UI_Control::Delete();
    stage.Add(SoupPot);
    Currencies::Instance().AddGold(BigNumber(1, 9), true);
    // The dish lesson comes first and would hold the mark, so it is recorded as finished before
    // the HUD opens.
    GuestsAndItems::Instance().AddTutorialFinish(TUTORIAL::SellFood);
    UI_Stage& hud = OpenHud();
    hud.enableBuildOn = true;
    hud.CheckTutorialAll();
    Seconds(0.5);
    ASSERT_EQ(hud.GuideTarget(), hud.bt_work.TryGet());
    UI_Control::Instance().UIOn_Build();
    Seconds(0.2);
    // Opening the build screen has moved the target on from bt_work to the button inside that
    // screen, without another CheckTutorialAll.
    GameObject* button = hud.GuideTarget();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->GetName(), "bt_build");
    Label& count = *button->parent()->Find("txt_count")->GetComponent<Label>();
    ASSERT_FALSE(count.text.empty());
    const Vec2 printed{InkWidth(count), count.printedSize().y};
    const Vec3 at = count.gameObject().position();
    // The label's position is taken as the centre of its text, hence the half sizes: text 40 wide
    // at x = 100 spans 80 to 120.
    EXPECT_FALSE(Covers(*Paw(hud)->GetComponent<Sprite>(),
                        {at.x - printed.x * 0.5f, at.y - printed.y * 0.5f, printed.x, printed.y}));
    // The mark's own position is the spot being pointed at; the paw's picture is drawn off to the
    // side of it.
    const Vec3 point = Mark(hud)->position();
    EXPECT_TRUE(button->GetComponent<Sprite>()->WorldBounds().Contains({point.x, point.y}))
        << "the paw points at the button";
    UI_Control::Delete();
}

// The depth of the nearest panel that holds an object: what it is drawn with.
int PanelDepth(GameObject& object) {
    // The search starts with the object itself, so its own panel wins over its parents'. Without
    // any panel the depth is 0.
    for (GameObject* at = &object; at; at = at->parent())
        if (auto* panel = at->GetComponent<Panel>()) return panel->depth;
    return 0;
}

// On a screen's button the paw draws just over that screen, so a window opened over it covers the
// paw as it covers the button; following a place in the world it draws over the HUD's menus.
TEST_F(TutorialTest, APawOnAScreensButtonLiesUnderAWindowOpenedOverThatScreen) {
    GuestsAndItems::Instance().AddTutorialFinish(TUTORIAL::SellFood);
    UI_Stage& hud = OpenHud();
    GameObject* screen = GameObject::Create("screen", &hud.gameObject());
    screen->AddComponent<Panel>()->depth = 100;
    GameObject* button = GameObject::Create("bt_feed", screen);
    button->AddComponent<Button>();
    GameObject* window = GameObject::Create("window", &hud.gameObject());
    // The wide gap between 100 and 400 leaves room for the paw's depth, which has to fall strictly
    // between the two.
    window->AddComponent<Panel>()->depth = 400;
    hud.ShowGuideOn(button, 0, false);
    Seconds(0.1);
    ASSERT_EQ(hud.GuideTarget(), button);
    EXPECT_GT(PanelDepth(*Paw(hud)), PanelDepth(*button)) << "over the screen it points into";
    EXPECT_LT(PanelDepth(*Paw(hud)), PanelDepth(*window)) << "under the window opened over it";

    GameObject* place = GameObject::Create("place");
    hud.ShowGuideOn(place, 0, true);
    Seconds(0.1);
    ASSERT_EQ(hud.GuideTarget(), place);
    // Takes the deepest of the menu's nearest panel and the panels below it, so the paw is
    // compared with the topmost menu.
    int menus = PanelDepth(*hud.set_mainUI);
    for (Panel* panel : hud.set_mainUI->GetComponentsInChildren<Panel>(true))
        menus = std::max(menus, panel->depth);
    EXPECT_GT(PanelDepth(*Paw(hud)), menus) << "following the world, over all the HUD's menus";
}

TEST_F(TutorialTest, ACheckPassWhileAScreenIsOpenShowsNothingUntilTheLastScreenCloses) {
    UI_Stage& hud = OpenHud();
    hud.MainUIOff(true, false);
    hud.CheckTutorialAll();
    Seconds(0.2);
    EXPECT_FALSE(hud.IsGuideShown());
    // No CheckTutorialAll follows: closing the last screen has to bring up the lesson that was
    // held back.
    hud.MainUIOff(false, false);
    Seconds(0.2);
    EXPECT_EQ(hud.ActiveTutorialIndex(), TUTORIAL::SellFood);
}

TEST_F(TutorialTest, AFullOrderLeftFromTheLastVisitIsPaidAndFollowedByANewOne) {
    stage.Add(SoupPot);
    stage.Add(Board);
    DataManager& dm = DataManager::Instance();
    const auto& foods = AssetManager::Instance().asset_food.list;
    auto soup = std::find_if(foods.begin(), foods.end(), [](const auto* row) { return row->type == 0; });
    ASSERT_NE(soup, foods.end());
    if (!Recipes::Instance().GetRecipe((*soup)->index)) Recipes::Instance().AddRecipeData(*soup);
    // Dish index, amount wanted, amount served so far: 3 of 3 is a full order. The last element is
    // the one expected to return to 0 when a new order starts.
    dm.mGameData.specialOrder = {(*soup)->index, 3, 3};
    const int64_t paidBefore =
        Achievements::Instance().GetAchieveData(defAchieveIndex::SpecialOrder)[Progress];
    UI_Stage& hud = OpenHud();
    EXPECT_TRUE(hud.set_specialOrder->activeSelf());
    // Payment and the next order have separate waits, one after the other; the extra half second
    // is slack.
    Seconds(StageRecommend::OrderPayWait + StageRecommend::OrderNextWait + 0.5);
    EXPECT_EQ(Achievements::Instance().GetAchieveData(defAchieveIndex::SpecialOrder)[Progress],
              paidBefore + 1);
    const std::vector<int>& order = SpecialOrder::Instance().GetSpecialOrders();
    EXPECT_EQ(order[2], 0) << "a new order starts from nothing";
    EXPECT_FALSE(hud.refreshSpecialOrder);
}

TEST_F(TutorialTest, AFullOrderWithNoDishLeftToAskForIsPaidOnceAndCleared) {
    stage.Add(Board);
    DataManager::Instance().mGameData.specialOrder = {1, 3, 3};
    const int64_t paidBefore =
        Achievements::Instance().GetAchieveData(defAchieveIndex::SpecialOrder)[Progress];
    OpenHud();
    // Time for three full rounds, so an order that was paid again would push the count past one.
    Seconds(3 * (StageRecommend::OrderPayWait + StageRecommend::OrderNextWait));
    EXPECT_EQ(Achievements::Instance().GetAchieveData(defAchieveIndex::SpecialOrder)[Progress],
              paidBefore + 1);
    EXPECT_EQ(SpecialOrder::Instance().GetSpecialOrders(), std::vector<int>(3, 0));
}

// The jar's lesson follows the earlier ones: with no place to build or raise, a full jar and the
// play points for its genie take the mark; the open genie hides it, and paying ends the lesson.
TEST_F(TutorialTest, AFullJarTakesTheMarkWhenNothingEarlierIsDueAndPayingItsGenieEndsTheLesson) {
    DataManager& dm = DataManager::Instance();
    for (int i = 0; i < StageTutorial::CatsToLearn; ++i)
        dm.mGameData.ltUnitData.push_back(std::make_shared<UnitData>());
    Achievements::Instance().AddAchieveValue(defAchieveIndex::SellFood, 1);
    stage.Add(SoupPot);
    std::shared_ptr<Work> jar = stage.Add(Jar);
    jar->_data->_currentValue = 1;
    const int price = PlayPointPrice::Amount();
    // A price of 0 would make the check without play points below meaningless.
    ASSERT_GT(price, 0);
    UI_Stage& hud = OpenHud();
    hud.SetDefaultCatPosition(true);
    EXPECT_FALSE(hud.IsJarShown()) << "no play points, no jar";

    // Exactly one price, so the balance of 0 at the end shows that the genie was paid for once and
    // in full.
    Currencies::Instance().AddPlayPoint(price, true);
    // Called again because this is the call after which the jar's showing is checked; the points
    // were added since the last one.
    hud.SetDefaultCatPosition(true);
    ASSERT_TRUE(hud.IsJarShown());
    hud.CheckTutorialAll();
    Seconds(0.2);
    EXPECT_EQ(hud.ActiveTutorialIndex(), TUTORIAL::Jar);
    ASSERT_TRUE(hud.IsGuideShown());
    EXPECT_EQ(hud.GuideTarget(), hud.set_jar.TryGet());

    hud.ShowJini();
    Seconds(0.2);
    EXPECT_TRUE(hud.IsJiniShown());
    EXPECT_EQ(hud.ActiveTutorialIndex(), TUTORIAL::Jar) << "still due";
    EXPECT_FALSE(hud.IsGuideShown()) << "no mark over the open genie";

    hud.GetJiniIncome();
    Seconds(0.2);
    EXPECT_EQ(Currencies::Instance().GetPlayPoint(), 0);
    EXPECT_FALSE(hud.IsJarShown());
    EXPECT_EQ(jar->_data->_currentValue, 0);
    EXPECT_TRUE(GuestsAndItems::Instance().IsTutorialFinish(TUTORIAL::Jar));
    EXPECT_FALSE(hud.IsGuideShown());
}

// The upgrade lesson comes before the jar's in every pass: while it is due the mark keeps to the
// recommended upgrade, full jar or not, and once six levels are gained the full jar takes it.
TEST_F(TutorialTest, TheUpgradeLessonKeepsTheMarkUntilSixLevelsAndThenTheFullJarTakesIt) {
    DataManager& dm = DataManager::Instance();
    for (int i = 0; i < StageTutorial::CatsToLearn; ++i)
        dm.mGameData.ltUnitData.push_back(std::make_shared<UnitData>());
    for (int i = 0; i < 2; ++i)
        dm.mGameData.ltRecipeData.push_back(std::make_shared<RecipeData>());
    dm.mGameData.mapSize = 1;
    Achievements::Instance().AddAchieveValue(defAchieveIndex::SellFood, 1);
    std::shared_ptr<Work> jar = stage.Add(Jar);
    jar->_data->_currentValue = 1;
    Currencies::Instance().AddPlayPoint(PlayPointPrice::Amount(), true);
    UI_Stage& hud = HudWithARecommendedUpgrade();
    hud.SetDefaultCatPosition(true);
    ASSERT_TRUE(hud.IsJarShown());

    hud.CheckTutorialAll();
    Seconds(0.2);
    EXPECT_EQ(hud.ActiveTutorialIndex(), TUTORIAL::Upgrade);
    EXPECT_EQ(hud.GuideTarget(), hud.set_recommend.TryGet());

    // Credits the levels straight to the achievement count instead of tapping. The places stay as
    // they were, and the lesson ends on the count alone.
    Achievements::Instance().AddAchieveValue(defAchieveIndex::BuildLvUp, StageTutorial::Upgrades);
    hud.CheckTutorialAll();
    Seconds(0.2);
    EXPECT_TRUE(GuestsAndItems::Instance().IsTutorialFinish(TUTORIAL::Upgrade));
    EXPECT_EQ(hud.ActiveTutorialIndex(), TUTORIAL::Jar);
    EXPECT_EQ(hud.GuideTarget(), hud.set_jar.TryGet());
}

TEST_F(TutorialTest, AMissionWithNoCatToAskIsCalledOffSoTheClockMayPickAnother) {
    UI_Stage& hud = OpenHud();
    SideIncomes& incomes = SideIncomes::Instance();
    // Both missions run on the same HUD with no cats added, so the first has to be called off
    // completely before the second is set.
    for (int mission : {StagePhotoMission::Photo, StagePhotoMission::CatGift}) {
        incomes.SetScreenShotMissionOn(mission);
        hud.ShowScreenShotMission();
        EXPECT_EQ(incomes.screenShotMissionOn, StagePhotoMission::None) << "mission " << mission;
        EXPECT_FALSE(hud.set_missionBubble->activeSelf());
    }
}

} // namespace

// Outside the unnamed namespace, yet TutorialTest, Progress and the helpers remain visible, since
// such names can be used in the rest of the same source file.
TEST_F(TutorialTest, TheQuickUpgradeRaisesTheRecommendedPlaceAndTheSixthSingleTapShowsHowToHold) {
    UI_Stage& hud = HudWithARecommendedUpgrade();
    ASSERT_TRUE(hud.recommendWork);
    Button* icon = hud.set_recommend->GetComponent<Button>();
    ASSERT_TRUE(icon);
    int raised = 0;
    for (int tap = 1; tap <= 6; ++tap) {
        // Fetched anew for each tap, as CheckRecommendUpgrade at the end of the loop may choose
        // another place. Holding the pointer keeps the level comparison on the place that was
        // tapped.
        std::shared_ptr<Work> work = hud.recommendWork;
        ASSERT_TRUE(work);
        const int level = work->_data->_level;
        const BigNumber gold = Gold();
        icon->Click();
        EXPECT_GT(work->_data->_level, level) << "tap " << tap;
        EXPECT_LT(Gold(), gold) << "tap " << tap;
        // Sums the levels gained rather than the taps, so the total still matches the achievement
        // if a tap raises more than one level.
        raised += work->_data->_level - level;
        EXPECT_EQ(hud.set_guideLongPress->activeSelf(), tap == 6) << "tap " << tap;
        hud.CheckRecommendUpgrade();
    }
    EXPECT_EQ(Achievements::Instance().GetAchieveData(defAchieveIndex::BuildLvUp)[Progress], raised);
    Seconds(3.2);
    EXPECT_FALSE(hud.set_guideLongPress->activeSelf()) << "the hint goes after three seconds";

    // With no gold left the upgrade is refused and nothing changes.
    std::shared_ptr<Work> work = hud.recommendWork;
    ASSERT_TRUE(work);
    // Adding the negated balance empties the purse, whatever the six upgrades have cost.
    Currencies::Instance().AddGold(Gold() * -1.0f, true);
    const int level = work->_data->_level;
    hud.UpgradeNow();
    EXPECT_EQ(work->_data->_level, level);
}

TEST_F(TutorialTest, APlayerWhoHoldsTheUpgradeIconDownIsNeverShownHowToHoldIt) {
    UI_Stage& hud = HudWithARecommendedUpgrade();
    ASSERT_TRUE(hud.recommendWork);
    // Held down, the icon's handler runs again by itself.
    Button* icon = hud.set_recommend->GetComponent<Button>();
    // The flag marks this click as a repeat of a held press. It must be cleared before the loop,
    // or the taps there would count as held too instead of as single ones.
    TimedActions::Instance().repeatingPress = true;
    icon->Click();
    TimedActions::Instance().repeatingPress = false;
    // Eight single taps go past the sixth, which would bring up the hint for a player who had not
    // yet held the icon.
    for (int tap = 0; tap < 8; ++tap) {
        hud.CheckRecommendUpgrade();
        icon->Click();
    }
    EXPECT_FALSE(hud.set_guideLongPress->activeSelf());
}
