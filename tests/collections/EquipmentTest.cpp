// Equipment records at load, drawn from the treasure box, levelled and worn.
#include "CollectionsFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

class Equip : public CollectionsTest {};

// Returns the piece indexes of one type in the order they are listed, so a test can check the
// sorting as well as the contents.
std::vector<int> Listed(int type) {
    std::vector<int> pieces;
    for (const auto& record : DataManager::Instance().dicEquipType[type])
        pieces.push_back(record->_assetIndex);
    return pieces;
}

TEST_F(Equip, EveryPieceButTheRetiredHasARecordAndOnlyRegularOnesAreListed) {
    std::vector<int> records;
    for (const auto& record : game().ltEquipData)
        records.push_back(record->_assetIndex);
    EXPECT_EQ(records, (std::vector<int>{101, 102, 201, 301, 401, 402, 403}));
    EXPECT_TRUE(Listed(2).empty()) << "the event piece waits for experience";
    EXPECT_EQ(Listed(3), (std::vector<int>{401, 402, 403}));
    // A reload of the same state adds no record and lists the event piece once it has experience.
    dm().GetEquipData(301)->_exp = 3;
    // Emptying the type lists first shows that the reload builds them again from the records,
    // while the count of seven records must not grow.
    dm().dicEquipType.clear();
    dm().ValidOwnEquip(false, true);
    EXPECT_EQ(game().ltEquipData.size(), 7u);
    EXPECT_EQ(Listed(2), (std::vector<int>{301}));
}

TEST_F(Equip, DrawsOfAGivenPieceAddTheFixedGainEachTime) {
    // The second argument names the piece to draw, where 0 leaves the choice to the pool. Each
    // before entry is a copy taken ahead of its own draw, so the three draws show 0, then 2, and
    // end at 6.
    auto draws = dm().AddNewRndEquip(3, 102, true);
    ASSERT_EQ(draws.drawn.size(), 3u);
    EXPECT_EQ(draws.gains, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(draws.before[0]._exp, 0);
    EXPECT_EQ(draws.before[1]._exp, 2) << "the second copy shows the first gain";
    EXPECT_EQ(dm().GetEquipData(102)->_exp, 6);
    EXPECT_EQ(Listed(0).front(), 102) << "the most experienced hat first";
    ExpectSlotMatchesMemory();

    // Pieces at the top level leave the pool while others remain; all at the top, all return.
    for (int piece : {101, 201, 401, 402, 403})
        dm().GetEquipData(piece)->_level = 10;
    // Level 10 is the top here. With 102 as the one regular piece below it, each of the 20 draws
    // has to give 102. The event piece 301 is not at the top either, yet it must not turn up.
    for (const auto& record : dm().AddNewRndEquip(20, 0, false).drawn)
        EXPECT_EQ(record->_assetIndex, 102);
    dm().GetEquipData(102)->_level = 10;
    std::set<int> drawn;
    for (const auto& record : dm().AddNewRndEquip(40, 0, false).drawn)
        drawn.insert(record->_assetIndex);
    // With the six regular pieces at the top the pool opens to them again. 301 is still left out.
    EXPECT_EQ(drawn, (std::set<int>{101, 102, 201, 401, 402, 403}));
    ExpectSlotMatchesMemory();
    EXPECT_EQ(Count("cloud save"), 0) << "only a gem opening asks for one";
    // The draw of a named piece above also passed true and asked for no save, so the count goes
    // from 0 to 1 with this call alone.
    dm().AddNewRndEquip(10, 0, true);
    EXPECT_EQ(Count("cloud save"), 1);
}

TEST_F(Equip, LevellingSpendsExperienceAndCompletesTheSet) {
    auto hat = dm().GetEquipData(101);
    hat->_level = 1;
    hat->_exp = 25;
    // The cost grows with the level held: 10 at level 0, 20 at level 1, 30 at level 2. From 25
    // experience the step to level 2 takes 20 and leaves 5, too little for the next. At the top
    // level the cost reads 0 because there is no further step, so 0 does not mean a free one.
    EXPECT_TRUE(dm().AddEquipLevel(*hat, 10));
    EXPECT_EQ(hat->_level, 2);
    EXPECT_EQ(hat->_exp, 5);
    EXPECT_FALSE(dm().AddEquipLevel(*hat, 10)) << "30 needed";
    EXPECT_EQ(dm().GetEquipMaxExp(10, 10), 0);
    EXPECT_EQ(dm().GetEquipMaxExp(0, 10), 10);
    EXPECT_GT(dm().dic_abilitiy[200], 0) << "a levelled piece feeds the table";

    auto cloth = dm().GetEquipData(201);
    cloth->_exp = 10;
    // The second argument is the top level. With 0 the cloth already counts as finished and is
    // refused despite its experience; with the top level from its own row the same call succeeds
    // and completes set 2 with the hat.
    EXPECT_FALSE(dm().AddEquipLevel(*cloth, 0));
    EXPECT_TRUE(
        dm().AddEquipLevel(*cloth, dm().EquipTopLevel(*AssetManager::Instance().asset_equip.list.Find(201))));
    EXPECT_EQ(game().collections.at(2), (std::vector<bool>{true, true}));
    EXPECT_EQ(dm().dic_abilitiy[300], 10);
    ExpectSlotMatchesMemory();
}

TEST_F(Equip, WearersAndTheForcedLevel) {
    auto cat = dm().AddUnitData(0, -1, false);
    auto kitten = dm().AddKittyData(0, -1);
    const Entity_Equip::Param& friendRow = *AssetManager::Instance().asset_equip.list.Find(401);
    // Slot 3 matches the type under which piece 401 is listed. Cats and kittens are looked up
    // separately, so a piece worn by a kitten gives null from GetEquipUnit.
    dm().SetEquip(*kitten, 3, 401);
    EXPECT_EQ(dm().GetEquipKitty(friendRow), kitten);
    EXPECT_EQ(dm().GetEquipUnit(friendRow), nullptr);
    dm().SetEquip(*cat, 3, 401);
    EXPECT_EQ(dm().GetEquipUnit(friendRow), cat);
    ExpectSlotMatchesMemory();

    // Level 5 and experience 99 lie above what the forced level allows, so both have to come down.
    for (const auto& record : game().ltEquipData) {
        record->_level = 5;
        record->_exp = 99;
    }
    dm().SetEqupLvForce(1);
    for (const auto& record : game().ltEquipData) {
        if (record->_assetIndex == 301) {
            EXPECT_EQ(record->_level, 5) << "event pieces are left alone";
            continue;
        }
        EXPECT_EQ(record->_level, 1);
        // Experience left over must stay below the limit for the piece: under 10 for most, and
        // under 1, meaning none, for 201.
        EXPECT_LT(record->_exp, record->_assetIndex == 201 ? 1 : 10) << record->_assetIndex;
    }
    ExpectSlotMatchesMemory();
}

} // namespace
