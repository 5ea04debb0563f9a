#include "HudFixture.h"
#include "collections/Achievements.h"
#include "collections/Fish.h"
#include "economy/Purchases.h"
#include "economy/WorkTypes.h"
#include "foundation/AssetManager.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defShopIndex.h"
#include "state/CloudData.h"

using namespace mb;
using namespace mb::test;

namespace {

constexpr int Bait = 3;
constexpr int FirstFish = 0;
constexpr int Observatory = 110;
// A play: the gauge, and a little over.
constexpr double GaugeSeconds = StageWorkChecks::PlaySeconds + 0.5;

// The fishing place with bait, the penguin bought and the server's time known.
class AutoFishingTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        fishing = stage.Add(WorkIndex::Fishing);
        fishing->_data->_currentValue = Bait;
        Purchases::Instance().AddPurchase(
            *AssetManager::Instance().asset_shop.list.Find(defShopIndex::Penguin));
        UnbiasedTime::Instance().thisIsServerTime = true;
    }
    static void FillInventory(int fish) {
        auto& inventory = DataManager::Instance().mGameData.ltFish;
        inventory.assign(size_t(fish), FirstFish);
    }
    static bool PenguinShown(UI_Stage& hud) {
        GameObject* icon = hud.PlayIcon(StageWorkChecks::Btn_Penguin_Name);
        return icon && icon->activeSelf();
    }
    static int64_t FishingCount() {
        return Achievements::Instance().GetAchieveData(defAchieveIndex::Fishing)[1];
    }

    std::shared_ptr<Work> fishing;
};

TEST_F(AutoFishingTest, ThePenguinLandsAFishForABaitAndFishesOn) {
    FillInventory(0);
    UI_Stage& hud = OpenHud();
    EXPECT_TRUE(hud.IsAutoFishing());
    EXPECT_TRUE(PenguinShown(hud));
    Seconds(GaugeSeconds);
    EXPECT_EQ(Fish::Instance().FishCount(), 1);
    EXPECT_EQ(fishing->_data->_currentValue, Bait - 1);
    EXPECT_EQ(FishingCount(), 1);
    Seconds(StageWorkChecks::FishResultSeconds);
    EXPECT_TRUE(hud.IsAutoFishing()); // the next play has begun
}

// The inventory filled during the gauge: the penguin stops, and starts again once there is room.
TEST_F(AutoFishingTest, AFullInventoryStopsThePenguinUntilThereIsRoom) {
    FillInventory(StageWorkChecks::FishRoom);
    UI_Stage& hud = OpenHud();
    ASSERT_TRUE(hud.IsAutoFishing());
    FillInventory(StageWorkChecks::FishRoom + 1);
    Seconds(GaugeSeconds);
    EXPECT_FALSE(hud.IsAutoFishing());
    EXPECT_FALSE(PenguinShown(hud));
    EXPECT_EQ(fishing->_data->_currentValue, Bait);
    FillInventory(StageWorkChecks::FishRoom);
    hud.CheckWork(WorkIndex::Fishing, true);
    EXPECT_TRUE(hud.IsAutoFishing());
}

// The inventory filled while a screen held the catch back: no fish comes, so no bait is spent and
// nothing is counted, and the penguin is free to start again.
TEST_F(AutoFishingTest, ACatchThatFindsNoRoomSpendsNoBaitAndCountsNothing) {
    FillInventory(StageWorkChecks::FishRoom);
    UI_Stage& hud = OpenHud();
    hud.MainUIOff(true, false);
    Seconds(GaugeSeconds);
    EXPECT_TRUE(hud.IsAutoFishing()); // waiting for the stage to show again
    FillInventory(StageWorkChecks::FishRoom + 1);
    hud.MainUIOff(false, false);
    Seconds(0.2);
    EXPECT_FALSE(hud.IsAutoFishing());
    EXPECT_EQ(fishing->_data->_currentValue, Bait);
    EXPECT_EQ(FishingCount(), 0);
    EXPECT_EQ(Fish::Instance().FishCount(), StageWorkChecks::FishRoom + 1);
}

TEST_F(AutoFishingTest, WithoutThePenguinOrBaitNobodyFishes) {
    fishing->_data->_currentValue = 0;
    UI_Stage& hud = OpenHud();
    EXPECT_FALSE(hud.IsAutoFishing());
    fishing->_data->_currentValue = Bait;
    Purchases::Instance().RemovePurchase(Purchases::Instance().IsAlreadyPurchase(defShopIndex::Penguin));
    hud.CheckWork(WorkIndex::Fishing, false);
    EXPECT_FALSE(hud.IsAutoFishing());
}

// Each function work's flag, and the quick menu's dot that follows them once the last work of the
// checks (the observatory) stands.
TEST_F(HudTest, TheWorkChecksLightTheQuickMenuDot) {
    struct Case {
        int index;
        int value;
        bool StageCounters::* flag;
        bool on;
    };
    const Case cases[] = {
        {WorkIndex::Herb, 0, &StageCounters::enableHerbOn, true},
        {WorkIndex::Herb, 600, &StageCounters::enableHerbOn, false},
        {WorkIndex::MagicLibrary, 0, &StageCounters::enableLibraryOn, true},
        {Observatory, 1, &StageCounters::enableObservatoryOn, true},
        {Observatory, 0, &StageCounters::enableObservatoryOn, false},
        {WorkIndex::Crane, 0, &StageCounters::enableCraneOn, false},
    };
    UI_Stage& hud = OpenHud();
    for (const Case& c : cases) {
        hud.SetDotMark(*hud.bt_quickMenu.Get(), false, 0, 0);
        stage.works.clear();
        std::shared_ptr<Work> work = stage.Add(c.index);
        work->_data->_currentValue = c.value;
        if (c.index != Observatory) stage.Add(Observatory)->_data->_currentValue = 0;
        hud.*c.flag = !c.on;
        hud.CheckWorks(true);
        EXPECT_EQ(hud.*c.flag, c.on) << "work " << c.index << " at " << c.value;
        EXPECT_EQ(hud.DotOf(*hud.bt_quickMenu.Get()) != nullptr, c.on) << "work " << c.index;
        hud.*c.flag = false;
    }
}

// The red panda plays the crane: a ball leaves the machine, its reward is paid, and the machine as it
// now stands is what the save holds, so a won ball stays won after a restart.
TEST_F(HudTest, TheRedPandaWinsABallThatStaysWon) {
    std::shared_ptr<Work> crane = stage.Add(WorkIndex::Crane);
    crane->_data->_currentValue = 2;
    Purchases::Instance().AddPurchase(*AssetManager::Instance().asset_shop.list.Find(defShopIndex::RedPanda));
    UnbiasedTime::Instance().thisIsServerTime = true;
    UI_Stage& hud = OpenHud();
    ASSERT_TRUE(hud.IsAutoCraning());
    const std::vector<int> before = DataManager::Instance().mGameData.ltBall;
    ASSERT_FALSE(before.empty()) << "the play fills the empty machine first";
    Seconds(GaugeSeconds + StageWorkChecks::CraneResultSeconds);
    const std::vector<int>& after = DataManager::Instance().mGameData.ltBall;
    EXPECT_EQ(after.size(), before.size() - 1);
    EXPECT_EQ(crane->_data->_currentValue, 1);
    EXPECT_EQ(CloudData::SlotData().Load("ball", std::vector<int>{}), after);
}

} // namespace
