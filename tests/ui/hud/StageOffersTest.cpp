#include "HudFixture.h"
#include "economy/Production.h"
#include "economy/Purchases.h"
#include "engine/core/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/Localization.h"
#include "foundation/UnbiasedTime.h"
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
    static bool OfferIn(UI_Stage& hud) { return hud.set_dbSpeedBt->GetComponent<MoveTargetPos>()->moveOn; }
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

// The shown timers of a cooking place each show the frame of its dish on a face of their own; a
// hidden timer, and the timer of another place, keep the face at rest they share.
TEST_F(StageOffersTest, ACookingPlaceShowsItsDishOnItsTimersFaces) {
    Clock::Install(std::make_unique<VirtualClock>(DateTime::FromParts(2027, 3, 1, 10)));
    struct BackToTheSystemClock {
        ~BackToTheSystemClock() { Clock::Reset(); }
    } backToTheSystemClock;
    UI_Stage& hud = OpenHud();
    std::shared_ptr<Work> soup = stage.Add(Soup);
    ASSERT_TRUE(soup->_data);
    GameObject* place = GameObject::Create("place");
    GameObject* timers = GameObject::Create("timers", place);
    MeshRenderer* shown = Models::Instantiate("skintimer0", {}, timers, 2)->GetComponent<MeshRenderer>();
    shown->gameObject().SetName("timer0");
    MeshRenderer* hidden = Models::Instantiate("skintimer0", {}, timers, 2)->GetComponent<MeshRenderer>();
    hidden->gameObject().SetName("timer1");
    hidden->gameObject().SetActive(false);
    MeshRenderer* elsewhere = Models::Instantiate("skintimer0", {}, nullptr, 2)->GetComponent<MeshRenderer>();
    ASSERT_TRUE(shown->sharedMaterial()->GetTexture("_MainTex"));
    const Vec2 atRest = StageSpeedUp::TimerOffset(0);
    soup->_place = place;
    const double cycle = soup->_asset->completeTime;
    ASSERT_GT(cycle, StageSpeedUp::TimerGap);
    soup->_data->_lastTargetTime = UnbiasedTime::Instance().Now() - TimeSpan::FromSeconds(cycle / 2);
    hud.SetWorkTimeUI(*soup);
    Seconds(0.2);
    const Vec2 halfWay = StageSpeedUp::TimerOffset(StageSpeedUp::TimerFrame(cycle / 2, cycle));
    EXPECT_NE(halfWay, atRest);
    EXPECT_EQ(shown->material().textureOffset(), halfWay);
    EXPECT_EQ(shown->material().textureScale(),
              Vec2(StageSpeedUp::TimerTex_Width, StageSpeedUp::TimerTex_Height));
    EXPECT_EQ(hidden->sharedMaterial()->textureOffset(), atRest);
    EXPECT_EQ(elsewhere->sharedMaterial()->textureOffset(), atRest);
    // Later in the cycle the face follows.
    static_cast<VirtualClock&>(Clock::Current()).Advance(TimeSpan::FromSeconds(cycle / 4));
    Seconds(0.2);
    EXPECT_EQ(shown->material().textureOffset(),
              StageSpeedUp::TimerOffset(StageSpeedUp::TimerFrame(cycle * 3 / 4, cycle)));
}

} // namespace

namespace {

// A 62-second cycle: the face waits on frame 0 for two seconds, is half way at 32 seconds, and the
// frames run row by row from the top left of the sheet.
TEST(WorkTimerTest, TheClockFaceRunsThroughItsFramesOverTheCycle) {
    EXPECT_EQ(StageSpeedUp::TimerFrame(1, 62), 0);
    EXPECT_EQ(StageSpeedUp::TimerFrame(2, 62), 0);
    EXPECT_EQ(StageSpeedUp::TimerFrame(32, 62), 32);
    EXPECT_EQ(StageSpeedUp::TimerFrame(63, 62), 65); // past the end: not capped
    EXPECT_EQ(StageSpeedUp::TimerOffset(0), Vec2(0, 0.875f));
    EXPECT_EQ(StageSpeedUp::TimerOffset(32), Vec2(0, 0.375f));
    EXPECT_EQ(StageSpeedUp::TimerOffset(9), Vec2(0.125f, 0.75f));
}

} // namespace
