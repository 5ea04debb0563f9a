// Every key of a fully filled player state survives the slot bytes unchanged.
#include "StateFixture.h"
#include "engine/device/DataFolder.h"
#include "state/DravellSlotData.h"
#include "state/GameData.h"
#include "support/TempFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

using namespace mb;

namespace {

// The generic lambda hands each field to Save with its own type, under the key that ForEachField
// gives it.
void SaveAll(GameData& data, DravellSlotData& slot) {
    ForEachField(data, [&](std::string_view key, auto& value) { slot.Save(key, value); });
}

} // namespace

TEST(GameDataSlot, EveryKeyAndRecordSurvivesTheSlotBytes) {
    DataFolder::Set(RunFolder("state"));
    GameData data;
    // Filled values matter: a field lost on the way would come back as its default, and in an
    // unfilled state that would look the same.
    Filler fill;
    ForEachField(data, [&](std::string_view, auto& value) { fill(value); });

    DravellSlotData slot;
    SaveAll(data, slot);
    // The save time is passed in, and the same date is used again at the end, so the two packed
    // slots can be compared byte for byte.
    Bytes packed = slot.MakeSlotDataToByte(DateTime::FromParts(2027, 2, 1));

    DravellSlotData reread;
    reread.ResetFromBytes(packed);
    GameData loaded;
    ForEachField(loaded, [&](std::string_view key, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        // Load falls back to T{} for a missing key, so presence is checked first. A failed ASSERT
        // leaves only this lambda, not the test.
        ASSERT_TRUE(reread.KeyExists(key)) << key;
        value = reread.Load<T>(key, T{});
    });
    DravellSlotData again;
    SaveAll(loaded, again);
    // Comparing the stored entries key by key names the field that differs, which the whole-slot
    // comparison below cannot do.
    ForEachField(data, [&](std::string_view key, auto&) {
        ASSERT_NE(again.RawEntry(key), nullptr) << key;
        EXPECT_EQ(*again.RawEntry(key), *slot.RawEntry(key)) << key;
    });
    EXPECT_EQ(again.MakeSlotDataToByte(DateTime::FromParts(2027, 2, 1)), packed);
    EXPECT_EQ(loaded.ltUnitData.front()->_name, data.ltUnitData.front()->_name);
}

TEST(GameDataSlot, NewStateStartsWithItsBalanceValues) {
    DataFolder::Set(RunFolder("state"));
    GameData data;
    EXPECT_EQ(data.gem, 200);
    EXPECT_EQ(data.coin, 2000);
    EXPECT_EQ(data.timeCount, 1);
    EXPECT_TRUE(data.gold.IsZero());
    EXPECT_EQ((data.nextCheckTime - data.lastloginTime).TotalSeconds(), 60.0);
    EXPECT_EQ(data.ticket_treasure.size(), 2u);
    EXPECT_EQ(data.dravellLocalData.vol_cat, 0.5f);
}
