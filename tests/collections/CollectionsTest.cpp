// Collection sets recorded and completed with their ability in force, swept against what is owned;
// the picture book claimed once; what counts as already owned.
#include "CollectionsFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

class Sets : public CollectionsTest {};

// The ability that both cat sets of the fixture sheets raise, used as the key into dic_abilitiy.
constexpr int SetAbility = 300;

TEST_F(Sets, AnItemThatCompletesAnEarlierSetGrantsItsBonusAtOnce) {
    dm().AddUnitData(1, -1, false);
    EXPECT_EQ(dm().dic_abilitiy[SetAbility], 0);
    EXPECT_TRUE(dm().IsNewCollection(0, 0));
    // Type 2 completes the cats set (1, 2) and starts the second (2, 3): the first set's bonus counts.
    dm().AddUnitData(2, -1, false);
    // Each set has one flag per item, in the set's own order. Type 2 is the second item of set (1,
    // 2) and the first of set (2, 3), so one new cat changes both lists.
    EXPECT_EQ(game().collections.at(0), (std::vector<bool>{true, true}));
    EXPECT_EQ(game().collections.at(1), (std::vector<bool>{true, false}));
    EXPECT_EQ(dm().dic_abilitiy[SetAbility], 10) << "level 1 of a 10 percent ability";
    EXPECT_TRUE(dm().IsNewAllCollection(0));
    EXPECT_TRUE(record.Has("collection dot"));
    ExpectSlotMatchesMemory();

    EXPECT_FALSE(dm().CheckCollection(0, 2)) << "recorded already";
    dm().AddUnitData(3, -1, false);
    // The bonuses add up: the second set brings 20 on top of the 10 the first set already gave.
    EXPECT_EQ(dm().dic_abilitiy[SetAbility], 10 + 20);
    dm().ClearNewCollection();
    EXPECT_FALSE(dm().IsNewCollection(1, 1));
    EXPECT_FALSE(dm().CheckCollection(7, 1)) << "no set of that kind";
    ExpectSlotMatchesMemory();
}

TEST_F(Sets, SweepsFollowOwnershipBothWaysWithoutMarks) {
    // Of the two equipment pieces only 101 has a level, so the sweep records the first flag and
    // leaves the second off.
    dm().GetEquipData(101)->_level = 1;
    dm().GetEquipData(201)->_exp = 50; // experience without a level does not count
    auto kitten = dm().AddKittyData(0, -1);
    // The furniture lies in a kitten's room and not in the stock, which is enough for a set.
    // WhatCountsAsOwned below shows that IsOwnItem decides otherwise.
    kitten->_furniture.push_back(RoomData{8});
    dm().CheckAllCollections();
    EXPECT_EQ(game().collections.at(2), (std::vector<bool>{true, false}));
    EXPECT_EQ(game().collections.at(3), (std::vector<bool>{false, true}));
    EXPECT_FALSE(dm().IsNewCollection(2, 0));

    dm().GetEquipData(101)->_level = 0;
    // The first argument is the kind of set, not its key in the collections: kind 3 is swept and
    // the flags under key 2 change.
    dm().CheckCollectionAll(3, true);
    EXPECT_EQ(game().collections.at(2), (std::vector<bool>{false, false}));
    // The cats set is never cleared, and the fish set never swept.
    game().collections[0] = {true, false};
    dm().CheckCollectionAll(0, true);
    dm().CheckCollectionAll(1, true);
    EXPECT_EQ(game().collections.at(0), (std::vector<bool>{true, false}));
    // Uses count because the fish set has no entry at all; at would throw for the missing key.
    EXPECT_EQ(game().collections.count(4), 0u);
    // The sweeps are followed by explicit saves, which also cover the levels, experience and
    // kitten written directly above.
    dm().SaveCollection();
    dm().SaveEquipData();
    dm().SaveKittyData();
    ExpectSlotMatchesMemory();
}

