// The loader's key table, its defaults and writers, and what it files; the writers' marks.
#include "StateFixture.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "state/FixedSizeList.h"

namespace mb {

using LoaderTest = StateTest;

TEST_F(LoaderTest, AnEmptySlotGetsEveryDefaultAndStoresWhatItMustKeep) {
    CloudData::SlotData().Clear();
    Manager().CheckGameData();
    // These keys must be in the slot right after the check, before any writer has been called.
    for (const char* key :
         {"creatTime", "nextCheckTime", "loginTime", "fish", "ball", "eventBall", "achieve", "mission",
          "seasonMission", "furniture", "aquaFishList", "catalog", "ownWorkSkins", "ownSignSkins",
          "ownTimerSkins", "ownBalloonSkins", "userID", "work", "dailyFurniture"})
        EXPECT_TRUE(CloudData::KeyExists(key)) << key;
    EXPECT_FALSE(CloudData::KeyExists("gold")) << "a default row stores nothing";
    const BALANCE& balance = Singleton<BALANCE>::Instance();
    // Gold has its starting amount in the live state although its key is absent from the slot.
    EXPECT_EQ(Data().gold, BigNumber(float(balance.InitGold), 0));
    EXPECT_EQ(Data().coin, balance.InitCoin);
    EXPECT_EQ(Data().timeCount, 1);
    // An empty town starts with one work: the first row of the work table, at level 1 on cell (0,
    // 0).
    ASSERT_EQ(Data().ltWorkData.size(), 1u);
    EXPECT_EQ(Data().ltWorkData[0]->_assetIndex, AssetManager::Instance().asset_work.list[0]->index);
    EXPECT_EQ(Data().ltWorkData[0]->_level, 1);
    EXPECT_EQ(Data().ltWorkData[0]->_pos, Vector2Int(0, 0));
    // The id in the live state and the stored one must be the same, or the next start would load a
    // different user.
    EXPECT_EQ(Data().userID, *CloudData::LoadString("userID"));
    EXPECT_EQ(Manager().dicEquipType.size(), 4u);
    EXPECT_EQ(Manager().dicRecipeType.size(), 3u);
}

TEST_F(LoaderTest, OneUnreadableTowerKeyClearsTheTowerAloneAndOtherDamageRefusesTheCopy) {
    DravellSlotData& slot = CloudData::SlotData();
    slot.Save("gem", 77);
    slot.Save("propData", std::vector<PropData>(2));
    // Saved as a bare int, the -1 sits where a reader of the list expects its count.
    slot.Save("layerData", int32_t(-1)); // a list with a negative count
    Bytes bytes = slot.MakeSlotDataToByte(Start);
    DravellSlotData copy;
    // Validate accepts the copy although layerData is unreadable, because damage to the tower's
    // keys is repaired by the load and does not refuse the whole slot.
    copy.ResetFromBytes(bytes);
    EXPECT_NO_THROW(StateLoader::Validate(copy));
    Manager().LoadGameData();
    EXPECT_EQ(Data().gem, 77);
    // The two unreadable-side props are gone; the empty stock then gets the starter pieces, one each.
    EXPECT_NE(Data().ltPropData.size(), 2u);
    for (const auto& prop : Data().ltPropData)
        EXPECT_EQ(prop->haveCount, 1);
    // The damaged key is removed from the slot too, and the game flow hears of the error once, not
    // once for each tower key.
    EXPECT_FALSE(CloudData::KeyExists("layerData"));
    EXPECT_EQ(flow.userDataErrors, 1);

    // Any other key that cannot be read leaves the state new, unloaded and with nothing to save.
    Manager().ResetAllData();
    slot.Clear();
    // This list is readable. It must still be missing from the live state after the failure, so a
    // load that throws leaves nothing half filled.
    slot.Save("unit", std::vector<UnitData>(3));
    slot.Save("gem", true); // one byte where an int is read
    copy.ResetFromBytes(slot.MakeSlotDataToByte(Start));
    EXPECT_THROW(StateLoader::Validate(copy), SlotDataError);
    EXPECT_THROW(Manager().LoadGameData(), SlotDataError);
    EXPECT_FALSE(Manager().loadDataComplete);
    EXPECT_FALSE(Manager().existSave);
    EXPECT_TRUE(Data().ltUnitData.empty());
}

TEST_F(LoaderTest, TheLoaderFilesFurnitureAndKeepsOnlyAquariumFish) {
    const auto& furniture = AssetManager::Instance().asset_furniture.list;
    // Gives the index of the first row of a type, or -1 when the table has none; the assertions
    // below stop the test before a -1 could be saved as furniture.
    auto ofType = [&](int type) {
        const auto rows = furniture.Where([&](const auto& row) { return row.type == type; });
        return rows.empty() ? -1 : rows.front()->index;
    };
    ASSERT_GE(ofType(3), 0);
    ASSERT_GE(ofType(5), 0);
    std::vector<FurnitureData> stock{{ofType(3), 1}, {ofType(5), 2}};
    std::vector<AquaFishData> fish{{5, 1}, {120, 1}, {99, 1}};
    CloudData::SlotData().Save("furniture", stock);
    CloudData::SlotData().Save("aquaFishList", fish);
    Manager().LoadGameData();
    // Slot 2 collects both saved pieces, one of type 3 and one of type 5.
    EXPECT_EQ(Manager().ltFurnitureSlotType[2].size(), 2u) << "types 3 and 5 share a slot";
    ASSERT_EQ(Data().ltAquaFish.size(), 2u);
    // Of 5, 120 and 99 the loader drops 120 and keeps the others in their saved order.
    EXPECT_EQ(Data().ltAquaFish[0]->_assetIndex, 5);
    EXPECT_EQ(Data().ltAquaFish[1]->_assetIndex, 99);
    // This 1 is set in memory only and never saved, so it survives just because the second call
    // leaves the live state alone.
    Data().gem = 1;
    Manager().LoadGameData();
    EXPECT_EQ(Data().gem, 1) << "a loaded state is not loaded twice";
}

TEST_F(LoaderTest, WritersMarkTheStateExceptTheDoubleSpeedCountdown) {
    // Writers set the flag and do not clear it, so it is lowered before each check. The countdown
    // reaches the slot but leaves the flag down.
    Manager().existSave = false;
    Data().doubleSpeedSec = 40;
    Manager().SaveDoubleSpeedTime();
    EXPECT_FALSE(Manager().existSave);
    EXPECT_EQ(CloudData::SlotData().Load("doubleSpeedSec", 0), 40);
    // Neither value names a plane with a key of its own: the call marks the state as changed but
    // adds no key, while LeftWall below adds one.
    for (GridCoord plane : {GridCoord::Invalid, GridCoord::End}) {
        Manager().existSave = false;
        size_t keys = CloudData::SlotData().Count();
        Manager().SaveArrageData(plane);
        EXPECT_TRUE(Manager().existSave);
        EXPECT_EQ(CloudData::SlotData().Count(), keys);
    }
    Manager().SaveArrageData(GridCoord::LeftWall);
    EXPECT_TRUE(CloudData::KeyExists("arrageLeftWallData"));
    Manager().SaveThemeType(3);
    // The theme is stored under the key seasonType, not under a name matching its writer.
    EXPECT_EQ(CloudData::SlotData().Load("seasonType", 0), 3);
}

TEST(FixedSizeList, KeepsTheNewestItems) {
    FixedSizeList<int> list(3);
    // With room for three, adding 4 pushes out 1, the oldest, and the rest stay in order.
    for (int i = 1; i <= 4; ++i)
        list.Add(i);
    EXPECT_EQ(list.ToList(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(list.Count(), 3);
}

} // namespace mb
