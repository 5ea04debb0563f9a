#include "HudFixture.h"
#include "foundation/defRewardType.h"
#include "net/ServerManager.h"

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
    hud.NoticeOn(true);
    EXPECT_NE(hud.DotOf(*hud.bt_notice.Get()), nullptr);
    hud.NoticeOn(false);
    EXPECT_EQ(hud.DotOf(*hud.bt_notice.Get()), nullptr);
    hud.SetEventDeny(true);
    EXPECT_TRUE(hud.dontShowTodayEvent);
    hud.enableMoreGameOn = true;
    hud.SetMoregameOff();
    EXPECT_FALSE(hud.enableMoreGameOn);
}

} // namespace
