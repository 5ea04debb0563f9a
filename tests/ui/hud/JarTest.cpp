#include "HudFixture.h"
#include "economy/Unit.h"
#include "economy/WorkTypes.h"
#include "engine/widgets/Label.h"
#include "foundation/AssetManager.h"
#include "ui/hud/PlayPointPrice.h"

using namespace mb;
using namespace mb::test;

namespace {

constexpr int Soup = 0, Carrot = 1, PlainSoup = 1;
constexpr int Points = 20;

// A full jar beside the soup pot, and points to open it with.
class JarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        stage.Add(Soup)->_unit = std::make_shared<Unit>();
        std::shared_ptr<Work> carrots = stage.Add(Carrot);
        carrots->_unit = std::make_shared<Unit>();
        carrots->_data->_targetWorkIndex = Soup;
        // Carrot soup on the menu gives the town a gold income for the jar to share.
        DataManager::Instance().AddRecipeData(AssetManager::Instance().asset_food.list.Find(PlainSoup));
        jar = stage.Add(WorkIndex::Jar);
        jar->_data->_currentValue = 1;
    }
    std::shared_ptr<Work> jar;
};

TEST_F(JarTest, TheGeniePaysTheJarsGoldForPlayPoints) {
    Currencies::Instance().AddPlayPoint(Points, true);
    UI_Stage& hud = OpenHud();
    ASSERT_TRUE(hud.IsJarShown());
    EXPECT_FALSE(hud.IsJiniShown());
    hud.ShowJini();
    ASSERT_TRUE(hud.IsJiniShown());
    const BigNumber gold = Gold();
    const int points = Currencies::Instance().GetPlayPoint();
    hud.GetJiniIncome();
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(Currencies::Instance().GetPlayPoint(), points - PlayPointPrice::Amount());
    EXPECT_EQ(jar->_data->_currentValue, 0);
    EXPECT_FALSE(hud.IsJarShown());
    EXPECT_FALSE(hud.IsJiniShown());
    hud.MainUIOff(true, false);
    hud.MainUIOff(false, false); // an empty jar does not come back
    EXPECT_FALSE(hud.IsJarShown());
}

TEST_F(JarTest, WithoutThePointsTheJarStaysAway) {
    UI_Stage& hud = OpenHud();
    ASSERT_LT(Currencies::Instance().GetPlayPoint(), PlayPointPrice::Amount());
    EXPECT_FALSE(hud.IsJarShown());
}

// Each placed cook gives a line of how many of its dishes the jar's gold buys; the juice and fry
// cooks are not on this stage and give none.
TEST_F(JarTest, TheDishLinesCountWhatTheGoldBuysOfEachPlacedCook) {
    const std::string soupOnly = StageJar::DishLines(3600);
    const int soupSeconds = stage.works[0]->_asset->completeTime;
    ASSERT_GT(soupSeconds, 0);
    EXPECT_NE(soupOnly.find("[/sup]" + std::to_string(3600 / soupSeconds)), std::string::npos);
    EXPECT_EQ(soupOnly.find("[/sup]", soupOnly.find("[/sup]") + 1), std::string::npos);
}

} // namespace
