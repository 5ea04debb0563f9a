// The limited-time package icons of the side column: countdowns, and icons that go once bought,
// once their rival is bought, once their time is up, or while an earlier step of theirs shows.
#include "HudFixture.h"
#include "engine/core/Clock.h"
#include "engine/widgets/Label.h"
#include "foundation/UnbiasedTime.h"
#include "state/records/PurchaseData.h"

using namespace mb;
using namespace mb::test;

namespace {

class LtvIconsTest : public HudTest {
protected:
    // An icon of the column, hidden, with a countdown label, ending after the given seconds.
    LTV_Info& Register(UI_Stage& hud, int shopIndex, double seconds, int rival = -1) {
        GameObject* button =
            GameObject::Create("ltv" + std::to_string(shopIndex), hud.set_topSideIcons.TryGet());
        button->SetActive(false);
        LTV_Info& entry = hud.dic_LTV[shopIndex];
        entry.btnTrans = button;
        entry.timeLabel = GameObject::Create("time", button)->AddComponent<Label>();
        entry.limitTime = Now() + TimeSpan::FromSeconds(seconds);
        entry.conflictKey = rival;
        return entry;
    }
    static DateTime Now() { return UnbiasedTime::Instance().Now(); }
    static void Buy(int shopIndex) {
        auto record = std::make_shared<PurchaseData>();
        record->_assetIndex = shopIndex;
        record->_count = 1;
        DataManager::Instance().mGameData.ltPurchase.push_back(record);
    }
};

TEST_F(LtvIconsTest, IconsCountDownAndGoWhenBoughtOrOver) {
    // A clock that stands still, so that the countdowns read whole seconds.
    Clock::Install(std::make_unique<VirtualClock>(DateTime::FromParts(2027, 3, 1, 10)));
    UI_Stage& hud = OpenHud();
    hud.Check_LTVInfo();
    EXPECT_TRUE(hud.dic_LTV.empty()) << "nothing registers an icon in this edition";

    struct Case {
        double seconds;
        const char* text;
        double refresh;
    } cases[] = {{3599.9, "59 : 59", 1}, {7200, "02 : 00", 60}};
    for (const Case& c : cases) {
        LTV_Info& entry = Register(hud, 5, c.seconds);
        const DateTime now = Now();
        hud.Check_LTVInfo();
        EXPECT_TRUE(entry.btnTrans->activeSelf());
        EXPECT_EQ(entry.timeLabel->text, c.text);
        EXPECT_NEAR((entry.checkTime - now).TotalSeconds(), c.refresh, 0.01) << c.text;
        GameObject::DestroyImmediate(entry.btnTrans.TryGet());
        hud.dic_LTV.clear();
    }

    // The steps of one chain: the later waits until the earlier has gone.
    LTV_Info& first = Register(hud, 108, 600);
    LTV_Info& second = Register(hud, 109, 600);
    Ref<GameObject> firstButton = first.btnTrans, secondButton = second.btnTrans;
    hud.Check_LTVInfo();
    EXPECT_TRUE(firstButton->activeSelf());
    EXPECT_FALSE(secondButton->activeSelf());
    Buy(108);
    hud.Check_LTVInfo();
    EXPECT_FALSE(firstButton->activeSelf()) << "bought, so it goes";
    EXPECT_EQ(hud.dic_LTV.count(108), 0u);
    hud.Check_LTVInfo();
    EXPECT_TRUE(secondButton->activeSelf());

    // A rival's purchase retires an icon; so does the end of its time.
    Register(hud, 5, 600, 108);
    hud.Check_LTVInfo();
    EXPECT_EQ(hud.dic_LTV.count(5), 0u);
    hud.dic_LTV[109].limitTime = Now();
    hud.Check_LTVInfo();
    EXPECT_TRUE(hud.dic_LTV.empty());
    EXPECT_FALSE(secondButton->activeSelf());
    Clock::Reset();
}

} // namespace
