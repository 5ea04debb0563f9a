/*
 * Hands lists of reward orders, each a type, an index and a count, to PrivateRewards and checks
 * the player's state afterwards. The index picks what is done, and the count is then an amount, a
 * row or an item, with a negative one taking something back in several orders. The first test is a
 * table whose rows run in one loop: reset, enter a scene, prepare, apply, check, leave. The later
 * tests cover entries that cannot be carried out, purchases, unit numbers and orders arriving in a
 * server reply. The state sits in the singletons behind dm(), game() and server(), so rows would
 * see each other's changes without the reset.
 */
#include "ServerFixture.h"

#include "economy/WorkTypes.h"

#include "foundation/AssetManager.h"
#include "foundation/defRewardType.h"
#include "net/PrivateRewards.h"

using namespace mb;
using namespace mb::test;

namespace {

using R = defRewardType;

class PrivateRewardsTest : public ServerTest {
protected:
    // The copy lets a test pass a braced list and keeps a table row as written, whatever the call
    // does with its list.
    static void Apply(std::vector<PrivateReward> rewards) { PrivateRewards::Receive_Private_Reward(rewards); }
    // The mails, as "type:value" in order.
    static std::vector<std::string> Mails() {
        std::vector<std::string> mails;
        // Text, mail type and _bigNumber are left out here; the gold and energy cases check those
        // on the mail itself.
        for (const auto& mail : game().ltMailData)
            mails.push_back(std::to_string(mail->_rewardType) + ":" + std::to_string(mail->_rewardValue));
        return mails;
    }
    // A gem mail of 7 after the entry under test shows that the entries after it still ran.
    static constexpr PrivateReward Marker{1, R::GEM, 7};
    // A running season with currency collected and two rewards claimed.
    static void GiveSeason() {
        // The values differ from what a full reset leaves, so a check can tell a cleared field
        // from a kept one.
        EventData& season = game().seasonEvent;
        season._index = 2;
        season._isActive = true;
        season._unlockValue = 9;
        season._rewardComplete_normal = {1, 2};
        season._rewardComplete_pass = {1};
    }
    // The fixture shop's row bought with real money.
    static constexpr int CashRow = 52;
    // The achievement index on which the order R::ACHIEVEMENT_5 acts.
    static constexpr int AchievementTreasure = 5;
};

using MailList = std::vector<std::string>;

} // namespace

