#include "ui/options/UI_Master.h"

#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/device/DataFolder.h"
#include "state/CloudData.h"
#include "state/DataManager.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace mb;

namespace {

class TesterPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::Set((std::filesystem::temp_directory_path() / "mb-tester-test").string());
        Engine::Reset();
        Faults::Clear();
        DataManager::Instance().ResetAllData();
        panel_ = GameObject::Create("set_master")->AddComponent<UI_Master>();
    }
    void TearDown() override {
        for (const Faults::Entry& entry : Faults::Entries())
            ADD_FAILURE() << "fault: " << entry.kind << " " << entry.path << " " << entry.message;
        Engine::Reset();
        Faults::Clear();
    }
    static EventData& Season() { return DataManager::Instance().mGameData.seasonEvent; }
    UI_Master* panel_ = nullptr;
};

} // namespace

// The cat gifts of the season are granted once: the claimed rows are stored with the season's
// record, so a restart finds them claimed.
TEST_F(TesterPanelTest, CatGiftsAreStoredAsClaimed) {
    constexpr int GiftSeason = 4;
    Season()._index = GiftSeason;
    panel_->AddEventItemCatPresent();
    const std::vector<int> claimed = Season()._rewardComplete_normal;
    ASSERT_FALSE(claimed.empty());
    EventData stored = CloudData::SlotData().Load("seasonEvent", EventData{});
    EXPECT_EQ(stored._rewardComplete_normal, claimed);
    // A second press grants nothing more.
    panel_->AddEventItemCatPresent();
    EXPECT_EQ(Season()._rewardComplete_normal, claimed);
}

TEST_F(TesterPanelTest, CameraFiguresDropTheFraction) {
    EXPECT_EQ(UI_Master::CamSizeFigure(1), 95);
    EXPECT_EQ(UI_Master::CamSizeFigure(0.4f), 98);
    EXPECT_EQ(UI_Master::CamSizeFigure(1.2f), 94);
}

// Without the tester user type, a guarded command does nothing.
TEST_F(TesterPanelTest, GuardedCommandsNeedATester) {
    const int gems = DataManager::Instance().mGameData.gem;
    panel_->SetFullGem();
    EXPECT_EQ(DataManager::Instance().mGameData.gem, gems);
}
