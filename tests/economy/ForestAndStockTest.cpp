// The forest's size steps, the furniture store's daily stock and catalog, and the ad tickets.
#include "EconomyFixture.h"

#include <algorithm>

using namespace mb;
using namespace mb::test;

namespace {

// Uses the fixture as it is, including its seven-map stage.
class ForestAndStock : public EconomyTest {};

TEST_F(ForestAndStock, TheForestGrowsOneMapAtATime) {
    game().mapSize = 5;
    // With true the call just answers whether growth is possible, so the size stays 5; with false
    // it grows.
    EXPECT_TRUE(dm().IncreaseMapSize(true));
    EXPECT_EQ(game().mapSize, 5);
    EXPECT_TRUE(dm().IncreaseMapSize(false));
    EXPECT_EQ(game().maxMapSize, 6);
    EXPECT_FALSE(dm().IncreaseMapSize(false)) << "seven maps end at size 6";
    // Going back to a smaller map does not lower maxMapSize, which records how far the forest has
    // grown.
    EXPECT_TRUE(dm().SetMapSize(2));
    EXPECT_EQ(game().maxMapSize, 6);
    EXPECT_FALSE(dm().SetMapSize(7));
    ExpectSlotMatchesMemory();
}

TEST_F(ForestAndStock, TheDailyStockHoldsThreeRegularPiecesAndSellsEachOnce) {
    dm().RefreshDailyFurniture();
    // Sorts a copy, because the draw order is random and purchases below go by position in the
    // real list.
    std::vector<int> stock = game().ltGoodsFurniture;
    std::sort(stock.begin(), stock.end());
    EXPECT_EQ(stock, (std::vector<int>{7, 8, 9})) << "the event piece never shows";
    // The argument is a position in the stock, not a piece number. With three entries, position 3
    // is already past the end.
    EXPECT_TRUE(dm().BuyDailyFurniture(1));
    // A sold piece stays in its place as a negative number, so the positions of the others do not
    // shift.
    EXPECT_LT(game().ltGoodsFurniture[1], 0);
    EXPECT_FALSE(dm().BuyDailyFurniture(1));
    EXPECT_FALSE(dm().BuyDailyFurniture(3));
    ExpectSlotMatchesMemory();
}

TEST_F(ForestAndStock, CatalogOrdersArriveAsMail) {
    // Sending with no orders must not create an empty mail.
    dm().SendCatalogPurchase();
    EXPECT_TRUE(game().ltMailData.empty());
    for (auto [piece, subType] : {std::pair{7, 2}, std::pair{8, 5}}) {
        auto order = std::make_shared<CatalogData>();
        order->_assetIndex = piece;
        order->_subType = subType;
        dm().AddCatalogData(order);
    }
    // The mails are built from the pending orders, so sending has to come before the reset that
    // empties them.
    dm().SendCatalogPurchase();
    dm().ResetCatalogPurchase();
    ASSERT_EQ(game().ltMailData.size(), 2u);
    // The order's subtype is appended to the text key: subtype 2 gives "furnitureType2".
    EXPECT_EQ(game().ltMailData[0]->_context, "furnitureType2");
    EXPECT_EQ(game().ltMailData[1]->_context, "furnitureType5");
    EXPECT_EQ(game().ltMailData[1]->_mailType, 7);
    EXPECT_TRUE(dm().GetCatalogData().empty());
    ExpectSlotMatchesMemory();
}

TEST_F(ForestAndStock, AdTicketsFollowTheExperienceLevelAndTheKeeper) {
    const auto& levels = AssetManager::Instance().asset_adsFactor.list;
    ASSERT_GE(levels.size(), 2u);
    EXPECT_EQ(dm().GetMaxAdsTicketCount(nullptr), 0) << "no keeper, no tickets";
    EXPECT_FALSE(dm().IsAdsTicketInfinity());
    EXPECT_EQ(dm().GetNextAdsTicketCount_Exp(nullptr), balance().Sloth1 + 1);
    // Item 4000 counts toward the total even without a keeper, so three held items make three
    // tickets.
    dm().AddSpecialItem(4000, 3);
    EXPECT_EQ(dm().GetCurrentAdsTicketCount_Total(), 3);

    // Work 107 is the keeper; from here on the limit is the experience level plus Sloth0.
    Place(107, false);
    // One point past the first threshold gives level 1 with 1 gained: progress counts from the
    // start of the current level, not from zero.
    game().adsExp = levels[0]->value + 1;
    AdTickets::ExpLevel level = dm().GetAdsExpLevel();
    EXPECT_EQ(level.level, 1);
    EXPECT_EQ(level.gained, 1);
    EXPECT_EQ(level.needed, levels[1]->value);
    EXPECT_EQ(dm().GetMaxAdsTicketCount(nullptr), 1 + balance().Sloth0);
    // Experience that reaches the next level refills the keeper at once.
    dm().GetWorkData(107)->_currentValue = 0;
    // The single point already gained plus a full levels[1]->value passes the next threshold. The
    // keeper was emptied just before, so the full count can only come from the refill, as no time
    // passes.
    dm().AddAdsExp(levels[1]->value);
    EXPECT_EQ(dm().GetAdsExpLevel().level, 2);
    EXPECT_EQ(dm().GetCurrentAdsTicketCount_Sloth(nullptr), 2 + balance().Sloth0);
    ExpectSlotMatchesMemory();
}

} // namespace
