// Faults of the rules as first written, each mended and kept so.
#include "EconomyFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

// Each test checks the outcome in memory and then that the slot agrees with it.
class MendedFaults : public EconomyTest {};

TEST_F(MendedFaults, ASpecialItemTakenBelowZeroIsGoneAfterARestartToo) {
    dm().AddSpecialItem(4000, 2);
    // 2 - 3 would be -1. The amount reads as 0, and the entry is erased instead of being kept as
    // zero or less.
    dm().AddSpecialItem(4000, -3);
    EXPECT_EQ(dm().GetSpecialItem(4000), 0);
    EXPECT_EQ(game().specialItem.count(4000), 0u);
    ExpectSlotMatchesMemory();
    // Taking from an item never held changes nothing.
    dm().AddSpecialItem(17, -1);
    EXPECT_EQ(game().specialItem.count(17), 0u);
}

TEST_F(MendedFaults, ANewWorkNeverTakesTheIdOfAWorkStillBuilt) {
    const Entity_Work::Param& board = *AssetManager::Instance().asset_work.list.Find(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dm().AddWorkData(board, 1, i, 0)->_id, i)
            << "ids follow the count while nothing is removed";
    auto& works = game().ltWorkData;
    // Leaves ids 1 and 2. An id taken from the count would now be 2 and clash with a built work,
    // so the new one has to be 3.
    works.erase(works.begin());
    auto added = dm().AddWorkData(board, 1, 5, 0);
    EXPECT_EQ(added->_id, 3);
    // Id 2 still leads to the old work at x = 2, not to the new one at x = 5.
    EXPECT_EQ(dm().FindWorkDataById(2)->_pos, glm::ivec2(2, 0));
    ExpectSlotMatchesMemory();
}

TEST_F(MendedFaults, AFilledSpecialOrderWaitsToBePaid) {
    Place(0, true);
    dm().CheckSpecialOrder();
    // A copy taken before filling: the dish, the number wanted and the number delivered so far.
    // Later checks compare against these first values.
    std::vector<int> order = dm().GetSpecialOrders();
    ASSERT_NE(order[0], 0);
    EXPECT_GE(order[1], 3);
    EXPECT_LE(order[1], 6);
    EXPECT_EQ(order[2], 0);
    for (int i = 0; i < order[1]; ++i)
        EXPECT_TRUE(dm().AddSpecialOrders(order[0]));
    // A dish other than the ordered one is refused and does not count.
    EXPECT_FALSE(dm().AddSpecialOrders(order[0] + 1000));
    dm().CheckSpecialOrder();
    EXPECT_EQ(dm().GetSpecialOrders()[2], order[1]) << "not redrawn before the HUD pays it";
    BigNumber gold = dm().GetGold();
    // Worked out while the filled order still stands, because the refresh below replaces it.
    BigNumber reward = dm().CalculateSpecialOrderReward();
    dm().RewardSpecialOrder();
    dm().RefreshSpecialOrder();
    EXPECT_EQ(dm().GetGold(), gold + reward);
    EXPECT_EQ(dm().GetSpecialOrders()[2], 0);
    ExpectSlotMatchesMemory();
}

TEST_F(MendedFaults, CountingWorksStepTheirCounters) {
    auto balloon = Place(12, false);
    // A new counting work starts full and its first cycle is done: the first step is a super balloon.
    EXPECT_EQ(balloon->_data->_currentValue, 3);
    // Succeeds without any time passing, and the full counter of 3 goes back to 0.
    EXPECT_TRUE(dm().UpdateWorkTime(*balloon));
    EXPECT_EQ(balloon->_data->_currentValue, 0);
    for (int counter = 1; counter <= 3; ++counter) {
        Advance(10);
        EXPECT_TRUE(dm().UpdateWorkTime(*balloon));
        // Three cycles of 10 s take the counter from 0 to 1, then 2, then 0 again, so the third
        // step wraps instead of showing 3.
        EXPECT_EQ(balloon->_data->_currentValue, counter == 3 ? 0 : counter);
    }
    ExpectSlotMatchesMemory();
    // Without the server's time a counting work waits.
    UnbiasedTime::Instance().thisIsServerTime = false;
    // Ten seconds completed a cycle in the loop above, so the refusal here comes from the missing
    // server time.
    Advance(10);
    EXPECT_FALSE(dm().UpdateWorkTime(*balloon));
}

TEST_F(MendedFaults, ARestWorkPaysFromItsSecondCheck) {
    auto hammock = Place(3, false);
    // Set by hand, so it needs the save on the next line to keep the slot in step.
    hammock->_data->_currentValue = 0;
    dm().SaveWorkData();
    BigNumber energy = dm().GetEnergy();
    // The first check moves the counter from 0 to 1 and marks the rest as complete, but pays no
    // energy yet.
    ASSERT_TRUE(dm().UpdateWorkTime(*hammock));
    EXPECT_EQ(hammock->_data->_currentValue, 1);
    EXPECT_EQ(dm().GetEnergy(), energy);
    EXPECT_TRUE(dm().IsCompleteRestWork(*hammock));
    Advance(20);
    // The payment comes with this second check, 20 s later, and is added once to the energy read
    // at the start.
    ASSERT_TRUE(dm().UpdateWorkTime(*hammock));
    EXPECT_EQ(dm().GetEnergy(), energy + dm().GetEnergyAmount(*hammock->_asset, 1, true));
    ExpectSlotMatchesMemory();
}

} // namespace
