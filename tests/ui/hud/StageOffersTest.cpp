#include "HudFixture.h"
#include "economy/Production.h"
#include "economy/Purchases.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/Localization.h"
#include "foundation/defShopIndex.h"
#include "ui/hud/MoveTargetPos.h"

using namespace mb;
using namespace mb::test;

namespace {

constexpr int Soup = 0, Carrot = 1;
constexpr int PlentyOfPoints = 100;

class StageOffersTest : public HudTest {
protected:
    // Four works, so that the double-speed offer may show, and points to pay for it.
    UI_Stage& OpenTown() {
        stage.Add(Soup);
        for (int i = 0; i < 3; ++i)
            stage.Add(Carrot);
        Currencies::Instance().AddPlayPoint(PlentyOfPoints, true);
        return OpenHud();
    }
    static std::string TimeShown(UI_Stage& hud) {
        return hud.set_dbSpeedEf->GetChild(0)->GetComponentInChildren<Label>(true)->text;
    }
    static bool OfferIn(UI_Stage& hud) { return hud.set_dbSpeedBt->GetComponent<MoveTargetPos>()->IsShown(); }
    static std::string Banner(UI_Stage& hud) {
        return hud.set_msg->GetChild(0)->GetComponentInChildren<Label>(true)->text;
    }
};

TEST_F(StageOffersTest, DoubleSpeedIsBoughtWithPointsAndCountsDownFromFiveMinutes) {
    UI_Stage& hud = OpenTown();
    EXPECT_TRUE(OfferIn(hud));
    const int points = Currencies::Instance().GetPlayPoint();
    hud.OnClickDoubleSpeed();
    EXPECT_TRUE(hud.IsDoubleSpeed());
    EXPECT_FALSE(OfferIn(hud));
    EXPECT_EQ(TimeShown(hud), "05 : 00");
    const int paid = points - Currencies::Instance().GetPlayPoint();
    EXPECT_GT(paid, 0);
    hud.OnClickDoubleSpeed(); // already running: refused without payment
    EXPECT_EQ(points - Currencies::Instance().GetPlayPoint(), paid);
    Seconds(2);
    EXPECT_EQ(TimeShown(hud), "04 : 58");
}

// Buying the lasting speed while the five minutes run keeps the speed on for good: the offer does
// not come back to sell what is owned, and no end is announced.
TEST_F(StageOffersTest, TheLastingSpeedBoughtDuringACountdownTakesOverFromIt) {
    UI_Stage& hud = OpenTown();
    hud.OnClickDoubleSpeed();
    Seconds(2);
    Purchases::Instance().AddPurchase(*AssetManager::Instance().asset_shop.list.Find(defShopIndex::Sloth3));
    ASSERT_EQ(Production::Instance().GetRemainDoubleSpeedTime(), DEFINE::InfinityDoubleTime);
    Seconds(3);
    EXPECT_TRUE(hud.IsDoubleSpeed());
    EXPECT_TRUE(hud.set_dbSpeedEf->activeSelf());
    EXPECT_FALSE(hud.set_dbSpeedEf->GetChild(0)->activeSelf()); // no time to show
    EXPECT_FALSE(OfferIn(hud));
    EXPECT_NE(Banner(hud), Localization::Get("msg_doubleSpeedEnd"));
    const int points = Currencies::Instance().GetPlayPoint();
    hud.OnClickDoubleSpeed();
    EXPECT_EQ(Currencies::Instance().GetPlayPoint(), points);
}

TEST_F(StageOffersTest, EnergyLeftOnTheStageIsPaidOnceWhenTheStageGoes) {
    UI_Stage& hud = OpenHud();
    int collected = 0;
    hud.ShowEnergyIcon({0, 0, 0}, Amount(7), [&collected] { ++collected; });
    hud.ShowEnergyIcon({1, 0, 0}, Amount(7), [&collected] { ++collected; });
    Seconds(1);
    EXPECT_EQ(collected, 0);
    GameObject::Destroy(&hud.gameObject());
    Seconds(StageSpeedUp::EnergyIconSeconds + 1);
    EXPECT_EQ(collected, 2);
}

TEST_F(StageOffersTest, AnEnergyIconPaysOnceByItselfOrOnATap) {
    UI_Stage& hud = OpenHud();
    int left = 0, tapped = 0;
    hud.ShowEnergyIcon({0, 0, 0}, Amount(7), [&left] { ++left; });
    hud.ShowEnergyIcon({1, 0, 0}, Amount(7), [&tapped] { ++tapped; });
    Seconds(StageSpeedUp::EnergyIconSeconds - 0.2);
    EXPECT_EQ(left + tapped, 0);
    Button* second = nullptr;
    for (Button* button : hud.gameObject().GetComponentsInChildren<Button>(false))
        if (button->gameObject().Path().find("energy") != std::string::npos) second = button;
    ASSERT_NE(second, nullptr);
    second->Click();
    EXPECT_EQ(left + tapped, 1);
    Seconds(0.4);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(hud.PendingEnergyIcons(), 0);
    Seconds(StageSpeedUp::EnergyIconSeconds);
    EXPECT_EQ(left + tapped, 2);
}

} // namespace

namespace {

// A 62-second cycle: the hand waits at the top for two seconds, is half way round at 32 seconds,
// and turns clockwise as the camera sees it (a positive turn about the dial's axis).
TEST(WorkTimerTest, TheClockHandGoesOnceRoundOverTheCycle) {
    EXPECT_EQ(StageSpeedUp::TimerFrame(1, 62), 0);
    EXPECT_EQ(StageSpeedUp::TimerFrame(2, 62), 0);
    EXPECT_EQ(StageSpeedUp::TimerFrame(32, 62), 32);
    EXPECT_EQ(StageSpeedUp::TimerFrame(63, 62), 65); // past the end: not capped
    EXPECT_FLOAT_EQ(StageSpeedUp::TimerAngle(0), 0);
    EXPECT_FLOAT_EQ(StageSpeedUp::TimerAngle(16), 90);
    EXPECT_FLOAT_EQ(StageSpeedUp::TimerAngle(32), 180);
    EXPECT_FLOAT_EQ(StageSpeedUp::TimerAngle(65), StageSpeedUp::TimerAngle(1)); // a late cycle starts again
}

} // namespace