TEST_F(PrivateRewardsTest, EachCodeDoesWhatItsTableSays) {
    struct Case {
        const char* what;
        // An empty name enters no scene, so from the second row on such a row runs in "block",
        // where the loop goes after each one.
        const char* scene;
        std::vector<PrivateReward> rewards;
        // May be left as {}, which makes an empty function that the loop skips. The check after it
        // is called without a test, so each row needs one.
        std::function<void()> given;
        std::function<void()> then;
    };
    const Case cases[] = {
        {"a grant with an icon is mailed",
         "",
         {{1, R::GEM, 50}},
         {},
         [] { EXPECT_EQ(Mails(), MailList{"3:50"}); }},
        {"gems are taken back, never below 0",
         "",
         {{1, R::GEM, -50}},
         [] { game().gem = 30; },
         [] {
             // 30 - 50 stops at 0, and the order must not turn into a mail of -50.
             EXPECT_EQ(game().gem, 0);
             EXPECT_TRUE(Mails().empty());
         }},
        {"coins are taken back",
         "",
         {{1, R::COIN, -5}},
         [] { game().coin = 8; },
         [] { EXPECT_EQ(game().coin, 3); }},
        {"travel and play points are taken back",
         "",
         {{1, R::TRAVEL_POINT, -5}, {1, R::PLAY_POINT, -50}},
         [] {
             // Travel points go from 9 to 4; play points, 20 - 50, stop at 0.
             game().travelPoint = 9;
             game().playPoint = 20;
         },
         [] {
             EXPECT_EQ(game().travelPoint, 4);
             EXPECT_EQ(game().playPoint, 0);
         }},
        {"a tower prop of index 0",
         "",
         {{1, R::TOWER_PROP, 0}},
         {},
         [] {
             // The count names the prop here, so 0 is a prop like another and not an amount of
             // nothing. The size is asserted first because the next line reads element 0.
             ASSERT_EQ(game().ltPropData.size(), 1u);
             EXPECT_EQ(game().ltPropData[0]->assetIndex, 0);
         }},
        {"gold by mail",
         "",
         {{2, R::GOLDTOOL, 6}},
         {},
         [] {
             // A type 2 order turns GOLDTOOL into a mail of GOLD. Its count, 6, becomes the second
             // argument of the BigNumber.
             ASSERT_EQ(game().ltMailData.size(), 1u);
             EXPECT_EQ(game().ltMailData[0]->_rewardType, R::GOLD);
             EXPECT_EQ(game().ltMailData[0]->_bigNumber, BigNumber(1.0f, 6));
             EXPECT_EQ(game().ltMailData[0]->_context, "Gold Recover");
         }},
        {"energy by mail",
         "",
         {{2, R::ENERGYTOOL, 3}},
         {},
         [] {
             ASSERT_EQ(game().ltMailData.size(), 1u);
             // The same path as for gold: ENERGYTOOL becomes ENERGY, and the count of 3 goes into
             // the BigNumber.
             EXPECT_EQ(game().ltMailData[0]->_mailType, 2);
             EXPECT_EQ(game().ltMailData[0]->_rewardType, R::ENERGY);
             EXPECT_EQ(game().ltMailData[0]->_bigNumber, BigNumber(1.0f, 3));
             EXPECT_EQ(game().ltMailData[0]->_context, "RecipePoint Recover");
         }},
        {"equipment capped at a level, then one piece reset",
         "",
         {{1, R::EQUIPLEVEL2, 0}, {1, R::EQUIP, -101}, {1, R::EQUIP, -999}},
         [] {
             // Both pieces start at level 5. EQUIPLEVEL2 brings both down to 2, -101 then resets
             // piece 101 to level 0, and -999 matches no piece and changes nothing.
             for (int index : {101, 102}) {
                 auto equip = std::make_shared<EquipData>();
                 equip->_assetIndex = index;
                 equip->_level = 5;
                 game().ltEquipData.push_back(equip);
             }
         },
         [] {
             EXPECT_EQ(game().ltEquipData[0]->_level, 0);
             EXPECT_EQ(game().ltEquipData[0]->_exp, 0);
             EXPECT_EQ(game().ltEquipData[1]->_level, 2);
         }},
        {"change tickets used until none are left",
         "",
         {{1, R::TICKET_CHANGE_NORMAL, -5}},
         [] { dm().AddChangeTicket(ChangeTickets::Normal, 2); },
         [] { EXPECT_EQ(dm().GetChangeTicketNormalCount(), 0); }},
        {"gold, energy and gems set outright",
         "",
         {{1, R::RESETGOLD, 0}, {1, R::RESETENERGY, 0}, {1, R::CLEARGEM, 0}},
         [] {
             // Each starting value differs from the one expected afterwards, so an order that did
             // nothing would fail.
             game().gold = BigNumber(5.0f, 9);
             game().energy = BigNumber(7.0f, 12);
             game().gem = 900;
         },
         [] {
             // A reset of gold or energy with count 0 leaves BigNumber(1.0f, 2), not zero; the
             // gems do go to 0.
             EXPECT_EQ(game().gold, BigNumber(1.0f, 2));
             EXPECT_EQ(game().energy, BigNumber(1.0f, 2));
             EXPECT_EQ(game().gem, 0);
         }},
        {"a fish of that index, to the pond",
         "",
         {{1, R::FISH, 2}},
         {},
         [] { EXPECT_EQ(game().ltFish, std::vector<int>{2}); }},
        {"a shop row's purchase completed",
         "",
         {{1, R::PURCHASEITEM, CashRow}},
         {},
         [] {
             // IsAlreadyPurchase() gives the record or nothing, so it is asserted before _count is
             // read.
             ASSERT_TRUE(dm().IsAlreadyPurchase(CashRow));
             EXPECT_EQ(dm().IsAlreadyPurchase(CashRow)->_count, 1);
         }},
        {"the treasure-box achievement set to its first level",
         "",
         {{1, R::ACHIEVEMENT_5, 0}},
         [] { dm().CheckAndAddAchieveData(AchievementTreasure); },
         [] { EXPECT_EQ(dm().GetAchieveData(AchievementTreasure)[0], 1); }},
        {"ads experience for a town with the sloth",
         "",
         {{1, R::ADSEXP, 5}},
         [] { dm().AddWorkData(*AssetManager::Instance().asset_work.list.Find(WorkIndex::Sloth), 1, 0, 0); },
         [] { EXPECT_EQ(game().adsExp, 5); }},
        {"a special guest sent away, on or off",
         "",
         {{1, R::SPECIALGUEST, -3}},
         [] { game().ltGuest = {3, 5, -3}; },
         [] { EXPECT_EQ(game().ltGuest, std::vector<int>{5}); }},
        {"treats taken from the pond without mail",
         "",
         {{1, R::PUDDING, -2},
          {1, R::MACARON, -1},
          {1, R::JAM_2, -1},
          {1, R::JAM_3, -1},
          {1, R::JAM_4, -1},
          {1, R::JAM_5, -5}},
         [] {
             // Three of each of six treats make 18 entries. Taking 2, 1, 1, 1, 1 and 5 leaves 1,
             // 2, 2, 2, 2 and 0, nine in all.
             for (int treat : {R::PUDDING, R::MACARON, R::JAM_2, R::JAM_3, R::JAM_4, R::JAM_5})
                 dm().AddOtherFishItem(treat, 3, false);
         },
         [] {
             // Pudding 100, macaron 101, jams 102 to 105; the last jam cannot go below none.
             EXPECT_EQ(game().ltFish, (std::vector<int>{100, 101, 101, 102, 102, 103, 103, 104, 104}));
             EXPECT_TRUE(Mails().empty());
         }},
        {"one tower prop taken from the stock",
         "",
         {{1, R::TOWER_PROP, -1}},
         [] { dm().AddPropData(1, 2, true); },
         [] {
             // The order names prop 1 by its negative count and takes one piece: 2 - 1 leaves 1,
             // so the entry stays in the list.
             ASSERT_EQ(game().ltPropData.size(), 1u);
             EXPECT_EQ(game().ltPropData[0]->haveCount, 1);
         }},
        {"the mailbox emptied",
         "",
         {{1, R::CLEARMAIL, 0}},
         [] { dm().AddMail(1, R::GEM, 5, "", true); },
         [] { EXPECT_TRUE(Mails().empty()); }},
        {"an abuse block",
         "",
         {{1, R::ABUSE_BLOCK, 0}},
         [] { dm().AddMail(1, R::GEM, 5, "", true); },
         [] {
             EXPECT_TRUE(Mails().empty());
             EXPECT_EQ(game().gem, 3000);
         }},
        {"the season's unlock value, never below 0",
         "",
         {{1, R::EVENTITEM, 5}, {1, R::EVENTITEM, -10}},
         {},
         [] { EXPECT_EQ(game().seasonEvent._unlockValue, 0); }},
        {"ad tickets both ways",
         "",
         {{1, R::TICKET_ADS, 3}, {1, R::TICKET_ADS, -1}},
         {},
         [] { EXPECT_EQ(dm().GetSpecialItem(R::TICKET_ADS), 2); }},
        {"a paid work owned by its row's type",
         "",
         {{1, R::BUILD, 201}, {1, R::BUILD, 0}},
         {},
         [] { EXPECT_EQ(game().ltPremiumBuild, std::vector<int>{201}); }},
        {"change tickets by mail with no text",
         "",
         {{4, R::TICKET_CHANGE_NORMAL, 2}, {4, 1503, 1}},
         {},
         [] {
             // The bare index 1503 comes through as the mail's type and the count as its value.
             EXPECT_EQ(Mails(), (MailList{"1401:2", "1503:1"}));
             EXPECT_EQ(game().ltMailData[0]->_context, "");
         }},
        {"skins taken back",
         "",
         {{1, R::SKIN_WORK, -3}},
         [] { game().ownWorkSkins = {2, 3}; },
         [] { EXPECT_EQ(game().ownWorkSkins, std::vector<int>{2}); }},
        {"beginner rewards of a season, then the next main event",
         "main",
         {{1, R::EVENT7_NORMAL, 4}},
         [] { game().mainEvent._index = 2; },
         [] { EXPECT_EQ(Mails(), (MailList{"3:20", "4:21"})); }},
        {"both paid rewards of each row",
         "cattower",
         {{1, R::EVENT7_PREMIUM, 4}},
         {},
         [] { EXPECT_EQ(Mails(), (MailList{"3:30", "4:40", "3:31", "4:41"})); }},
        {"the daily season's three rewards",
         "main",
         {{1, R::EVENT7_SEASON, 3}},
         {},
         [] { EXPECT_EQ(Mails(), (MailList{"4:11", "3:12", "4:13"})); }},
        {"a season's free rewards but gems",
         "main",
         {{1, R::EVENT_SEASON, 2}},
         {},
         [] { EXPECT_EQ(Mails(), (MailList{"4:7", "4:9"})); }},
        {"one row of the running season",
         "main",
         {{1, R::EVENT_SEASON_TARGET, 3}},
         [] { game().seasonEvent._index = 2; },
         [] { EXPECT_EQ(Mails(), MailList{"4:9"}); }},
        {"the season's currency reset, its claimed rewards kept",
         "main",
         {{1, R::EVENT_SEASON_GOODS_INIT, 0}},
         [] { GiveSeason(); },
         [] {
             // GiveSeason() set 9. The claimed rewards and the index are checked too, since a
             // reset of the whole season would also bring this to 0.
             EXPECT_EQ(game().seasonEvent._unlockValue, 0);
             EXPECT_EQ(game().seasonEvent._rewardComplete_normal, (std::vector<int>{1, 2}));
             EXPECT_EQ(game().seasonEvent._index, 2);
         }},
        {"the season's claimed rewards cleared, its currency kept",
         "main",
         {{1, R::EVENT_SEASON_REWARD_INIT, 0}},
         [] { GiveSeason(); },
         [] {
             // The opposite of the row before: both claimed lists go, and the currency of 9 stays.
             EXPECT_TRUE(game().seasonEvent._rewardComplete_normal.empty());
             EXPECT_TRUE(game().seasonEvent._rewardComplete_pass.empty());
             EXPECT_EQ(game().seasonEvent._unlockValue, 9);
         }},
        {"the whole season event reset",
         "cattower",
         {{1, R::EVENT_SEASON_ALL_INIT, 0}},
         [] { GiveSeason(); },
         [] {
             // Run in "cattower" where the two rows before ran in "main", which shows that a
             // season order is not tied to one scene.
             EXPECT_EQ(game().seasonEvent._index, 0);
             EXPECT_FALSE(game().seasonEvent._isActive);
             EXPECT_EQ(game().seasonEvent._unlockValue, 0);
             EXPECT_TRUE(game().seasonEvent._rewardComplete_normal.empty());
             EXPECT_TRUE(Mails().empty());
         }},
        {"the monthly pass rows of a month",
         "main",
         {{1, R::MONTHLY_PASS_NORMAL_ALL, 1}},
         {},
         [] { EXPECT_EQ(Mails(), (MailList{"3:5", "4:6"})); }},
        {"one premium row of the running month",
         "main",
         {{1, R::MONTHLY_PASS_PREMIUM_TARGET, 1}},
         [] { game().montlyEvent._index = 1; },
         [] { EXPECT_EQ(Mails(), MailList{"4:60"}); }},
        {"play scene codes do nothing elsewhere",
         "",
         {{1, R::EVENT7_NORMAL, 4},
          {1, R::EVENT_SEASON, 2},
          {1, R::MONTHLY_PASS_NORMAL_ALL, 1},
          {1, R::UTYPE, 0},
          {1, R::EVENT_SEASON_ALL_INIT, 0},
          {1, R::EVENT_SEASON_GOODS_INIT, 0}},
         [] { GiveSeason(); },
         [] {
             // The season given beforehand makes the two INIT orders visible: had either run, the
             // index of 2 or the currency of 9 would be gone.
             EXPECT_TRUE(Mails().empty());
             EXPECT_EQ(server().uType, 0);
             EXPECT_EQ(game().seasonEvent._index, 2);
             EXPECT_EQ(game().seasonEvent._unlockValue, 9);
         }},
        {"the tester code in the tower",
         "cattower",
         {{1, R::UTYPE, 0}},
         {},
         [] { EXPECT_EQ(server().uType, R::UTYPE); }},
    };
    // Lives through the whole loop, so popups raised by any row end up here.
    HeardPopups popups;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dm().ResetAllData();
        // uType belongs to the server client and not to the player's data, so it is put back
        // separately; the tester row would otherwise leave its value for the next run.
        server().uType = 0;
        if (*c.scene) Enter(c.scene);
        // Comes after Enter(), so the frame run there cannot change what the row prepares, and
        // before the orders that need it.
        if (c.given) c.given();
        Apply(c.rewards);
        c.then();
        // Leaves the row's scene, so that a later row with no scene of its own does not run in
        // "main" or "cattower". The row that expects play scene codes to do nothing depends on
        // this.
        SceneManager::LoadScene("block");
        Engine::Frame(1.0 / 30.0, false);
    }
}

