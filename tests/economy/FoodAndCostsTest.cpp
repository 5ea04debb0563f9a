// Cooking, pricing and selling a dish; building copies and upgrading by 1, 10 and 100 levels.
#include "EconomyFixture.h"

#include "foundation/NumberTexts.h"

using namespace mb;
using namespace mb::test;

namespace {

// Adds no state of its own; it gives these tests their suite name.
class FoodAndCosts : public EconomyTest {};

TEST_F(FoodAndCosts, ACookedDishIsPricedFromItsRecipeAndSellsOnce) {
    auto soup = Place(0, true);
    // The target 0 points the board at the soup pot, which makes it a supplier of the pot's
    // material.
    auto board = Place(1, true, 0);
    // The second copy's board unlocks nothing; the soup pot granted its basic recipe.
    ASSERT_NE(dm().GetRecipe(1), nullptr);
    ASSERT_NE(dm().GetRecipe(2), nullptr) << "the first board unlocks the carrot soup";
    ExpectSlotMatchesMemory();

    // One second short of the 60 s cycle, so no dish is due yet.
    Advance(59);
    EXPECT_FALSE(dm().UpdateWorkTime(*soup));
    Advance(36); // 95 s: one cycle, 35 s toward the next
    ASSERT_TRUE(dm().UpdateWorkTime(*soup));
    ASSERT_TRUE(soup->_action);
    // The start of the running cycle moves by one whole cycle, to 60 s and not to 95 s. Setting it
    // to the current time would lose the 35 s already cooked.
    EXPECT_EQ(soup->_data->_lastTargetTime, Start.AddSeconds(60));
    ExpectSlotMatchesMemory();

    // UpdateWorkTime leaves the cooking itself in _action. The test runs it in place of the stage
    // and then clears it, so the same dish is not made twice.
    soup->_action();
    soup->_action = nullptr;
    ASSERT_EQ(game().ltFoodData.size(), 1u);
    auto food = game().ltFoodData.front();
    BigNumber material = dm().GetMaterialAmountAll(0);
    // One board targets the pot, so the sum over all suppliers equals that board's amount.
    EXPECT_EQ(material, dm().GetMaterialAmount(*board));
    // Either known recipe may have been cooked, so the row is looked up from the dish instead of
    // being assumed.
    const Entity_Food::Param* row = AssetManager::Instance().asset_food.list.Find(food->_assetIndex);
    EXPECT_EQ(food->_price, dm().GetFoodPrice(1, *row, material));
    EXPECT_TRUE(record.Has("food icon 0"));
    ExpectSlotMatchesMemory();

    BigNumber gold = dm().GetGold();
    // A sale returns the dish's asset index and takes it off the list; a refused one returns 0.
    // The local food keeps the dish at hand for the second attempt.
    EXPECT_EQ(dm().SellFood(food, true), food->_assetIndex);
    EXPECT_EQ(dm().GetGold(), gold + food->_price);
    EXPECT_TRUE(game().ltFoodData.empty());
    ExpectSlotMatchesMemory();
    // A second tap on the same dish, its sale already made, pays nothing.
    EXPECT_EQ(dm().SellFood(food, false), 0);
    EXPECT_EQ(dm().GetGold(), gold + food->_price);
}

TEST_F(FoodAndCosts, PriceFactorsAndTheAverageIncome) {
    const Entity_Food::Param& juice = *AssetManager::Instance().asset_food.list.Find(102);
    // price 130 at level 3: 130 + 20 = 150 percent on top.
    EXPECT_EQ(dm().GetFoodPriceFactor(juice, 3, true), 150);
    // Written straight into the ability table. The half in 12.5 does not survive into the expected
    // whole factor of 123. The ability stays set for the rest of the test and enters both sides of
    // the average below.
    dm().dic_abilitiy[1] = 12.5f; // the carrot-soup price ability
    EXPECT_EQ(dm().GetFoodPriceFactor(*AssetManager::Instance().asset_food.list.Find(2), 1, true), 123);

    auto soup = Place(0, true);
    Place(1, true, 0);
    BigNumber material = dm().GetMaterialAmountAll(0);
    // The pot knows recipes 1 and 2, so a dish is worth the mean of their prices. One dish per 60
    // s cycle makes the income per second that mean divided by 60.
    BigNumber average = (dm().GetFoodPrice(1, 1, material) + dm().GetFoodPrice(1, 2, material)) / 2;
    EXPECT_EQ(dm().GetAverageGoldIncome(), average / 60);
    // Without a stage the last averages stand.
    StagePort::Detach(&stage);
    EXPECT_EQ(dm().GetAverageGoldIncome(), average / 60);
    // Attached again because TearDown expects to detach it.
    StagePort::Attach(&stage);
}

TEST_F(FoodAndCosts, CopiesOfAWorkCostMoreForTheSecondAndThird) {
    const Entity_Work::Param& board = *AssetManager::Instance().asset_work.list.Find(20);
    const Entity_Work::Param& juice = *dm().GetJuiceAsset();
    const Entity_Work::Param& fry = *dm().GetFryAsset();
    // Expected cost by number of copies already built. The second copy adds the juice row's cost
    // to the mantissa and shifts the exponent, the third does so with the fry row, and the fourth
    // is back at the base price.
    struct Case {
        int copies;
        BigNumber price;
        int startLevel;
    } cases[] = {
        {0, BigNumber(4.5f, 7), 1},
        {1, BigNumber(4.5f + juice.cost, 7 + juice.costDigit - 2), 12},
        {2, BigNumber(4.5f + fry.cost, 7 + fry.costDigit - 1), 12},
        {3, BigNumber(4.5f, 7), 12},
    };
    // The order of the cases matters: each pass builds one copy, so the case for n copies must
    // come after n passes.
    for (const Case& c : cases) {
        Costs::BuildCost cost = dm().GetWorkBuildCost(board);
        EXPECT_EQ(cost.copies, c.copies);
        EXPECT_EQ(cost.price, c.price) << c.copies << " copies";
        EXPECT_EQ(cost.startLevel, c.startLevel) << c.copies << " copies";
        auto copy = dm().AddWorkData(board, cost.startLevel, c.copies, 1);
        // The first copy is raised from level 1 to 12 by hand, which is why the later copies are
        // expected to start at 12.
        if (c.copies == 0) copy->_level = 12;
    }
}

TEST_F(FoodAndCosts, OneUpgradeTapBuysOneTenOrAHundredLevels) {
    auto hammock = Place(3, false);
    ExpectSlotMatchesMemory();
    const Entity_Work::Param& row = *hammock->_asset;
    BigNumber one = dm().GetWorkUpgradeCost(row, 1);
    // The price of ten levels is the first and last single prices added, times half the count:
    // (cost at 10 + cost at 1) * 5. A hundred levels use 50 in the same way.
    BigNumber ten = (dm().GetWorkUpgradeCost(row, 10) + one) * 5.0f;
    BigNumber hundred = (dm().GetWorkUpgradeCost(row, 100) + one) * 50.0f;
    // A larger step is taken when the gold exceeds five times its price. Gold of exactly 5 * ten
    // therefore still buys one level, while 6 * hundred buys a hundred.
    struct Case {
        BigNumber gold;
        int levels;
        BigNumber price;
    } cases[] = {
        {one, 1, one},
        {ten * 5.0f, 1, one}, // exactly five times is not more
        {ten * 5.0f + BigNumber(1, 3) * ten, 10, ten},
        {hundred * 6.0f, 100, hundred},
    };
    for (const Case& c : cases) {
        // Level and total go back to the start for each case, since the prices above were worked
        // out from level 1.
        hammock->_data->_level = 1;
        hammock->_data->_totalCost = BigNumber();
        game().gold = c.gold;
        ASSERT_TRUE(dm().UpgradeWork(*hammock, true));
        EXPECT_EQ(hammock->_data->_level, 1 + c.levels);
        ExpectClose(hammock->_data->_totalCost, c.price);
        // Both sides are sums of rounded mantissas, so they are compared closely and not exactly.
        // Multiplying by -1 does the subtraction.
        ExpectClose(dm().GetGold(), c.gold + c.price * -1.0f);
        ExpectSlotMatchesMemory();
    }
    // Gold is set so high that the level decides the step: at 21901 ten levels are still offered
    // but a hundred are not, and at LevelCap there are none.
    hammock->_data->_level = 21901;
    game().gold = BigNumber(1, 2000);
    EXPECT_EQ(dm().CanUpgradeLevel(*hammock).levels, 10);
    hammock->_data->_level = Costs::LevelCap;
    EXPECT_EQ(dm().CanUpgradeLevel(*hammock).levels, 0);
    EXPECT_FALSE(dm().UpgradeWork(*hammock, true));
}

TEST_F(FoodAndCosts, GradeValuesUnderTenThousandCarryTheLevel) {
    const Entity_Work::Param& soup = *AssetManager::Instance().asset_work.list.Find(0);
    // A base below one whole unit: 400 + level.
    EXPECT_EQ(dm().GetWorkGradeValue(soup, 7, false), BigNumber(407, 0));
    // Under 10,000 the upgrade price uses the multiplier 60.
    EXPECT_EQ(dm().GetWorkUpgradeCost(soup, 7), BigNumber(407, 0) * 60.0f);
}

TEST_F(FoodAndCosts, RecipeStepsFollowTheEnergyHeld) {
    const Entity_Food::Param& carrot = *AssetManager::Instance().asset_food.list.Find(2);
    // Step 0 costs 2 with exponent 1 and step 5 costs 2 with exponent 6, so five steps multiply
    // the need by 100,000.
    EXPECT_EQ(dm().GetRecipeNeedEnergy(carrot, 0), BigNumber(2, 1));
    ExpectClose(dm().GetRecipeNeedEnergy(carrot, 5), BigNumber(2, 6));
    // Exactly the needed energy is enough: the recipe is learned and nothing is left.
    game().energy = BigNumber(2, 1);
    EXPECT_EQ(dm().AddRecipeData(&carrot), 1);
    EXPECT_TRUE(dm().GetEnergy().IsZero());
    ExpectSlotMatchesMemory();
    // The recipe is now at level 1, so the ten steps run from 1 to 10 and are priced from those
    // two ends, as with works.
    BigNumber ten = (dm().GetRecipeNeedEnergy(carrot, 10) + dm().GetRecipeNeedEnergy(carrot, 1)) * 5.0f;
    game().energy = ten * 21.0f;
    // The return value is the level reached, 1 + 10 = 11. One ten-step price is paid out of 21,
    // leaving 20.
    EXPECT_EQ(dm().AddRecipeData(&carrot), 11);
    ExpectClose(dm().GetEnergy(), ten * 21.0f + ten * -1.0f);
    ExpectSlotMatchesMemory();
}

} // namespace
