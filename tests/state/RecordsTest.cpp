/*
 * Checks save records on their own: the values new ones start with, the rule for overwriting a
 * travel photo, and what an amount keeps when stored. The records are built directly, without a
 * loader or data manager. Only the amount test uses a slot, and it saves and loads in memory.
 */
#include "state/DravellSlotData.h"
#include "state/records/EquipData.h"
#include "state/records/FoodData.h"
#include "state/records/MailData.h"
#include "state/records/TravelPhotoData.h"
#include "state/records/UnitData.h"
#include "state/records/WorkData.h"

#include <gtest/gtest.h>

using namespace mb;

TEST(Records, NewRecordsHaveTheirStartingValues) {
    WorkData work;
    EXPECT_EQ(work._targetWorkIndex, -1);
    EXPECT_EQ(work._level, 1);
    EXPECT_FALSE(work.isStoredAtFacilityStorage());
    UnitData cat;
    EXPECT_EQ(cat._workId, -1);
    EXPECT_EQ(cat._room_wall, 1);
    EXPECT_EQ(cat._equipSlot, std::vector<int>(4, 0));
    EXPECT_EQ(EquipData{}._assetIndex, -1);
    // The kitten range starts at exactly 5000.
    cat._index = 4999;
    EXPECT_FALSE(cat.IsKitty());
    cat._index = 5000;
    EXPECT_TRUE(cat.IsKitty());
}

TEST(Records, PhotoOverwriteKeepsItsIdAndNeedsTheSameKittenAndPlace) {
    // Both photos show kitten 5001 at place 2, so the newer look is taken over while id 3 stays.
    // The later one is from place 4 and changes nothing.
    TravelPhotoData photo{3, 5001, 2, {0, 0, 0, 0}, 1, 1, 1};
    TravelPhotoData newer{9, 5001, 2, {4, 0, 0, 7}, 2, 3, 4};
    photo.OverWrite(newer);
    EXPECT_EQ(photo._index, 3);
    EXPECT_EQ(photo._equipSlot, (std::vector<int>{4, 0, 0, 7}));
    EXPECT_EQ(photo._petPos, 4);
    TravelPhotoData elsewhere{9, 5001, 4, {1, 1, 1, 1}, 9, 9, 9};
    photo.OverWrite(elsewhere);
    EXPECT_EQ(photo._posIndex, 2);
}

TEST(Records, AmountsKeepMantissaAndExponentOnly) {
    FoodData food;
    food._price = BigNumber(2.5f, 7);
    food._creatTimeTick = 123456789012345LL;
    DravellSlotData slot;
    slot.Save("food", std::vector<FoodData>{food});
    FoodData back = slot.Load("food", std::vector<FoodData>{}).at(0);
    EXPECT_EQ(back._price._f, 2.5f);
    EXPECT_EQ(back._price._e, 7);
    EXPECT_EQ(back._price._integer, 0);
    EXPECT_EQ(back._creatTimeTick, food._creatTimeTick);
    MailData mail;
    mail._bigNumber = BigNumber(50, 0);
    // Eight bytes hold the mantissa and exponent; _integer is not stored, which is why it reads
    // back as 0 above.
    EXPECT_EQ(EncodeSlotValue(mail._bigNumber).size(), 8u);
}
