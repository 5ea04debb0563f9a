// What the beginner track hands over when the store it fills is full.
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/Ids.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "state/records/UnitData.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"
#include "ui/tutorial/UI_EventBeginner.h"

#include "../framework/ScreenTestData.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

class BeginnerTrackTest : public mb::test::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        dm().ResetAllData();
        for (int i = 0; i < CatsForTheTrack; ++i)
            game().ltUnitData.push_back(std::make_shared<UnitData>());
    }
    void TearDown() override {
        if (changed) *changed = kept;
        GameScreensTest::TearDown();
    }
    static DataManager& dm() { return DataManager::Instance(); }
    static GameData& game() { return dm().mGameData; }

    // The first day of the first track pays this reward instead of its own while the test runs.
    void FirstDayPays(int rewardType, int rewardValue) {
        for (const auto* row : AssetManager::Instance().asset_eventBeginner.list)
            if (row->index == 0 && row->season == 0) changed = const_cast<Entity_EventBeginner::Param*>(row);
        ASSERT_NE(changed, nullptr);
        kept = *changed;
        changed->rewardType = rewardType;
        changed->rewardValue = rewardValue;
    }
    static GameObject* DayButton(GameObject& under, int day) {
        for (int i = 0; i < under.childCount(); ++i) {
            GameObject* child = under.GetChild(i);
            if (child->GetName() == "bt_get" && child->activeInHierarchy() &&
                ButtonHelper::IdOf(child) == day)
                return child;
            if (GameObject* found = DayButton(*child, day)) return found;
        }
        return nullptr;
    }
    // Claims day 0 through its button, as a tap does.
    static void ClaimFirstDay() {
        UI_Control::Instance().UIOn_EventBeginner();
        GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::EventBeginner);
        ASSERT_NE(screen, nullptr);
        auto* track = screen->GetComponent<UI_EventBeginner>();
        ASSERT_NE(track, nullptr);
        GameObject* day = DayButton(*screen, 0);
        ASSERT_NE(day, nullptr);
        Button::SetCurrent(day->GetComponent<Button>());
        track->GetReward();
        Button::ClearCurrent();
    }

    static constexpr int CatsForTheTrack = 3;
    Entity_EventBeginner::Param* changed = nullptr;
    Entity_EventBeginner::Param kept{};
};

// A fish for a full pond waits in the mailbox rather than being lost, as every other claim does.
TEST_F(BeginnerTrackTest, AFishForAFullPondGoesToTheMailbox) {
    FirstDayPays(defRewardType::FISH, 3);
    game().ltFish.assign(MAX::FISHINVEN, 1);
    ClaimFirstDay();
    ASSERT_EQ(game().ltMailData.size(), 1u);
    EXPECT_EQ(game().ltMailData.front()->_rewardType, defRewardType::FISH);
    EXPECT_EQ(game().ltMailData.front()->_rewardValue, 3);
    EXPECT_EQ(int(game().ltFish.size()), MAX::FISHINVEN);
}

} // namespace
