#include "HudFixture.h"
#include "engine/core/GameObject.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

using namespace mb::test;

// "Tap the pot!" stays a second and a tenth per character: 2.2 s.
constexpr const char* Hint = "Tap the pot!";

// The HUD's bubble over a world point, with screens opened and closed over the stage.
class HintBubbleTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        UI_Control::Delete();
    }
    void TearDown() override {
        UI_Control::Delete();
        HudTest::TearDown();
    }
    static void OpenScreen(UI_Stage& hud) {
        hud.UIOn_Option();
        Seconds(0.1);
        ASSERT_GT(UI_Control::Instance().GetOpenUICount(), 0);
    }
    static void CloseScreens() {
        UI_Control::Instance().CloseAllUI();
        Seconds(0.1);
        ASSERT_EQ(UI_Control::Instance().GetOpenUICount(), 0);
    }
};

// The bubble is the world's: a screen over the stage hides it and holds its time, and it comes back
// for the rest once the screen closes, while its lesson is still due.
TEST_F(HintBubbleTest, AScreenHidesTheBubbleAndHoldsItsTimeWhileItsLessonIsDue) {
    UI_Stage& hud = OpenHud();
    GameObject& bubble = *hud.set_msgHud.Get();
    int ended = 0;
    hud.ShowMsgHud(Hint, {0, 0, 0}, [&ended] { ++ended; }, [] { return true; });
    Seconds(1);
    EXPECT_TRUE(bubble.activeSelf());
    OpenScreen(hud);
    Seconds(3);
    EXPECT_FALSE(bubble.activeSelf()) << "hidden under the screen";
    EXPECT_EQ(ended, 0) << "its time waits while it is hidden";
    CloseScreens();
    EXPECT_TRUE(bubble.activeSelf()) << "back for the rest of its time";
    Seconds(1.5);
    EXPECT_FALSE(bubble.activeSelf());
    EXPECT_EQ(ended, 1);
}

TEST_F(HintBubbleTest, ABubbleWhoseLessonIsOverUnderAScreenDoesNotComeBack) {
    UI_Stage& hud = OpenHud();
    GameObject& bubble = *hud.set_msgHud.Get();
    bool due = true;
    int ended = 0;
    hud.ShowMsgHud(Hint, {0, 0, 0}, [&ended] { ++ended; }, [&due] { return due; });
    OpenScreen(hud);
    due = false;
    CloseScreens();
    EXPECT_FALSE(bubble.activeSelf());
    EXPECT_EQ(ended, 1) << "the action still runs";
}

// The pot's hint goes with the first sale, even in the middle of its time.
TEST_F(HintBubbleTest, ABubbleLeavesAsSoonAsItsLessonIsOver) {
    UI_Stage& hud = OpenHud();
    GameObject& bubble = *hud.set_msgHud.Get();
    bool due = true;
    int ended = 0;
    hud.ShowMsgHud(Hint, {0, 0, 0}, [&ended] { ++ended; }, [&due] { return due; });
    Seconds(0.5);
    ASSERT_TRUE(bubble.activeSelf());
    due = false;
    Seconds(0.1);
    EXPECT_FALSE(bubble.activeSelf());
    EXPECT_EQ(ended, 1);
}

// A hint with no lesson to wait for (a new place's greeting) has its moment on the clock: screens
// opened over it use its time up, and it does not come back over a stage that has moved on.
TEST_F(HintBubbleTest, AHintWithNoLessonDoesNotOutlastItsTimeUnderScreens) {
    UI_Stage& hud = OpenHud();
    GameObject& bubble = *hud.set_msgHud.Get();
    int ended = 0;
    hud.ShowMsgHud(Hint, {0, 0, 0}, [&ended] { ++ended; });
    Seconds(1);
    OpenScreen(hud);
    Seconds(3);
    EXPECT_EQ(ended, 1);
    CloseScreens();
    EXPECT_FALSE(bubble.activeSelf());
}

// A second bubble takes the first one's place and keeps its own time; the first one's action still
// runs when its time is up.
TEST_F(HintBubbleTest, TheNewestBubbleKeepsItsWholeTime) {
    UI_Stage& hud = OpenHud();
    GameObject& bubble = *hud.set_msgHud.Get();
    int first = 0, second = 0;
    hud.ShowMsgHud(Hint, {0, 0, 0}, [&first] { ++first; });
    Seconds(1.5);
    hud.ShowMsgHud(Hint, {0, 0, 0}, [&second] { ++second; });
    Seconds(1);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(bubble.activeSelf()) << "the first one's end leaves the newer bubble shown";
    Seconds(1.5);
    EXPECT_FALSE(bubble.activeSelf());
    EXPECT_EQ(second, 1);
}

} // namespace
