/*
 * Plays through the quest board in a small town: missions are filled, claimed row by row, and the
 * scratch card they unlock is rubbed for the day's rewards. The fixture fixes which places stand
 * in the town and which rewards the card holds, so the mission list and the gem total are known in
 * advance. Helpers act through the board's own buttons and card, while the results are read from
 * the missions, currencies and achievements behind it. Further tests cover the change of day, the
 * list's size on each tab, and a goal whose reward depends on the town's income.
 */
#include "../hud/HudFixture.h"
#include "collections/Achievements.h"
#include "collections/MainEvents.h"
#include "collections/Missions.h"
#include "economy/Currencies.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScratchCard.h"
#include "engine/widgets/Sprite.h"
#include "flow/DayRefresh.h"
#include "foundation/AssetManager.h"
#include "foundation/NumberTexts.h"
#include "state/DataManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/tutorial/UI_Quest.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

using namespace mb::test;

// A town with the soup pot, the treasure chest, the lucky jar and the balloon, but neither the
// fishing pier (10) nor the crane (14), whose games come later.
constexpr int Works[] = {0, 3, 5, 12};
// The missions these places bring, in the order in which the board must list them.
constexpr int Listed[] = {defMissionIndex::SellFood, defMissionIndex::CaptureMission, defMissionIndex::Gacha,
                          defMissionIndex::Jar, defMissionIndex::Balloon};
// Three gem rewards of 10, 30 and 100 for today's card.
const std::vector<int> GemRewards = {0, 1, 2};
// The sum of the three rewards: 10 + 30 + 100.
constexpr int GemsOnTheCard = 140;
constexpr int BeginnerCats = 3;

class QuestBoardTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Drops the screens so that they are built anew once the places and the rewards below are
        // set.
        UI_Control::Delete();
        for (int index : Works)
            stage.Add(index);
        DataManager::Instance().mGameData.dailyReward = GemRewards;
    }
    void TearDown() override {
        UI_Control::Delete();
        HudTest::TearDown();
    }
    // Opens the board and lets a little time run so that it is laid out before anything is read.
    // The check is not a fatal one because those cannot be used in a function that returns a
    // value.
    GameObject& OpenBoard() {
        UI_Control::Instance().UIOn_Quest();
        GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::Quest);
        EXPECT_NE(screen, nullptr);
        Seconds(0.1);
        return *screen;
    }
    static UI_Quest& Board(GameObject& screen) { return *screen.GetComponent<UI_Quest>(); }
    // Raises each listed mission by its full target, which makes it claimable without claiming it.
    // The table is read by position, so a mission's index must equal its place in the table.
    static void PlayEveryMission() {
        for (int mission : Listed)
            Missions::Instance().AddMissionValue(
                mission, AssetManager::Instance().asset_mission.list[size_t(mission)]->maxValue);
    }
    // Presses the claim button of every row that shows one and returns the number of presses. A
    // press on a mission not yet played counts as well, so the number alone does not prove a
    // claim; the tests check the claimed flags beside it.
    static int ClaimEveryRow(GameObject& screen) {
        int claimed = 0;
        for (int i = 0; i < UI_Quest::SlotCount; ++i) {
            GameObject* button =
                screen.Find("window/listFrame/list/grid/item" + std::to_string(i) + "/bt_get");
            // Slots beyond the list and rows already claimed show no button and are passed over.
            if (!button || !button->activeInHierarchy()) continue;
            Button* press = button->GetComponent<Button>();
            Button::SetCurrent(press);
            press->onClick.Invoke();
            Button::ClearCurrent();
            ++claimed;
        }
        return claimed;
    }
    // Rubs the card in a grid around its centre, 17 points across and 6 down at steps of 40, and
    // then reports the share that was erased. Rubbing through this helper does not raise the event
    // by itself, so the last call is what lets the board react.
    static void RubTheCard(UI_Quest& board) {
        ScratchCard* card = board.scratch.TryGet();
        ASSERT_NE(card, nullptr);
        const Vec3 at = card->gameObject().position();
        for (float y = -100; y <= 100; y += 40)
            for (float x = -320; x <= 320; x += 40)
                card->EraseAt({at.x + x, at.y + y});
        card->onErased.Invoke(card->ErasedShare());
    }
    // The first value of a mission's data is its claimed flag.
    static bool Claimed(int mission) { return Missions::Instance().GetMissionData(mission)[0] == 1; }
};

