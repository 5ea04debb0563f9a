// Fish caught up to the cap, extras up to theirs, sold and moved into the aquarium.
#include "CollectionsFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

class Fishing : public CollectionsTest {};

TEST_F(Fishing, TheFortiethFishFitsAndTheNextGoesToTheMailOrIsLost) {
    // The list holds 42 entries, but the cap counts just the 39 fish, so there is room for one
    // more.
    game().ltFish.assign(39, 2);
    game().ltFish.insert(game().ltFish.end(), 3, 100); // extras do not count
    EXPECT_EQ(dm().AddNewFish(false, 1), 1);
    EXPECT_EQ(dm().FishCount(), 40);
    EXPECT_EQ(game().ltFish.front(), 1) << "sorted, fish first";
    EXPECT_EQ(game().collections.at(4), (std::vector<bool>{true, false}));
    ExpectSlotMatchesMemory();

    EXPECT_EQ(dm().AddNewFish(false, 2), -1);
    EXPECT_TRUE(game().ltMailData.empty());
    // The first argument decides what happens at the cap: with false the fish is lost and the
    // answer is -1, with true it goes to the mail and the call returns its kind. The count stays
    // at 40 either way.
    EXPECT_EQ(dm().AddNewFish(true, 2), 2);
    ASSERT_EQ(game().ltMailData.size(), 1u);
    EXPECT_EQ(game().ltMailData[0]->_rewardType, defRewardType::FISH);
    EXPECT_EQ(dm().FishCount(), 40);
    EXPECT_EQ(dm().AddNewFish(false, 3), -1) << "a fish of another type is never caught";
    ExpectSlotMatchesMemory();

    // Emptied to make room again, since a full list would refuse the catch. A kind of -1 leaves
    // the choice to the method.
    game().ltFish.clear();
    for (int i = 0; i < 100; ++i)
        EXPECT_NE(dm().AddNewFish(false, -1), 3);
}

TEST_F(Fishing, ExtrasStopAtTheirCap) {
    game().ltFish = {1, 2};
    dm().AddOtherFishItem(defRewardType::PUDDING, 348, false);
    // 348 + 5 = 353 is three over the cap of 350, so two are kept and the other three go to the
    // mail.
    dm().AddOtherFishItem(defRewardType::PUDDING, 5, false);
    EXPECT_EQ(std::count(game().ltFish.begin(), game().ltFish.end(), 100), 350);
    ASSERT_EQ(game().ltMailData.size(), 1u);
    EXPECT_EQ(game().ltMailData[0]->_rewardValue, 3);
    // The reward type 7103 is stored in the fish list as 103, one entry for each unit.
    dm().AddOtherFishItem(7103, 2, false);
    EXPECT_EQ(std::count(game().ltFish.begin(), game().ltFish.end(), 103), 2);
    // A negative count takes entries away. Asking for 400 when 350 are held removes those and
    // stops there, leaving the fish and the other extras alone.
    dm().AddOtherFishItem(defRewardType::PUDDING, -400, false);
    EXPECT_EQ(game().ltFish, (std::vector<int>{1, 2, 103, 103}));
    ExpectSlotMatchesMemory();
}

TEST_F(Fishing, AFullTankRefusesAndAMoveStoresBothLists) {
    game().ltFish = {2, 2, 2};
    const Entity_Fish::Param* two = AssetManager::Instance().asset_fish.list.Find(2);
    EXPECT_TRUE(dm().MoveToAqua(0, two));
    EXPECT_TRUE(dm().MoveToAqua(0, two));
    ExpectSlotMatchesMemory();
    // The tank has taken two of this kind. The refused third must stay in the fish list, or it
    // would be lost.
    EXPECT_FALSE(dm().MoveToAqua(0, two));
    EXPECT_TRUE(record.Has("toast The aquarium has no room for another fish of this kind"));
    EXPECT_EQ(game().ltFish, (std::vector<int>{2}));
    EXPECT_EQ(game().ltAquaFish.at(0)->_count, 2);
    EXPECT_FLOAT_EQ(dm().AquaBonusFactor, 0.1f);
    // The one fish left is of kind 2, so a sale of kind 1 is refused and the fish is still there
    // for the sale below.
    EXPECT_FALSE(dm().SellFish(0, AssetManager::Instance().asset_fish.list.Find(1))) << "no such fish held";
    EXPECT_FALSE(dm().RemoveFish(-1));
    EXPECT_TRUE(dm().SellFish(0, two));
    EXPECT_TRUE(game().ltFish.empty());
    ExpectSlotMatchesMemory();
}

} // namespace
