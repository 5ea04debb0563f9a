/*
 * Exercises move mode through the real HUD: works are put on the fixture's stage, the HUD is
 * opened over them, move mode is switched on, and the storage list is opened from inside it. The
 * checks read which children of the bar, rows and slots are active. Stored works are prepared
 * before the HUD opens, and the list is read a tenth of a second after it is asked for.
 */
#include "HudFixture.h"
#include "engine/widgets/Label.h"
#include "ui/hud/UI_KeepBuild.h"

using namespace mb;
using namespace mb::test;

namespace {

constexpr int Soup = 0, TreeShade = 2, Acorn = 13;

class MoveModeTest : public HudTest {
protected:
    static GameObject& Bar(UI_Stage& hud) { return *hud.set_moveMode.Get(); }
    // Reads the button's own active flag, so a hidden bar would not turn the answer false.
    static bool Shown(GameObject& bar, int child) { return bar.GetChild(child)->activeSelf(); }
    // The work joins the stage like any other and is then marked as stored; the flag alone sets it
    // apart from a placed one.
    std::shared_ptr<Work> Stored(int index) {
        std::shared_ptr<Work> work = stage.Add(index);
        work->_data->_isStored = 1;
        return work;
    }
    static UI_KeepBuild& List(UI_Stage& hud) { return *hud.set_keepBuild->GetComponent<UI_KeepBuild>(); }
    // Rows not in use can be fetched too, since they stay as inactive children.
    static GameObject& Row(UI_Stage& hud, int r) {
        return *hud.set_keepBuild->Find("list/rows")->GetChild(r);
    }
};

TEST_F(MoveModeTest, MoveModeHidesTheMenusUnderItsTitleAndGivesThemBack) {
    stage.Add(Soup);
    UI_Stage& hud = OpenHud();
    hud.MoveModeOn();
    ASSERT_TRUE(hud.IsMoveModeShown());
    EXPECT_TRUE(hud.IsMainUIOff());
    EXPECT_TRUE(hud.set_title->activeSelf());
    GameObject& bar = Bar(hud);
    EXPECT_FALSE(Shown(bar, StageMoveMode::KeepButton));
    EXPECT_FALSE(Shown(bar, StageMoveMode::StorageButton)); // no third cooking work yet
    EXPECT_FALSE(Shown(bar, StageMoveMode::ForestSizeButton));
    hud.ShowWorkMenuOn(stage.works[0]);
    EXPECT_FALSE(hud.IsShowSubMenu(true)); // no work menu in move mode
    hud.MoveModeOff();
    EXPECT_FALSE(hud.IsMoveModeShown());
    EXPECT_FALSE(hud.IsMainUIOff());
    EXPECT_FALSE(hud.set_title->activeSelf());
}

// The back key with the storage open closes the list and stays in move mode; the next leaves it.
TEST_F(MoveModeTest, TheFirstLeaveClosesOnlyTheStorageList) {
    // With this work on the stage the bar offers its storage button, which the test before saw
    // hidden without it.
    stage.Add(StageMoveMode::StorageWork);
    UI_Stage& hud = OpenHud();
    hud.MoveModeOn();
    EXPECT_TRUE(Shown(Bar(hud), StageMoveMode::StorageButton));
    hud.UIOn_KeepBuild();
    ASSERT_TRUE(hud.IsKeepBuildShown());
    hud.MoveModeOff();
    EXPECT_FALSE(hud.IsKeepBuildShown());
    EXPECT_TRUE(hud.IsMoveModeShown());
    hud.MoveModeOff();
    EXPECT_FALSE(hud.IsMoveModeShown());
}

// With four slots to a row, five works take 5 = 4 + 1: the first row full, one slot of the second,
// and the third row hidden. The storage work is on the stage too but is not stored, so the list
// counts five and not six.
TEST_F(MoveModeTest, FiveStoredPlacesFillARowAndOneSlotOfTheNext) {
    stage.Add(StageMoveMode::StorageWork);
    for (int i = 0; i < 4; ++i)
        Stored(TreeShade);
    // Added last, so it lands in the first slot of the second row, where its level is read below.
    Stored(Acorn)->_data->_level = 7;
    UI_Stage& hud = OpenHud();
    hud.MoveModeOn();
    hud.UIOn_KeepBuild();
    Seconds(0.1);
    UI_KeepBuild& list = List(hud);
    EXPECT_EQ(list.KeepWorks().size(), 5u);
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_FALSE(hud.set_keepBuild->GetChild(UI_KeepBuild::Msg)->activeSelf());
    GameObject& first = Row(hud, 0);
    GameObject& second = Row(hud, 1);
    EXPECT_TRUE(first.activeSelf());
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(first.GetChild(s)->activeSelf());
    EXPECT_TRUE(second.GetChild(0)->activeSelf());
    for (int s = 1; s < 4; ++s)
        EXPECT_FALSE(second.GetChild(s)->activeSelf());
    EXPECT_FALSE(Row(hud, 2).activeSelf());
    // The level shows for the material work and not for the rest places.
    auto level = [](GameObject& slot) {
        // The search takes in inactive children, so a label is found even where it is hidden.
        return slot.GetChild(UI_KeepBuild::SlotLevel)->GetComponentInChildren<Label>(true)->text;
    };
    EXPECT_EQ(level(*second.GetChild(0)), "lv. 7");
    EXPECT_EQ(level(*first.GetChild(0)), "");
}

TEST_F(MoveModeTest, AnEmptyStorageShowsOnlyItsMessage) {
    stage.Add(StageMoveMode::StorageWork);
    UI_Stage& hud = OpenHud();
    hud.MoveModeOn();
    hud.UIOn_KeepBuild();
    Seconds(0.1);
    EXPECT_TRUE(hud.set_keepBuild->GetChild(UI_KeepBuild::Msg)->activeSelf());
    EXPECT_FALSE(Row(hud, 0).activeSelf());
}

} // namespace