TEST_F(QuestBoardTest, EveryMissionClaimedUnlocksTheCardWhichPaysTheDaysThreeRewardsOnce) {
    OpenHud();
    PlayEveryMission();
    GameObject& screen = OpenBoard();
    UI_Quest& board = Board(screen);
    EXPECT_EQ(board.ltCurMission, std::vector<int>(std::begin(Listed), std::end(Listed)));
    EXPECT_TRUE(board.set_lock->activeSelf()) << "locked while a mission waits";
    EXPECT_FALSE(board.scratch->enabled());

    EXPECT_EQ(ClaimEveryRow(screen), int(std::size(Listed)));
    for (int mission : Listed)
        EXPECT_TRUE(Claimed(mission)) << "mission " << mission;
    EXPECT_EQ(ClaimEveryRow(screen), 0) << "each mission is claimed once";
    EXPECT_FALSE(board.set_lock->activeSelf());
    EXPECT_TRUE(board.scratch->enabled());
    EXPECT_TRUE(board.set_guide->activeSelf());

    // Read after the missions are claimed, so that the difference is the card's pay alone.
    const int gems = Currencies::Instance().GetGem();
    RubTheCard(board);
    EXPECT_EQ(Currencies::Instance().GetGem(), gems + GemsOnTheCard);
    for (int i = 0; i < UI_Quest::DailyRewards; ++i)
        EXPECT_TRUE(board.set_dailyReward->GetChild(i)->Find("received")->activeSelf());
    // The cover is put back so that the second rub has something to erase; the refusal must come
    // from the rewards being taken already.
    board.scratch->Cover();
    RubTheCard(board);
    EXPECT_EQ(Currencies::Instance().GetGem(), gems + GemsOnTheCard) << "a second rub pays nothing";

    // Reopened the same day, the card is gone and the rewards stay marked received.
    UI_Control::Instance().CloseUI(eGUISetID::Quest);
    OpenBoard();
    EXPECT_FALSE(board.scratch->gameObject().activeSelf());
    EXPECT_TRUE(board.set_dailyReward->GetChild(0)->Find("received")->activeSelf());
}

TEST_F(QuestBoardTest, TheNextDayBringsNewMissionsALockedCardAndTheNextBeginnerDay) {
    // Three cats open the beginner track; its first day is taken.
    DataManager& dm = DataManager::Instance();
    for (int i = 0; i < BeginnerCats; ++i)
        dm.mGameData.ltUnitData.push_back(std::make_shared<UnitData>());
    // The track has to be open before its first day can be taken.
    ASSERT_TRUE(MainEvents::Instance().IsEnableMainEvent());
    ASSERT_TRUE(MainEvents::Instance().GetMainEventReward_Normal(0));
    UI_Control::Delete();
    OpenHud();
    // Today's missions and card are used up first, so that the new day has something to reset.
    PlayEveryMission();
    GameObject& screen = OpenBoard();
    ClaimEveryRow(screen);
    RubTheCard(Board(screen));
    UI_Control::Instance().CloseUI(eGUISetID::Quest);

    DayRefresh::RefreshDayWorkCount();
    for (int mission : Listed)
        EXPECT_FALSE(Claimed(mission)) << "mission " << mission;
    EXPECT_EQ(DataManager::Instance().mGameData.dailyReward.size(), size_t(UI_Quest::DailyRewards));
    // Days count from 0, so 1 is the second day.
    EXPECT_EQ(MainEvents::Instance().GetMainEvent()._unlockValue, 1) << "the second beginner day opens";
    EXPECT_TRUE(MainEvents::Instance().GetMainEventReward_Normal(1));

    // The reference to the screen dates from before the board was closed; the same object is shown
    // again.
    OpenBoard();
    UI_Quest& board = Board(screen);
    EXPECT_TRUE(board.set_lock->activeSelf());
    EXPECT_EQ(ClaimEveryRow(screen), int(std::size(Listed))) << "the buttons are back, grey until played";
    for (int mission : Listed)
        EXPECT_FALSE(Claimed(mission));
}

} // namespace

