// Rewards reach the collection rules: owned things are granted once, tickets and fish counted.
#include "CollectionsFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

class Granted : public CollectionsTest {};

TEST_F(Granted, OwnedThingsAreGrantedOnceAndSwitchedGuestsStayOwned) {
    struct Case {
        int type, value;
        // A pointer to the member list, so that one loop can check each reward type against the
        // list it should fill.
        std::vector<int> GameData::* list;
    } cases[] = {
        {defRewardType::SPECIALGUEST, 4, &GameData::ltGuest},
        {defRewardType::EVENTPLACE, 2, &GameData::ltEventPlace},
        {defRewardType::LAMP, 3, &GameData::ltLampList},
        {defRewardType::MUSIC, 6, &GameData::ltPlayList},
        {defRewardType::THEME, 1, &GameData::ltThemeList},
        {defRewardType::SKIN_SIGN, 1, &GameData::ownSignSkins},
    };
    for (const Case& c : cases) {
        dm().GetReward(c.type, c.value, false, "", false, false);
        // The same reward a second time must leave a single entry.
        dm().GetReward(c.type, c.value, false, "", false, false);
        EXPECT_EQ(game().*c.list, (std::vector<int>{c.value})) << c.type;
        EXPECT_TRUE(dm().IsOwnItem(c.type, c.value, -1)) << c.type;
    }
    // The argument is a position in the list, not a guest. Switching flips the sign of the entry,
    // so guest 4 becomes -4; position 1 is past the end and gives 0.
    EXPECT_EQ(dm().GuestOnOff(0), -4);
    EXPECT_EQ(dm().GuestOnOff(1), 0);
    dm().AddGuest(4);
    EXPECT_EQ(game().ltGuest, (std::vector<int>{-4})) << "a guest switched off is not added again";
    // Named by its positive number, the guest is found and removed although the entry is -4.
    dm().RemoveGuest(4);
    EXPECT_TRUE(game().ltGuest.empty());
    ExpectSlotMatchesMemory();
}

TEST_F(Granted, TicketsFishFurnitureAndTheChangeItem) {
    // For tickets the reward type names the ticket and the value is the amount: three of the
    // special kind, and two counted under 1504.
    dm().GetReward(1402, 3, false, "", false, false);
    dm().GetReward(1504, 2, false, "", false, false);
    dm().GetReward(defRewardType::CHANGE_ITEM, 2, false, "", false, false);
    EXPECT_EQ(dm().GetChangeTicketSpecialCount(), 3);
    EXPECT_EQ(dm().GetLimitedChangeTicketCount(1504), 2);
    EXPECT_EQ(dm().GetConsumableItem(1), 2);
    // Two were granted, so the third use is refused and the count stops at 0 instead of going
    // negative.
    EXPECT_TRUE(dm().ConsumeConsumableItem(1));
    EXPECT_TRUE(dm().ConsumeConsumableItem(1));
    EXPECT_FALSE(dm().ConsumeConsumableItem(1));
    EXPECT_EQ(game().consumableItem.at(1), 0) << "an emptied entry stays";

    EXPECT_TRUE(dm().GetReward(defRewardType::FISH, 2, false, "", false, false));
    EXPECT_EQ(game().ltFish, (std::vector<int>{2}));
    // Here the value names the piece, not an amount: furniture 9, and below it one unit of prop 3.
    dm().GetReward(defRewardType::FURNITURE, 9, false, "", false, false);
    EXPECT_TRUE(dm().IsOwnItem(defRewardType::FURNITURE, 9, -1));
    dm().GetReward(defRewardType::TOWER_PROP, 3, false, "", false, false);
    EXPECT_EQ(dm().GetPropData(3)->haveCount, 1);

    EXPECT_TRUE(dm().AddTutorialFinish(5));
    EXPECT_FALSE(dm().AddTutorialFinish(5));
    dm().AddCatgiftReward(12);
    EXPECT_TRUE(dm().OwnCatGiftReward(12));
    // A negative reward counts as owned without having been added, unlike 12, which is added
    // first.
    EXPECT_TRUE(dm().OwnCatGiftReward(-3));
    ExpectSlotMatchesMemory();
}

} // namespace
