/*
 * Drives the running stage across midnight on a hand-moved clock and checks that the new day
 * closes an open screen, though not while input is locked. SetUp leaves the game at about 23:59:43
 * with the screen open, and Run moves clock and frames forward together, so a stretch of the test
 * is a known span of game time. The test crosses midnight with the lock held, releases it, and
 * then looks for the popup, the toast and the new login date.
 */
#include "FlowFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "flow/DayRefresh.h"
#include "flow/GameManager.h"
#include "flow/WorldClock.h"
#include "foundation/Localization.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"

using namespace mb;

namespace {

// The stage a little before midnight, with the server's time known and a screen left open.
class MidnightTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        auto clock = std::make_unique<VirtualClock>(DateTime::FromParts(2027, 1, 31, 23, 59, 40));
        // Taken before the move, because Clock::Install receives the ownership; clock_ only
        // borrows the object.
        clock_ = clock.get();
        Clock::Install(std::move(clock));
        GameManager::Instance().MoveScene(SceneFlow::ReadyScene);
        Run(3);
        ASSERT_EQ(SceneManager::ActiveName(), SceneFlow::StageScene);
        // A new day is not recognised until the server's time is known, so it is set before the
        // time flow starts.
        UnbiasedTime::Instance().SetServerTime(clock_->UtcNow());
        DataManager::Instance().SetLoginTime();
        WorldClock::Instance().StartTimeFlow();
        UI_Control::Instance().UIOn_ByID(Screen, eTwinUI_Type::Scale, eGUILayer::Main1, "UI/Kit/Box", false);
        ASSERT_TRUE(UI_Control::Instance().IsOpenUI(Screen));
    }
    void TearDown() override {
        FlowFixture::TearDown();
        Clock::Reset();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += Step) {
            // The clock moves first, so that the frame already sees the new time.
            clock_->Advance(TimeSpan::FromSeconds(Step));
            Frames(1, Step);
        }
    }
    static std::string ToastText() {
        GameObject* info = GameObject::FindInScenes("txt_info");
        Label* label = info ? info->GetComponent<Label>() : nullptr;
        return label ? label->Text() : std::string();
    }

    static constexpr double Step = 1.0 / 30.0;
    static constexpr eGUISetID Screen = eGUISetID::Build;
    VirtualClock* clock_ = nullptr;
};

} // namespace

TEST_F(MidnightTest, MidnightClosesTheOpenScreensOnceInputIsFree) {
    Run(10);
    EXPECT_TRUE(UI_Control::Instance().IsOpenUI(Screen)) << "no new day before midnight";
    // A routine holds the input over midnight: the screens wait for it.
    GameManager::Instance().inputLock = true;
    // From about 23:59:53 this reaches about 00:00:08, past midnight with the lock still on.
    Run(15);
    EXPECT_TRUE(UI_Control::Instance().IsOpenUI(Screen));
    GameManager::Instance().inputLock = false;
    Run(0.2);
    EXPECT_FALSE(UI_Control::Instance().IsOpenUI(Screen));
    EXPECT_TRUE(CommonPopupManager::Instance().IsOpenPopup());
    EXPECT_EQ(ToastText(), Localization::Get(DayRefresh::RefreshedKey));
    // The day is refreshed once.
    EXPECT_EQ(DataManager::Instance().mGameData.lastloginTime.Date(), DateTime::FromParts(2027, 2, 1));
}
