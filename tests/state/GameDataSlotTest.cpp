// Every key of a fully filled player state survives the slot bytes unchanged.
#include "engine/device/DataFolder.h"
#include "state/DravellSlotData.h"
#include "state/GameData.h"

#include <filesystem>

#include <gtest/gtest.h>

using namespace mb;

namespace {

// Fills any saved value with something other than its new value, records field by field.
struct Filler {
    int seed = 1;
    void operator()(bool& v) { v = !v; }
    void operator()(int& v) { v = ++seed * 7; }
    void operator()(int64_t& v) { v = int64_t(++seed) * 1'000'000'007LL; }
    void operator()(float& v) { v = float(++seed) + 0.25f; }
    void operator()(std::string& v) { v = "name " + std::to_string(++seed) + " \xEC\x95\x88"; }
    void operator()(DateTime& v) { v = DateTime::FromParts(2027, 1, 31).AddSeconds(++seed); }
    void operator()(GridCoord& v) {
        ++seed;
        v = GridCoord(seed, -seed);
    }
    void operator()(Vec3& v) { v = Vec3(float(++seed), 0.5f, -2.0f); }
    void operator()(BigNumber& v) {
        ++seed;
        v = BigNumber(1.5f + float(seed % 5), 6 + seed % 20);
    }
    template <class T>
    void operator()(std::vector<T>& v) {
        for (int i = 0; i < 2; ++i) {
            v.emplace_back();
            (*this)(v.back());
        }
    }
    void operator()(std::vector<bool>& v) { v = {true, false, true}; }
    template <class V>
    void operator()(std::map<int, V>& v) {
        (*this)(v[++seed]);
    }
    template <class T>
    void operator()(std::shared_ptr<T>& v) {
        v = std::make_shared<T>();
        (*this)(*v);
    }
    template <class T>
        requires HasFields<T>
    void operator()(T& record) {
        ForEachField(record, [&](std::string_view, auto& field) { (*this)(field); });
    }
};

void SaveAll(GameData& data, DravellSlotData& slot) {
    ForEachField(data, [&](std::string_view key, auto& value) { slot.Save(key, value); });
}

} // namespace

TEST(GameDataSlot, EveryKeyAndRecordSurvivesTheSlotBytes) {
    DataFolder::Set((std::filesystem::temp_directory_path() / "mb-state-test").string());
    GameData data;
    Filler fill;
    ForEachField(data, [&](std::string_view, auto& value) { fill(value); });

    DravellSlotData slot;
    SaveAll(data, slot);
    Bytes packed = slot.MakeSlotDataToByte(DateTime::FromParts(2027, 2, 1));

    DravellSlotData reread;
    reread.ResetFromBytes(packed);
    GameData loaded;
    ForEachField(loaded, [&](std::string_view key, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        ASSERT_TRUE(reread.KeyExists(key)) << key;
        value = reread.Load<T>(key, T{});
    });
    DravellSlotData again;
    SaveAll(loaded, again);
    ForEachField(data, [&](std::string_view key, auto&) {
        ASSERT_NE(again.RawEntry(key), nullptr) << key;
        EXPECT_EQ(*again.RawEntry(key), *slot.RawEntry(key)) << key;
    });
    EXPECT_EQ(again.MakeSlotDataToByte(DateTime::FromParts(2027, 2, 1)), packed);
    EXPECT_EQ(loaded.ltUnitData.front()->_name, data.ltUnitData.front()->_name);
}

TEST(GameDataSlot, NewStateStartsWithItsBalanceValues) {
    DataFolder::Set((std::filesystem::temp_directory_path() / "mb-state-test").string());
    GameData data;
    EXPECT_EQ(data.gem, 200);
    EXPECT_EQ(data.coin, 2000);
    EXPECT_EQ(data.timeCount, 1);
    EXPECT_TRUE(data.gold.IsZero());
    EXPECT_EQ((data.nextCheckTime - data.lastloginTime).TotalSeconds(), 60.0);
    EXPECT_EQ(data.ticket_treasure.size(), 2u);
    EXPECT_EQ(data.dravellLocalData.vol_cat, 0.5f);
}