TEST_F(PrivateRewardsTest, ABadEntryIsSkippedAndTheRestStillRun) {
    const std::vector<PrivateReward> bad[] = {
        {{1, R::BUILD, 9999}},                           // no such work row
        {{9999, R::EVENT_WORK_LEVEL, 3}},                // the forest is not shown
        {{1, R::MONTHLY_PASS_NORMAL_ALL, 9}},            // no such month
        {{1, R::REFRESHDAY, 100000}},                    // the forest is not shown
        {{1, R::UNITSREFRESH, -1}},                      // the forest is not shown
        {{1, R::BUILD, -107}},                           // the forest is not shown
        {{1, R::EVENT_CHAPTERMISSION_UNLOCKCHAPTER, 4}}, // no chapter list
    };
    Enter("cattower");
    for (const auto& entries : bad) {
        SCOPED_TRACE(entries[0].index);
        // All lists act on the same player, so an earlier marker left in the mailbox would make
        // the next check see two.
        game().ltMailData.clear();
        game().seasonEvent._type = 11;
        std::vector<PrivateReward> rewards = entries;
        rewards.push_back(Marker);
        Apply(rewards);
        // The exact match also shows that the bad entry sent no mail of its own.
        EXPECT_EQ(Mails(), MailList{"3:7"});
    }
    // A count beyond the rows grants the rows there are, and goes on.
    Enter("main");
    game().ltMailData.clear();
    // These indices select the season and the month whose rows are granted. Both orders ask for
    // 10, yet only six mails come before the marker's 3:7.
    game().seasonEvent._index = 2;
    game().montlyEvent._index = 1;
    Apply({{1, R::EVENT_SEASON_PARTIAL, 10}, {1, R::MONTHLY_PASS_PREMIUM_PARTIAL, 10}, Marker});
    EXPECT_EQ(Mails(), (MailList{"4:7", "3:20", "4:8", "4:9", "3:50", "4:60", "3:7"}));
    // A chapter list takes its first entry, while the season runs for a player of three cats.
    game().seasonEvent._rewardComplete_normal = {0, 0};
    Apply({{1, R::EVENT_CHAPTERMISSION_UNLOCKCHAPTER, 4}});
    EXPECT_EQ(game().seasonEvent._rewardComplete_normal, (std::vector<int>{0, 0})) << "no season runs";
    // The order needs both the active flag and at least MinimumCats units. The call above had
    // neither, so the same order left the list at 0, 0.
    game().seasonEvent._isActive = true;
    for (int cat = 0; cat < SeasonEvents::MinimumCats; ++cat)
        game().ltUnitData.push_back(std::make_shared<UnitData>());
    Apply({{1, R::EVENT_CHAPTERMISSION_UNLOCKCHAPTER, 4}});
    // The count, 4, is written over the first entry; the second stays 0 and the list does not
    // grow.
    EXPECT_EQ(game().seasonEvent._rewardComplete_normal, (std::vector<int>{4, 0}));
}

