// Paying for the tower's first floor: the game closed at any frame of the white fade that follows
// the yes starts again with the gems and no tower, or with the tower and the gems spent, never with
// the gems spent and no tower.
#include "economy/Currencies.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"
#include "support/WholeGameTest.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/hud/StageCatTower.h"
#include "ui/hud/UI_Stage.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mb;

namespace {

// The opening's fades and hold take two seconds; it is given far longer.
constexpr int MostOpeningFrames = 300;
constexpr int FirstFloorRow = 3, ShopCell = 1;

// What a start finds of the tower's price.
struct Holding {
    int gems = 0;
    bool tower = false;
};

class TowerOpeningTest : public WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        town_ = MakeTempFolder("mossbrook-tower-town");
    }
    void TearDown() override {
        Game::Close();
        RemoveTempFolder(town_);
        FailOnFaults();
        WholeGameTest::TearDown();
    }
    bool BootToStage(const std::string& folder) {
        options_.dataDir = folder;
        return WholeGameTest::BootToStage();
    }
    // A new town with the furniture shop, the key to the tower, beside its first place; saved and
    // closed, to be copied for every round.
    bool SaveTown() {
        if (!BootToStage(town_)) return false;
        DataManager& dm = DataManager::Instance();
        dm.AddWorkData(*dm.GetWorkAsset(StageCatTower::TowerShopWork), 1, ShopCell, 0);
        Game::Close();
        return true;
    }
    // A round starts on a fresh copy of the saved town.
    bool BootCopy() {
        RemoveTempFolder(folder_);
        std::filesystem::copy(town_, folder_, std::filesystem::copy_options::recursive);
        return BootToStage(folder_);
    }
    // The stage's Tower button, and yes to its price.
    static bool PayForTheTower() {
        UI_Stage* hud = UI_Stage::Instance();
        if (!hud) return false;
        hud->UIOn_CatTower();
        CommonPopupManager& popups = CommonPopupManager::Instance();
        if (!popups.IsOpenPopup()) return false;
        popups.Click_YES();
        return true;
    }
    static Holding Held() {
        DataManager& dm = DataManager::Instance();
        return {Currencies::Instance().GetGem(), dm.GetLayerData(1) != nullptr};
    }
    static int Price() {
        for (const auto* row : AssetManager::Instance().asset_TowerInfo.list)
            if (row->type == FirstFloorRow && row->targetlayer == 1) return row->CostValues().at(0);
        return 0;
    }

    std::string town_;
};

} // namespace

TEST_F(TowerOpeningTest, AGameClosedDuringTheOpeningFadeKeepsTheGemsOrTheTower) {
    ASSERT_TRUE(SaveTown());
    const int price = Price();
    ASSERT_GT(price, 0);

    // A whole opening first: it ends on its popup, with the tower bought.
    ASSERT_TRUE(BootCopy());
    ASSERT_NE(Spawn::Instance()->WorkRegistry::GetWork(StageCatTower::TowerShopWork), nullptr);
    const int held = Held().gems;
    ASSERT_GE(held, price);
    ASSERT_FALSE(Held().tower);
    ASSERT_TRUE(PayForTheTower());
    int opening = 0;
    while (!CommonPopupManager::Instance().IsOpenPopup() && opening < MostOpeningFrames) {
        Frames(1);
        ++opening;
    }
    ASSERT_LT(opening, MostOpeningFrames) << "the opening never ended on its popup";
    EXPECT_TRUE(Held().tower);
    EXPECT_EQ(Held().gems, held - price);
    Game::Close();

    // Then the game closed at each of its frames, from the yes itself to the popup.
    for (int frames = 0; frames <= opening; ++frames) {
        ASSERT_TRUE(BootCopy());
        ASSERT_TRUE(PayForTheTower());
        Frames(frames);
        Game::Close();
        ASSERT_TRUE(BootToStage(folder_));
        const Holding after = Held();
        const bool unpaid = after.gems == held && !after.tower;
        const bool bought = after.gems == held - price && after.tower;
        EXPECT_TRUE(unpaid || bought) << "closed " << frames << " frames after the yes: " << after.gems
                                      << " gems, " << (after.tower ? "a tower" : "no tower");
        Game::Close();
    }
}