TEST_F(Sets, APictureBookEntryIsClaimedOnce) {
    dm().CheckAllPictureBooks();
    EXPECT_TRUE(dm().IsNewAllPictureBook(2)) << "an entry of no items is owned from its first check";
    EXPECT_FALSE(dm().IsNewAllPictureBook(0));
    EXPECT_TRUE(record.Has("book dot")) << "the stage shows the dot";
    dm().AddUnitData(1, -1, false);
    dm().AddUnitData(2, -1, false);
    EXPECT_TRUE(dm().IsNewAllPictureBook(0));
    // The repeated claim and the index -1 add nothing, so the list ends as {0}. The next check
    // shows that -1 is also reported as owned.
    dm().AddPictureBookData(0);
    dm().AddPictureBookData(0);
    dm().AddPictureBookData(-1);
    EXPECT_EQ(game().pictureBookData, (std::vector<int>{0}));
    EXPECT_TRUE(dm().OwnPictureBookData(-1));
    EXPECT_FALSE(dm().IsNewPictureBook(0, 0)) << "a claimed entry leaves the flags";
    ExpectSlotMatchesMemory();

    // Experience is written directly, so the check has to be run by hand. The same state would not
    // count towards an equipment set, which needs a level.
    dm().GetEquipData(101)->_exp = 5;
    dm().CheckPictureBook(PictureBookType::Equip, false);
    EXPECT_TRUE(dm().IsNewAllPictureBook(1)) << "experience alone owns a piece for the book";
}

TEST_F(Sets, WhatCountsAsOwned) {
    // A guest or a song that is switched off is stored as its negative number, so -3 still means
    // that guest 3 is owned.
    game().ltGuest = {-3};
    game().ltPlayList = {-4, 5};
    game().ltPremiumBuild = {107};
    game().ltThemeList = {2};
    game().ownTimerSkins = {6};
    game().ltFurniture.push_back(std::make_shared<FurnitureData>(FurnitureData{7, 1}));
    game().ltPropData.push_back(std::make_shared<PropData>(PropData{9, 1}));
    // Gift 12 is on record and 13 is not. The two gem cases below differ only in that data index,
    // and a data index of -1 means there is none to look up.
    game().ltCatgiftData = {12};
    dm().GetEquipData(102)->_exp = 1;
    auto kitten = dm().AddKittyData(0, -1);
    kitten->_furniture.push_back(RoomData{8});
    struct Case {
        int type, value, dataIndex;
        bool owned;
    } cases[] = {
        {defRewardType::SPECIALGUEST, 3, -1, true}, // switched off, still owned
        {defRewardType::SPECIALGUEST, 4, -1, false},
        {defRewardType::MUSIC, 4, -1, true},
        {defRewardType::MUSIC, 5, -1, true},
        {defRewardType::BUILD, 107, -1, true}, // bought, not built yet
        {defRewardType::BUILD, 0, -1, false},
        {defRewardType::THEME, 2, -1, true},
        {defRewardType::SKIN_TIMER, 6, -1, true},
        {defRewardType::SKIN_WORK, 6, -1, false},
        {defRewardType::FURNITURE, 7, -1, true},
        {defRewardType::FURNITURE, 8, -1, false}, // in a kitten's room, not in stock
        {defRewardType::TOWER_PROP, 9, -1, true},
        {defRewardType::EQUIP, 102, -1, true},
        {defRewardType::EQUIP, 101, -1, false},
        {defRewardType::GOLD, 100, -1, true},
        {defRewardType::GEM, 10, 12, true},
        {defRewardType::GEM, 10, 13, false},
    };
    // The message shows the type and value but not the data index, so the two gem cases are told
    // apart by the result they expect.
    for (const Case& c : cases)
        EXPECT_EQ(dm().IsOwnItem(c.type, c.value, c.dataIndex), c.owned) << c.type << " " << c.value;
}

} // namespace
