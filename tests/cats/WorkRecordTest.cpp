// A work's equipped skins repair its saved record; its ground tile follows its work skin.
#include "CatsFixture.h"
#include "foundation/AssetManager.h"

namespace mb {
namespace {

constexpr int Soup = 0, Event = 501;

class WorkRecordTest : public CatsFixture {
protected:
    // Builds a work by hand: a fresh record holding the index, and the sheet row found under the
    // same index, so a test can change the record without placing the work anywhere.
    static std::shared_ptr<Work> AWork(int index) {
        auto work = std::make_shared<Work>();
        work->_data = std::make_shared<WorkData>();
        work->_data->_assetIndex = index;
        work->_asset = AssetManager::Instance().asset_work.list.Find(index);
        return work;
    }
    static GameData& Game() { return DataManager::Instance().mGameData; }
};

TEST_F(WorkRecordTest, ASkinNotOwnedFallsBackToTheFirstOfTheWorkAndIsSaved) {
    std::shared_ptr<Work> soup = AWork(Soup);
    // Skin 4 is owned and skin 7 is not, so the same getter is first seen to keep a value and then
    // to replace one.
    Game().ownWorkSkins = {0, 4};
    soup->_data->EquipedWorkSkin = 4;
    EXPECT_EQ(soup->EquipedWorkSkin(), 4);
    soup->_data->EquipedWorkSkin = 7;
    // Cleared first, so that the flag found set below can come only from the getter: reading an
    // unowned skin rewrites the record and asks for a save.
    DataManager::Instance().existSave = false;
    EXPECT_EQ(soup->EquipedWorkSkin(), soup->_asset->existWorkSkins.front());
    EXPECT_EQ(soup->_data->EquipedWorkSkin, soup->_asset->existWorkSkins.front());
    EXPECT_TRUE(DataManager::Instance().existSave);
    // Timer skins fall back to the sheet's first.
    Game().ownTimerSkins = {0, 2};
    soup->_data->EquipedTimerSkin = 5;
    EXPECT_EQ(soup->EquipedTimerSkin(), 0);
    EXPECT_EQ(soup->_data->EquipedTimerSkin, 0);
    soup->_data->EquipedTimerSkin = 2;
    EXPECT_EQ(soup->EquipedTimerSkin(), 2);
    // A work given neither a record nor a sheet row still answers 0.
    EXPECT_EQ(Work().EquipedWorkSkin(), 0);
}

TEST_F(WorkRecordTest, AnEventWorkShowsAtLeastItsFirstStageAndKeepsItsWorkSkin) {
    std::shared_ptr<Work> event = AWork(Event);
    ASSERT_TRUE(event->IsEventWork());
    event->_data->EquipedWorkSkin = 9;
    // An event work answers 0 but leaves the stored 9 alone, where the ordinary work above
    // overwrote its record.
    EXPECT_EQ(event->EquipedWorkSkin(), 0);
    EXPECT_EQ(event->_data->EquipedWorkSkin, 9);
    // For an event work _targetWorkIndex holds the stage: 0 is raised to 1 and written back, while
    // 3 stays.
    event->_data->_targetWorkIndex = 0;
    EXPECT_EQ(event->EquipedEventSkin(), 1);
    EXPECT_EQ(event->_data->_targetWorkIndex, 1);
    event->_data->_targetWorkIndex = 3;
    EXPECT_EQ(event->EquipedEventSkin(), 3);
    std::shared_ptr<Work> soup = AWork(Soup);
    // The same field on an ordinary work is not read as a stage, so 5 still gives 0.
    soup->_data->_targetWorkIndex = 5;
    EXPECT_EQ(soup->EquipedEventSkin(), 0);
}

TEST_F(WorkRecordTest, TheGroundTileIsTheWorkSkinsUnlessItKeepsTheRowsOwn) {
    std::shared_ptr<Work> soup = AWork(Soup);
    Game().ownWorkSkins = {0, 1, 4};
    auto& skins = AssetManager::Instance().asset_WorkSkin.list;
    auto& basic = const_cast<Entity_WorkSkin::Param&>(*skins.Find(0));
    auto& fancy = const_cast<Entity_WorkSkin::Param&>(*skins.Find(4));
    // The rows belong to the shared sheet, not to this test, so their tiles are kept here and put
    // back at the end.
    const int keptBasic = basic.BaseTile, keptFancy = fancy.BaseTile;
    basic.BaseTile = 5;
    fancy.BaseTile = 6;
    soup->_data->EquipedWorkSkin = 0;
    // Skin 0 has tile 5 by now, yet the work's own row decides; with skin 4 the skin's 6 wins.
    EXPECT_EQ(soup->BaseTile(), soup->_asset->baseTile);
    soup->_data->EquipedWorkSkin = 4;
    EXPECT_EQ(soup->BaseTile(), 6);
    fancy.BaseTile = -1;
    soup->_data->EquipedWorkSkin = 1;
    EXPECT_EQ(soup->BaseTile(), soup->_asset->baseTile);
    basic.BaseTile = keptBasic;
    fancy.BaseTile = keptFancy;
}

} // namespace
} // namespace mb
