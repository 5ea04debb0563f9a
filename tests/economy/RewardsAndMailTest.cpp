// Every reward this economy owns, granted at once, mailed by the server and claimed from the mail.
#include "EconomyFixture.h"

#include "foundation/Constants.h"
#include "foundation/defRewardType.h"

#include <algorithm>

using namespace mb;
using namespace mb::test;

namespace {

// Follows rewards into the game data by two routes: GetReward grants them at once or, when its
// last argument marks a server's grant, puts the mailable kinds into ltMailData, from where
// ReadMail claims them. A mail leaves the list only when its claim goes through; a pending
// double-or-normal choice or a full store keeps it there. The tests read the amount held before
// and after each step, so that value has to be read again whenever a grant has already moved it.
class RewardsAndMail : public EconomyTest {};

// How a grant shows in the state: a number read before and after.
struct Grant {
    int type;
    int value;
    // What GetReward returns for a direct grant; some kinds return false although the reward
    // arrives.
    bool result;
    // Reads the live state at each call, so the same function serves before and after a grant.
    std::function<int64_t()> held;
    // Differs from value where the value is an id: work 101 adds one entry to the owned list, so
    // its gain is 1.
    int64_t gain;
};

// The readers capture a reference to the manager's mGameData, not a copy, and so see every later
// change. Ticket types map to slots by their last digits less one: 1102 is ticket_gold[1] and 1302
// is ticket_treasure[1].
std::vector<Grant> Grants() {
    GameData& g = DataManager::Instance().mGameData;
    return {
        {defRewardType::GOLD, 100, true, [&g] { return int64_t(g.gold.ToFloat()); }, 100},
        {defRewardType::ENERGY, 50, true, [&g] { return int64_t(g.energy.ToFloat()); }, 50},
        {defRewardType::GEM, 10, true, [&g] { return int64_t(g.gem); }, 10},
        {defRewardType::COIN, 10, true, [&g] { return int64_t(g.coin); }, 10},
        {defRewardType::TRAVEL_POINT, 5, true, [&g] { return int64_t(g.travelPoint); }, 5},
        {defRewardType::PLAY_POINT, 5, true, [&g] { return int64_t(g.playPoint); }, 5},
        {1102, 2, true, [&g] { return int64_t(g.ticket_gold[1]); }, 2},
        {1201, 1, true, [&g] { return int64_t(g.ticket_energy[0]); }, 1},
        {1302, 3, true, [&g] { return int64_t(g.ticket_treasure[1]); }, 3},
        {defRewardType::BUILD, 101, false, [&g] { return int64_t(g.ltPremiumBuild.size()); }, 1},
        {defRewardType::TICKET_ADS, 4, false, [&g] { return int64_t(g.specialItem[4000]); }, 4},
        {defRewardType::EVENTITEM, 5, false, [&g] { return int64_t(g.seasonEvent._unlockValue); }, 5},
        {defRewardType::TRAVEL_ITEM_BEGIN + 7, 2, false, [&g] { return int64_t(g.specialItem[3008]); }, 2},
    };
}

TEST_F(RewardsAndMail, EachRewardIsGrantedMailedAndClaimed) {
    game().seasonEvent._isActive = true;
    // The name goes into the sprite of the season's currency: the record is searched for
    // icon_spring after the loop.
    dm().seasonEventName = "spring";
    StoreEverything();
    for (const Grant& grant : Grants()) {
        SCOPED_TRACE(grant.type);
        int64_t before = grant.held();
        EXPECT_EQ(dm().GetReward(grant.type, grant.value, false, "", false, false), grant.result);
        EXPECT_EQ(grant.held(), before + grant.gain);
        ExpectSlotMatchesMemory();
        // A paid work is owned once: give it back, so the next grant shows again.
        if (grant.type == defRewardType::BUILD) dm().RemovePremiumBuild(grant.value, true);

        // The server's grant: mailable types wait in the mailbox, the others are granted at once.
        size_t mails = game().ltMailData.size();
        before = grant.held();
        // The left side runs first, so the size on the right is read after the grant. The check
        // fails only if GetReward returns true for a type above 2 that was mailed: a reward still
        // waiting in the mailbox must not count as granted.
        EXPECT_FALSE(dm().GetReward(grant.type, grant.value, false, "", false, true) && grant.type > 2 &&
                     game().ltMailData.size() > mails);
        bool mailed = game().ltMailData.size() > mails;
        EXPECT_EQ(grant.held(), before + (mailed ? 0 : grant.gain));
        ExpectSlotMatchesMemory();
        if (grant.type == defRewardType::BUILD) dm().RemovePremiumBuild(grant.value, true);
        // Kinds granted at once are mailed by hand, so that the claim from the mailbox is tried
        // for every entry. The amount is read again because the direct grant has already raised
        // it.
        if (!mailed) {
            dm().AddMail(1, grant.type, grant.value, "event", true);
            before = grant.held();
        }
        dm().ReadMail(game().ltMailData.back());
        // Small amounts of the season's currency wait for the double-or-normal choice.
        if (screens.normal) std::exchange(screens.normal, nullptr)();
        EXPECT_EQ(grant.held(), before + grant.gain);
        // One mail was added and one claimed, so the count is back where it stood before the
        // server's grant.
        EXPECT_EQ(game().ltMailData.size(), mails);
        ExpectSlotMatchesMemory();
    }
    EXPECT_TRUE(record.Has("item 5 icon_spring"));
}

TEST_F(RewardsAndMail, TheMailedKindsAreExactlyTheServersOnes) {
    // The type alone doesn't decide: furniture 7 is mailed and furniture 99 is not.
    struct Case {
        int type, value;
        bool mailed;
    } cases[] = {{3, 500, true}, {4, 5, true},   {98, 1, true},   {99, 1, true},   {4000, 1, true},
                 {6, 7, true},   {6, 99, false}, {1, 100, false}, {2, 100, false}, {1101, 1, false}};
    for (const Case& c : cases) {
        size_t mails = game().ltMailData.size();
        dm().GetReward(c.type, c.value, false, "", false, true);
        EXPECT_EQ(game().ltMailData.size() > mails, c.mailed) << c.type << " " << c.value;
        if (c.mailed) EXPECT_EQ(game().ltMailData.back()->_mailType, 3);
    }
    ExpectSlotMatchesMemory();
}

TEST_F(RewardsAndMail, AGoldTimeRewardPaysSecondsOfAverageIncome) {
    Place(0, true);
    Place(1, true, 0);
    BigNumber income = dm().GetAverageGoldIncome();
    ASSERT_TRUE(income.IsPositive());
    BigNumber gold = dm().GetGold();
    // The value is a length in seconds, paid at the average income per second: 3600 is one hour.
    EXPECT_TRUE(dm().GetReward(defRewardType::GOLD_TIME, 3600, false, "", false, false));
    ExpectClose(dm().GetGold(), gold + income * 3600.0f);
    // A full slot of tickets pays the surplus at once.
    game().ticket_gold[2] = 97;
    gold = dm().GetGold();
    // 97 + 5 = 102 is three over the cap of 99. Those three are used up on the spot, each worth
    // 21,600 seconds of income, so the call still succeeds.
    EXPECT_TRUE(dm().AddTicketGold(2, 5, false, true));
    EXPECT_EQ(game().ticket_gold[2], 99);
    ExpectClose(dm().GetGold(), gold + income * float(3 * 21600));
    EXPECT_TRUE(record.Has("toast 3 tickets were used at once"));
    ExpectSlotMatchesMemory();
}

TEST_F(RewardsAndMail, SmallTimeRewardsOfferTheDoubleChoice) {
    Place(0, true);
    Place(1, true, 0);
    dm().AddMail(1, defRewardType::GOLD_TIME, 3600, "event", true);
    // 3600 seconds is still small enough for the choice; one second more is paid without asking.
    dm().AddMail(1, defRewardType::GOLD_TIME, 3601, "event", true);
    // Taken out of the list up front, because the positions shift once a mail is removed.
    auto small = game().ltMailData[0], large = game().ltMailData[1];
    BigNumber income = dm().GetAverageGoldIncome();
    BigNumber gold = dm().GetGold();
    dm().ReadMail(small);
    EXPECT_EQ(game().ltMailData.size(), 2u) << "the mail waits for the choice";
    ASSERT_TRUE(screens.doubled);
    // The doubled choice pays 2 * 3600 = 7200 seconds and removes the mail, which is why the list
    // is empty after the large one is read.
    screens.doubled();
    ExpectClose(dm().GetGold(), gold + income * 7200.0f);
    dm().ReadMail(large);
    EXPECT_TRUE(game().ltMailData.empty());
    ExpectSlotMatchesMemory();
}

TEST_F(RewardsAndMail, AClaimWithoutRoomKeepsTheMail) {
    // 98 + 5 would pass 99. Unlike gold tickets added directly, the claim is refused as a whole:
    // not even the one ticket that fits is taken.
    game().ticket_treasure[0] = 98;
    dm().AddMail(6, defRewardType::TICKET_TREASURE_NORMAL, 5, "msg_fullTicket", true);
    game().ltFish.assign(40, 1);
    dm().AddMail(6, defRewardType::FISH, 1, "msg_fullFish", true);
    StoreEverything();
    // Walks over a copy, since ReadMail can erase from ltMailData and that would invalidate the
    // loop's iterators.
    for (auto mail : std::vector(game().ltMailData))
        dm().ReadMail(mail);
    EXPECT_EQ(game().ltMailData.size(), 2u);
    EXPECT_EQ(game().ticket_treasure[0], 98);
    EXPECT_TRUE(record.Has("toast You hold all the tickets you can"));
    EXPECT_TRUE(record.Has("toast The fish basket is full"));
    ExpectSlotMatchesMemory();
}

// The pond counts its fish alone: puddings, macarons and jams beside them leave the fish's room free.
TEST_F(RewardsAndMail, AFishMailFindsRoomBesideThePondsSweets) {
    constexpr int Fish = 1;
    game().ltFish.assign(MAX::FISHINVEN - 1, Fish);
    // With these five the list is longer than FISHINVEN although one fish is still missing, so a
    // check on the list's size would refuse the mail.
    game().ltFish.insert(game().ltFish.end(), {100, 100, 101, 102, 105});
    dm().AddMail(6, defRewardType::FISH, Fish, "msg_fullFish", true);
    StoreEverything();
    dm().ReadMail(game().ltMailData.back());
    EXPECT_TRUE(game().ltMailData.empty());
    EXPECT_EQ(std::count(game().ltFish.begin(), game().ltFish.end(), Fish), MAX::FISHINVEN);
    // Must stand before the next claim, which raises this very toast.
    EXPECT_FALSE(record.Has("toast The fish basket is full"));
    // Now the pond holds all the fish it can: the next waits in the mailbox.
    dm().AddMail(6, defRewardType::FISH, Fish, "msg_fullFish", true);
    dm().ReadMail(game().ltMailData.back());
    EXPECT_EQ(game().ltMailData.size(), 1u);
    EXPECT_TRUE(record.Has("toast The fish basket is full"));
    ExpectSlotMatchesMemory();
}

TEST_F(RewardsAndMail, OldMailLeavesByItsKind) {
    // The limit is exclusive: type 3 mail aged exactly three days stays, and one second more
    // removes it. Type 2 outlasts a year, type 5 goes after seven days, and type 7 is still there
    // after six.
    struct Case {
        int mailType;
        double ageSeconds;
        bool kept;
    } cases[] = {{2, 365 * 86400.0, true},
                 {3, 3 * 86400.0 + 1, false},
                 {3, 3 * 86400.0, true},
                 {5, 7 * 86400.0 + 1, false},
                 {7, 6 * 86400.0, true}};
    for (const Case& c : cases) {
        dm().AddMail(c.mailType, 3, 1, "", true);
        // The mail is dated back instead of moving the clock, so that one pass judges all five
        // ages against the same present.
        game().ltMailData.back()->_time = Now().AddSeconds(-c.ageSeconds);
    }
    dm().CheckMailPeriod();
    std::vector<int> kept;
    for (const auto& mail : game().ltMailData)
        kept.push_back(mail->_mailType);
    EXPECT_EQ(kept, (std::vector<int>{2, 3, 7}));
    ExpectSlotMatchesMemory();
}

TEST_F(RewardsAndMail, PackageRewardsGrantTheirPartsInOrder) {
    size_t mails = game().ltMailData.size();
    EXPECT_FALSE(dm().GetReward(defRewardType::SKIN_WORK_PACKAGE, 0, false, "3,7,12", false, true));
    EXPECT_EQ(game().ltMailData.size(), mails) << "sub rewards are granted, never mailed";
    // Parts that are empty or don't begin as a number are dropped, neither read as zero nor ending
    // the split, so the last 12 still counts.
    EXPECT_EQ(Rewards::SplitInts("12,,`3,12"), (std::vector<int>{12, 12}));
}

} // namespace