TEST_F(PrivateRewardsTest, TakingBackAPurchaseTakesOnlyAmounts) {
    auto record = std::make_shared<PurchaseData>();
    record->_assetIndex = 61;
    // With a count of 1, taking back one purchase uses up the record, so the whole entry must go.
    record->_count = 1;
    game().ltPurchase.push_back(record);
    game().gem = 150;
    // The sign asks for the purchase to be taken back and 61 names the shop row. The gems fall
    // from 150 to 50, so this row is worth 100.
    Apply({{1, R::PURCHASEITEM, -61}});
    EXPECT_TRUE(game().ltPurchase.empty());
    EXPECT_EQ(game().gem, 50);
    // An amount can be taken back by turning its sign, but an id cannot: a negative id in the lamp
    // list would be an entry for no lamp.
    EXPECT_TRUE(game().ltLampList.empty() ||
                std::ranges::none_of(game().ltLampList, [](int id) { return id < 0; }));
    // With no purchase on record, nothing is taken.
    Apply({{1, R::PURCHASEITEM, -61}});
    // The first call removed the record. Without that condition the repeated order would take
    // another 100 from the 50 left.
    EXPECT_EQ(game().gem, 50);
}

TEST_F(PrivateRewardsTest, CatsWhoseNumberIsTakenGetTheFirstFreeOne) {
    std::vector<std::shared_ptr<UnitData>> units;
    for (int index : {0, 1, 1, 7}) {
        units.push_back(std::make_shared<UnitData>());
        units.back()->_index = index;
    }
    // The 0 and the first 1 keep their numbers, the second 1 becomes 2 and the 7 becomes 3. The
    // outcome is a run from 0 without gaps, in the order of the list.
    PrivateRewards::RenumberUnits(units, 8);
    std::vector<int> numbers;
    for (const auto& unit : units)
        numbers.push_back(unit->_index);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(PrivateRewardsTest, OrdersArriveOverHttpBeforeTheBlockCheck) {
    Enter("main");
    game().gem = 10;
    // The reply must be in place before CheckNotice() sends its request. Type, index and count
    // travel as JSON strings, and the minus sign has to survive the conversion.
    server_.SetFields("access_reward", R"("private_reward":[{"type":"1","index":"3","count":"-4"},)"
                                       R"({"type":"1","index":"1","count":"9999"},)"
                                       R"({"type":"1","index":"12","count":"9999"},)"
                                       R"({"type":"2","index":"10001","count":"3"}])");
    server().CheckNotice();
    Settle();
    // The first order takes 4 of the 10 gems.
    EXPECT_EQ(game().gem, 6);
    EXPECT_EQ(server_.Count("user_info"), 1) << "the block check still runs";
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(game().ltMailData.empty());
    // The last order's mail must be the last one, which shows that the two orders with a count of
    // 9999 did not stop the run. Whether those sent mail is left open.
    EXPECT_EQ(game().ltMailData.back()->_context, "Gold Recover");
}
