// The lucky wheel's guide: each wheel season opens its own, and a season without a wheel none, nor
// marks the guide as seen.
#include "collections/SeasonEvents.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/GameExtensions.h"
#include "foundation/Ids.h"
#include "state/DataManager.h"
#include "ui/events/UI_EventDownload20M.h"
#include "ui/events/UI_GuideSeasonEvent2.h"
#include "ui/framework/UI_Control.h"

#include "../framework/ScreenTestData.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

class WheelGuideTest : public mb::test::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        DataManager::Instance().ResetAllData();
    }
    // Clears the seen flag along with setting the season, so a flag found set later can only come
    // from the guide call made after this one. The season is changed in place through the
    // reference, so code that asks SeasonEvents for it sees the new index.
    static void RunSeason(int index) {
        EventData& season = SeasonEvents::Instance().GetSeasonEvent();
        season._index = index;
        season._isActive = true;
        GameExtensions::SetSeasonEventGuideView(false);
    }
    static bool GuideOpen() {
        return UI_Control::Instance().IsOpenUI(eGUISetID::SeasonEventGuide_RouletteReward);
    }
};

TEST_F(WheelGuideTest, EachWheelSeasonHasItsGuideAndOtherSeasonsNone) {
    struct Case {
        int season;
        const char* guide;
    } cases[] = {
        {8, "UI/Guide/set_guideSeasonEvent_20m"},
        {10, "UI/Guide/set_guideSeasonEvent_20m"},
        {15, "UI/Guide/set_guideSeasonEvent_30m"},
        {11, nullptr},
        {21, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        RunSeason(c.season);
        // The argument is -1 in each case, so the season set just above is what decides the
        // answer; seasons 8 and 10 share one guide, while 15 has its own.
        const char* guide = UI_GuideSeasonEvent2::WheelGuide(-1);
        // A null guide is turned into "none" first, because a std::string must not be built from a
        // null pointer, and strings compare by their text where two pointers would compare by
        // address.
        EXPECT_EQ(guide ? std::string(guide) : "none", c.guide ? std::string(c.guide) : "none");
    }
}

// The wheel screen's guide button in a season with no wheel: nothing opens and the flag stays unset.
TEST_F(WheelGuideTest, ASeasonWithoutAWheelOpensNoGuideAndLeavesItUnseen) {
    RunSeason(11);
    UI_Control::Instance().UIOn_SeasonEventGuide_RouletteReward(-1);
    EXPECT_FALSE(GuideOpen());
    GameObject* root = GameObject::Create("wheel");
    root->AddComponent<UI_EventDownload20M>()->UIOn_Guide();
    EXPECT_FALSE(GuideOpen());
    EXPECT_FALSE(GameExtensions::GetSeasonEventGuideView());

    // The same button in a season with a wheel must open the guide and set the flag, which shows
    // that the earlier false results came from the season and not from a button that does nothing.
    RunSeason(8);
    root->GetComponent<UI_EventDownload20M>()->UIOn_Guide();
    EXPECT_TRUE(GuideOpen());
    EXPECT_TRUE(GameExtensions::GetSeasonEventGuideView());
}

} // namespace