// With no banner below it, the goals list runs down to where the banner ends on the missions tab.
TEST_F(QuestBoardTest, TheGoalsListTakesTheRoomOfTheMissionsBanner) {
    OpenHud();
    GameObject& screen = OpenBoard();
    UI_Quest& board = Board(screen);
    GameObject* frame = screen.Find("window/listFrame");
    GameObject* list = screen.Find("window/listFrame/list");
    GameObject* banner = board.set_banner.TryGet();
    ASSERT_TRUE(frame && list && banner);
    const Panel& clip = *list->GetComponent<Panel>();
    // Both edges are measured from the frame's middle. With the middle at 0 and a clip height of
    // 400, the list runs from 200 down to -200.
    auto top = [&] { return frame->localPosition().y + clip.clipSize.y / 2; };
    auto bottom = [&] { return frame->localPosition().y - clip.clipSize.y / 2; };
    const float bannerTop = banner->localPosition().y + banner->GetComponent<Sprite>()->height / 2;
    const float bannerBottom = banner->localPosition().y - banner->GetComponent<Sprite>()->height / 2;
    const float missionsTop = top(), missionsBottom = bottom();
    // On the missions tab the list has to end above the banner, otherwise the two would overlap.
    EXPECT_GT(missionsBottom, bannerTop);
    // Switches tabs as the board does: the index first, then the handler that reads it, then a
    // moment for the layout.
    auto open = [&](int tab) {
        board.tabs->tabIndex = tab;
        board.OnTab();
        Seconds(0.1);
    };
    open(UI_Quest::Quest);
    EXPECT_FALSE(banner->activeSelf());
    // The top edge stays put, so growing downwards means a taller clip and also a lower middle for
    // the frame.
    EXPECT_FLOAT_EQ(top(), missionsTop);
    EXPECT_FLOAT_EQ(bottom(), bannerBottom);
    open(UI_Quest::DailyMission);
    // Going back must restore the shorter list, not only hide or show the banner.
    EXPECT_FLOAT_EQ(bottom(), missionsBottom);
}

// A goal paid in minutes of energy income shows on its button just what claiming it adds: nothing in
// a town with no rest place, and ten minutes of what the rest places make in one with them.
TEST_F(QuestBoardTest, AGoalPaidInEnergyTimeShowsTheEnergyItPays) {
    constexpr int LearnRecipes = 3, ShadyTree = 2;
    struct Case {
        int restLevel; // 0: no rest place
        bool pays;
    };
    std::shared_ptr<Work> tree;
    // The town without a rest place must come first, because the tree, once added, stays for the
    // later cases and only its level changes.
    for (const Case& town : {Case{0, false}, Case{1, true}, Case{40, true}}) {
        SCOPED_TRACE("rest place at level " + std::to_string(town.restLevel));
        // Each case needs a board built for its own town rather than the one left by the case
        // before.
        UI_Control::Delete();
        if (town.restLevel > 0) {
            if (!tree) tree = stage.Add(ShadyTree);
            tree->_data->_level = town.restLevel;
        }
        OpenHud();
        // The goal reached at its first level, not yet claimed.
        Achievements::Instance().AddAchieveValue(LearnRecipes, 0);
        // The claim in the previous case moved this goal on to level 1, so it is set back each
        // time.
        Achievements::Instance().SetAchieveLevelForce(LearnRecipes, 0);
        GameObject& screen = OpenBoard();
        UI_Quest& board = Board(screen);
        board.tabs->tabIndex = UI_Quest::Quest;
        board.OnTab();
        Seconds(0.1);
        Button* claim = nullptr;
        std::string shown;
        // The goal's row has no fixed position, so it is found by the id on its button.
        for (int i = 0; i < UI_Quest::SlotCount && !claim; ++i) {
            GameObject* button =
                screen.Find("window/listFrame/list/grid/item" + std::to_string(i) + "/bt_get");
            if (!button || !button->activeInHierarchy()) continue;
            if (button->GetComponent<ButtonHelper>()->id != LearnRecipes) continue;
            claim = button->GetComponent<Button>();
            // Read before the claim, since claiming changes what the row shows.
            shown = button->Find("money")->GetComponent<Label>()->text;
        }
        ASSERT_NE(claim, nullptr) << "the goal's row";
        const BigNumber before = Currencies::Instance().GetEnergy();
        Button::SetCurrent(claim);
        claim->onClick.Invoke();
        Button::ClearCurrent();
        const BigNumber gained = Currencies::Instance().GetEnergy() - before;
        EXPECT_EQ(Achievements::Instance().GetAchieveData(LearnRecipes)[0], 1)
            << "claimed at its first level";
        // The gain is written with the same number format as the button, so the comparison holds
        // at the precision the player sees.
        EXPECT_EQ(shown, "energy " + NumberTexts::Instance().GetStringNumber(gained, 0));
        // A default number is zero, so the town without a rest place must gain nothing at all.
        EXPECT_EQ(gained > BigNumber(), town.pays) << shown;
        UI_Control::Instance().CloseUI(eGUISetID::Quest);
    }
}
