// Shop rows bought: packages into mail, a monthly row across its days, tickets in place of a
// price, and payments that are refused.
#include "EconomyFixture.h"

#include "foundation/defRewardType.h"

using namespace mb;
using namespace mb::test;

namespace {

// Buys rows of the shop table and checks what each purchase leaves in the game data: currencies,
// tickets, mail and the record that IsAlreadyPurchase looks up. Purchase stops at a confirmation
// screen or a yes/no popup, and the tests call the captured callback as the player's answer;
// PurchaseSuccess goes straight to handing out the goods. For timed rows the record lives on, and
// CheckDurationPurchase, run after the clock is set, mails the day's goods or removes the record.
class Purchases_ : public EconomyTest {
protected:
    // The result of Find is dereferenced unchecked, so the index has to exist in the loaded shop
    // table.
    static const Entity_Shop::Param& Row(int index) {
        return *AssetManager::Instance().asset_shop.list.Find(index);
    }
    // Encodes the whole game state, so comparing two snapshots catches a change in any encoded
    // field without naming it.
    Bytes Snapshot() { return EncodeSlotValue(game()); }
};

TEST_F(Purchases_, APackageBecomesMailAndAPaidWork) {
    dm().PurchaseSuccess(&Row(50));
    ASSERT_NE(dm().IsAlreadyPurchase(50), nullptr);
    EXPECT_EQ(game().ltPremiumBuild, (std::vector<int>{101}));
    std::vector<std::pair<int, int>> mails;
    for (const auto& mail : game().ltMailData) {
        mails.push_back({mail->_rewardType, mail->_rewardValue});
        EXPECT_EQ(mail->_mailType, 2);
        EXPECT_EQ(mail->_context, "<Starter pack> Package");
    }
    // Comparing the full list fixes the number and order of the mails as well. The paid work isn't
    // among them: it went directly into ltPremiumBuild.
    EXPECT_EQ(mails, (std::vector<std::pair<int, int>>{{3, 100}, {6, 7}, {6, 8}}));
    EXPECT_TRUE(record.Has("confirm Your goods are in the mailbox"));
    ExpectSlotMatchesMemory();
}

TEST_F(Purchases_, AMonthlyRowMailsItsDailyGoodsUntilItEnds) {
    game().gem = 1000;
    StoreEverything();
    dm().Purchase(Row(51), nullptr, nullptr);
    ASSERT_TRUE(screens.confirm);
    screens.confirm();
    EXPECT_EQ(game().gem, 100);
    // Two mails arrive with the purchase: the goods of the row itself, then the first daily
    // portion.
    ASSERT_EQ(game().ltMailData.size(), 2u);
    EXPECT_EQ(game().ltMailData[0]->_mailType, 2);
    EXPECT_EQ(game().ltMailData[1]->_context, "Monthly box (Day 1)");
    ExpectSlotMatchesMemory();

    // The check on 2 March is labelled Day 1, like the mail that came with the purchase, and 3
    // March is Day 2. By 31 March the record is over, so that check sends nothing and the row is
    // no longer found.
    struct Day {
        DateTime at;
        const char* mailed; // none when the record ends
    } days[] = {{DateTime::FromParts(2027, 3, 2), "Monthly box (Day 1)"},
                {DateTime::FromParts(2027, 3, 3), "Monthly box (Day 2)"},
                {DateTime::FromParts(2027, 3, 31), nullptr}};
    for (const Day& day : days) {
        clock_->Set(day.at);
        size_t before = game().ltMailData.size();
        dm().CheckDurationPurchase(true);
        if (day.mailed) {
            ASSERT_EQ(game().ltMailData.size(), before + 1);
            EXPECT_EQ(game().ltMailData.back()->_context, day.mailed);
            // Daily portions after the purchase come as type 5, which expires in the mailbox,
            // while the type 2 mail of the purchase is kept.
            EXPECT_EQ(game().ltMailData.back()->_mailType, 5);
        } else {
            EXPECT_EQ(game().ltMailData.size(), before);
            EXPECT_EQ(dm().IsAlreadyPurchase(51), nullptr);
        }
        ExpectSlotMatchesMemory();
    }
}

TEST_F(Purchases_, AMonthLongRowEndsWithTheMonth) {
    // Bought two hours before the month ends, the row still runs at 23:59 and is gone at midnight:
    // its length follows the calendar, not a number of days.
    clock_->Set(DateTime::FromParts(2027, 1, 31, 22));
    dm().PurchaseSuccess(&Row(53));
    clock_->Set(DateTime::FromParts(2027, 1, 31, 23, 59));
    dm().CheckDurationPurchase(false);
    EXPECT_NE(dm().IsAlreadyPurchase(53), nullptr);
    clock_->Set(DateTime::FromParts(2027, 2, 1));
    dm().CheckDurationPurchase(false);
    EXPECT_EQ(dm().IsAlreadyPurchase(53), nullptr);
    ExpectSlotMatchesMemory();
}

TEST_F(Purchases_, ATimeTicketInStockPaysInsteadOfGems) {
    Place(0, true);
    Place(1, true, 0);
    game().ticket_gold[1] = 2;
    StoreEverything();
    // Income, gold and gems are read before the purchase, since the later checks are differences
    // from them.
    BigNumber income = dm().GetAverageGoldIncome();
    BigNumber gold = dm().GetGold();
    int gems = game().gem;
    dm().Purchase(Row(41), nullptr, nullptr);
    ASSERT_TRUE(popups.lastYes);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the question free.
    EXPECT_EQ(record.lines.back().rfind("yesno Use a ticket?", 0), 0u);
    popups.lastYes();
    EXPECT_EQ(game().ticket_gold[1], 1);
    EXPECT_EQ(game().gem, gems);
    // Slot 1 holds the three-hour ticket: 3 * 3600 = 10,800 seconds of average income.
    ExpectClose(dm().GetGold(), gold + income * 10800.0f);
    EXPECT_EQ(dm().IsAlreadyPurchase(41), nullptr) << "a currency purchase leaves no record";
    ExpectSlotMatchesMemory();
}

TEST_F(Purchases_, ARefusedPaymentChangesNothing) {
    game().gem = 10;
    game().playPoint = 0;
    auto hammock = Place(3, false);
    StoreEverything();
    struct Refusal {
        const char* what;
        std::function<void()> act;
        // Null where no message is checked; the unchanged state is checked for every entry.
        const char* toast;
    } refusals[] = {
        {"gems for a plain row",
         [&] {
             dm().Purchase(Row(40), nullptr, nullptr);
             // The popup is answered with yes, so what refuses is the payment and not the player.
             popups.lastYes();
         },
         "toast Not enough gems"},
        {"play points for an advertisement row", [&] { dm().Purchase(Row(42), nullptr, nullptr); },
         "toast Not enough play points"},
        {"gold for an upgrade", [&] { EXPECT_FALSE(dm().UpgradeWork(*hammock, true)); },
         "toast Not enough gold"},
        {"energy for a recipe",
         [&] {
             game().energy = BigNumber();
             EXPECT_EQ(dm().AddRecipeData(AssetManager::Instance().asset_food.list.Find(2)), 0);
         },
         nullptr},
        {"a gem price", [&] { EXPECT_FALSE(dm().ConsumeMoney(3, -11, true)); }, "toast Not enough gems"},
        {"a positive price", [&] { EXPECT_FALSE(dm().ConsumeMoney(3, 5, true)); }, nullptr},
        {"treasure tickets past 99", [&] { EXPECT_FALSE(dm().AddTicketTreasure(0, 100, false, true)); },
         nullptr},
        {"a real-money row",
         [&] {
             dm().Purchase(Row(52), nullptr, nullptr);
             screens.confirm();
         },
         nullptr},
    };
    // One of the refusals sets energy to zero itself. Energy must therefore be zero before the
    // snapshot, or that entry would differ from it without any payment having gone through.
    game().gold = BigNumber();
    game().energy = BigNumber();
    StoreEverything();
    Bytes before = Snapshot();
    // The saved slot is compared beside the memory, so a refusal that wrote to either would show.
    // Passing the fixed Start keeps the time argument from making the bytes differ.
    Bytes slotBefore = CloudData::SlotData().MakeSlotDataToByte(Start);
    for (const Refusal& refusal : refusals) {
        // Cleared for each entry, because two refusals expect the same gem message and the second
        // must not pass on the first one's toast.
        record.lines.clear();
        refusal.act();
        EXPECT_EQ(Snapshot(), before) << refusal.what;
        EXPECT_EQ(CloudData::SlotData().MakeSlotDataToByte(Start), slotBefore) << refusal.what;
        if (refusal.toast) EXPECT_TRUE(record.Has(refusal.toast)) << refusal.what;
    }
}

TEST_F(Purchases_, TheBuyLimitOfATimedRowHoldsWhileItsRecordLives) {
    // Booked without the confirmation screen, so screens.confirm is still empty and could be
    // filled only by the second attempt below.
    dm().PurchaseSuccess(&Row(51));
    size_t mails = game().ltMailData.size();
    dm().Purchase(Row(51), nullptr, nullptr);
    EXPECT_FALSE(screens.confirm) << "bought once with limit 1: no confirmation opens";
    EXPECT_EQ(game().ltMailData.size(), mails);
}

} // namespace
