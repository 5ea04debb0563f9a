/*
 * Pins the slot format down to its bytes: key hashes, the encoding of single values, whole slots
 * written by MakeSlotDataToByte and read back by ResetFromBytes, and the errors for bytes that do
 * not add up. Two small records with one field in common stand for a newer and an older layout of
 * the same data. Malformed slots are spelled out word by word through Le. The tests share no
 * state, so they can run in any order.
 */
#include "state/DravellSlotData.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

struct Pet {
    int32_t _assetIndex = -1;
    std::string _name;
    std::vector<int32_t> _equipSlot = std::vector<int32_t>(4, 0);
    MB_FIELDS(Pet, MB_FIELD(_assetIndex), MB_FIELD(_name), MB_FIELD(_equipSlot))
};
struct OlderPet {
    int32_t _assetIndex = 0;
    int32_t _retired = 0;
    MB_FIELDS(OlderPet, MB_FIELD(_assetIndex), MB_FIELD(_retired))
};

// Each word takes four bytes, so Le({1, 8, 7, 9}) is 16 bytes long; the writer appends straight
// into out.
Bytes Le(std::initializer_list<int32_t> words) {
    Bytes out;
    SlotWriter w(out);
    for (int32_t word : words)
        w.Raw<int32_t>(word);
    return out;
}

} // namespace

TEST(SlotData, HashesAreTheStoredOnes) {
    EXPECT_EQ(DravellSlotData::MakeHash(""), 0x2AAAAAAAAAAAAB67ull);
    EXPECT_EQ(DravellSlotData::MakeHash("abc"), 0x48B0FCD76AD04747ull);
    // The 32-bit hash is the low half of the 64-bit one: 0x48B0FCD76AD04747 ends in 6AD04747.
    EXPECT_EQ(DravellSlotData::MakeHash32("abc"), 0x6AD04747);
    EXPECT_EQ(SlotKey(DravellSlotData::UpdateTimeName), DravellSlotData::UpdateTimeKey);
    EXPECT_EQ(DravellSlotData::MakeHash("xabcx", 1, 3), DravellSlotData::MakeHash("abc"));
}

TEST(SlotData, SmallValuesHaveTheirExactBytes) {
    EXPECT_EQ(EncodeSlotValue(false), Bytes{0});
    EXPECT_EQ(EncodeSlotValue(std::string()), Le({0}));
    EXPECT_EQ(EncodeSlotValue(std::vector<int32_t>{}), Le({0}));
    EXPECT_EQ(EncodeSlotValue(std::map<int32_t, int32_t>{}), Le({0}));
    // One entry, 8 bytes long, made of key 7 and value 9. The length counts the key but not
    // itself.
    EXPECT_EQ(EncodeSlotValue(std::map<int32_t, int32_t>{{7, 9}}), Le({1, 8, 7, 9}));
    DravellSlotData empty;
    Bytes slot = empty.MakeSlotDataToByte(DateTime{1234});
    // An empty slot still stores its update time: 4 bytes of count, 4 of length, 4 of key and 8 of
    // ticks.
    ASSERT_EQ(slot.size(), 20u);
    EXPECT_EQ(DravellSlotData::GetUpdateSlotDataTime(&slot).ticks, 1234);
}

TEST(SlotData, RecordsSurviveAndToleratePastLayouts) {
    DravellSlotData slot;
    Pet pet;
    pet._assetIndex = 12;
    pet._name = "Mochi";
    pet._equipSlot = {1, 0, 3, 0};
    slot.Save("unit", std::vector<Pet>{pet, Pet{}});
    slot.Save("gold", 5);
    DravellSlotData loaded;
    loaded.ResetFromBytes(slot.MakeSlotDataToByte(DateTime{99}));
    auto pets = loaded.Load("unit", std::vector<Pet>{});
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]._name, "Mochi");
    EXPECT_EQ(pets[0]._equipSlot, (std::vector<int32_t>{1, 0, 3, 0}));
    EXPECT_EQ(pets[1]._assetIndex, -1);
    // A field the record lacks is passed over; a field the bytes lack keeps its new value.
    slot.Save("old", OlderPet{5, 1});
    Pet fromOld = slot.Load("old", Pet{});
    EXPECT_EQ(fromOld._assetIndex, 5);
    EXPECT_EQ(fromOld._equipSlot.size(), 4u);
    DravellSlotData onlyUnits;
    // Given a key, ResetFromBytes takes in that entry alone and leaves "gold" out.
    onlyUnits.ResetFromBytes(slot.MakeSlotDataToByte(DateTime{1}), "unit");
    EXPECT_TRUE(onlyUnits.KeyExists("unit"));
    EXPECT_FALSE(onlyUnits.KeyExists("gold"));
}

TEST(SlotData, DamagedBytesAreRefused) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // In {1, 40, 77, 1} the entry claims 40 bytes while 8 follow; in {1, -4, 77} the length cannot
    // hold even the 4-byte key; in the last row both entries use key 5.
    const Case cases[] = {
        {"negative entry count", Le({-1})},
        {"count beyond the bytes", Le({1000000})},
        {"entry cut off by the end", Le({1, 40, 77, 1})},
        {"entry length below its key", Le({1, -4, 77})},
        {"repeated key", Le({2, 8, 5, 1, 8, 5, 2})},
    };
    for (const Case& c : cases) {
        DravellSlotData slot;
        EXPECT_THROW(slot.ResetFromBytes(c.bytes), SlotDataError) << c.what;
    }
    EXPECT_THROW(DecodeSlotValue<std::string>(Le({-3})), SlotDataError);
    EXPECT_THROW(DecodeSlotValue<std::vector<Pet>>(Le({2, 1})), SlotDataError);
    EXPECT_THROW(DecodeSlotValue<DateTime>(Bytes(8, 0xFF)), SlotDataError);
    // Ten bytes are too few for the update time. This reader answers BeginTime() instead of
    // throwing, and does the same for null.
    Bytes shortHeader(10, 0);
    EXPECT_EQ(DravellSlotData::GetUpdateSlotDataTime(&shortHeader), DravellSlotData::BeginTime());
    EXPECT_EQ(DravellSlotData::GetUpdateSlotDataTime(nullptr), DravellSlotData::BeginTime());
}

TEST(SlotData, EmptySharedRecordKeepsTheEarlierBytes) {
    DravellSlotData slot;
    slot.Save("pet", std::make_shared<Pet>());
    slot.Save("pet", std::shared_ptr<Pet>());
    EXPECT_TRUE(slot.KeyExists("pet"));
    // A null record on its own leaves the key in place, but a null inside a list throws, and the
    // failed save must leave no "pets" entry behind.
    std::vector<std::shared_ptr<Pet>> withHole{std::make_shared<Pet>(), nullptr};
    EXPECT_THROW(slot.Save("pets", withHole), SlotEncodeError);
    EXPECT_FALSE(slot.KeyExists("pets"));
}
