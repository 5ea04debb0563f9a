/*
 * Drives the popup manager through its life: opening each kind, replacing a toast, answering,
 * closing by the back key and refusing a request. The manager is a single shared instance, so a
 * popup left open would affect the next request; the tests close what they open or let it time
 * out. Callbacks record their order or add to a counter, which shows both whether and when they
 * ran.
 */
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"

#include "ScreenTestData.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

// The game's own popup templates, in a fresh engine.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
        mb::test::UseTestDataFolder();
    }
    // The engine is reset before the count, so faults raised while it shuts down fail the test
    // too; the list is then cleared so that they do not reach the next one.
    void TearDown() override {
        Engine::Reset();
        EXPECT_EQ(Faults::Count(), 0u);
        Faults::Clear();
    }
    // Runs whole frames at 30 a second, the added 0.5 rounding to the nearest: 1.2 seconds gives
    // int(36.5), so 36 frames.
    static void Seconds(double seconds) {
        for (int i = 0; i < int(seconds * 30 + 0.5); ++i)
            Engine::Frame(1.0 / 30.0, false);
    }
    static CommonPopupManager& Popups() { return CommonPopupManager::Instance(); }
};

} // namespace

TEST_F(PopupTest, EveryKindLoadsWithItsParts) {
    for (ePopupType type : {ePopupType::TOAST, ePopupType::CONFIRM, ePopupType::YESNO, ePopupType::ADS,
                            ePopupType::SHOWITEM, ePopupType::SHOWITEM_MINI, ePopupType::YESNO2,
                            ePopupType::YESNO_PRICE, ePopupType::TOAST_PRICE, ePopupType::TOAST_RESIZE}) {
        Popups().StartPopup(type, "Hello");
        EXPECT_TRUE(Popups().IsOpenPopup()) << int(type);
        EXPECT_TRUE(Popups().ClosePopup());
    }
    // ACTION has no popup to show, so the request must leave nothing open.
    Popups().StartPopup(ePopupType::ACTION, "nothing");
    EXPECT_FALSE(Popups().IsOpenPopup());
}

TEST_F(PopupTest, TwoToastsInARow) {
    int closes = 0;
    Popups().StartPopup(ePopupType::TOAST, "first", {}, [&] { ++closes; });
    Seconds(2);
    Popups().StartPopup(ePopupType::TOAST, "second", {}, [&] { closes += 10; });
    // No frame has run since the second request, so replacing the first toast must run its close
    // callback at once.
    EXPECT_EQ(closes, 1);
    Seconds(2); // the first toast's timer would have fired here
    EXPECT_TRUE(Popups().IsOpenPopup());
    Seconds(1.2);
    EXPECT_FALSE(Popups().IsOpenPopup());
    // One from the first toast and ten from the second: 11 means each callback ran exactly once.
    EXPECT_EQ(closes, 11);
}

TEST_F(PopupTest, YesRunsTheCloseCallbackFirstAndMayOpenTheNext) {
    std::vector<std::string> order;
    Popups().StartPopup(
        ePopupType::YESNO, "Build a Honey Hive?",
        [&] {
            order.push_back("yes");
            Popups().StartPopup(ePopupType::CONFIRM, "Built!", [&] { order.push_back("second yes"); });
        },
        [&] { order.push_back("no"); });
    // The close callback runs on yes as well, and ahead of it. The popup must be closed before the
    // yes callback is called, or the CONFIRM opened inside it would be closed along with the old
    // one.
    Popups().Click_YES();
    EXPECT_EQ(Popups().CurrentType(), ePopupType::CONFIRM);
    Popups().Click_YES();
    EXPECT_EQ(order, (std::vector<std::string>{"no", "yes", "second yes"}));
    EXPECT_FALSE(Popups().ClosePopup());
}

TEST_F(PopupTest, BackKeyOnTwoChoicesRunsCloseThenBlack) {
    std::vector<std::string> order;
    CommonPopupManager::Request request;
    request.type = ePopupType::YESNO2;
    request.infoTxt = "Keep which copy?";
    request.yesCallback = [&] { order.push_back("yes"); };
    request.noCallback = [&] { order.push_back("no"); };
    request.blackCallback = [&] { order.push_back("black"); };
    Popups().StartPopup(std::move(request));
    EXPECT_TRUE(Popups().ClosePopupNoInvoke());
    EXPECT_EQ(order, (std::vector<std::string>{"no", "black"}));
    EXPECT_FALSE(Popups().ClosePopupNoInvoke());
}

TEST_F(PopupTest, RefusedRequestsChangeNothing) {
    bool dropped = false;
    Popups().StartPopup(ePopupType::TOAST_MANUAL, "Saving...");
    // Unlike a toast following a toast, this request is turned away. Neither of its callbacks may
    // run, not now and not when the popup that stayed is closed, which is why the flag is checked
    // last.
    Popups().StartPopup(ePopupType::YESNO, "later?", [&] { dropped = true; }, [&] { dropped = true; });
    EXPECT_EQ(Popups().CurrentType(), ePopupType::TOAST_MANUAL);
    Popups().ClosePopup();
    Popups().StartPopup(ePopupType::CONFIRM, "up");
    Popups().StartPopup(ePopupType::SHOWITEM_MINI, "x3");
    EXPECT_EQ(Popups().CurrentType(), ePopupType::CONFIRM);
    Popups().ClosePopup();
    EXPECT_FALSE(dropped);
}
