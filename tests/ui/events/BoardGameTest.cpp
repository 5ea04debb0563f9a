// What the season's board games share: the paid roll's pause counted in 64 bits, a roll's prizes
// granted with the event currency added up, and a fish prize kept when the basket is full.
#include "engine/core/Clock.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "support/FreshTownTest.h"
#include "ui/events/UI_DiceBoard.h"
#include "ui/events/UI_EventBoard.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

using Prize = UI_EventBoard::Prize;
using Rule = UI_EventBoard::CurrencyPrizes;
constexpr int Currency = defRewardType::EVENTITEM;

class BoardGameTest : public FreshTownTest {
protected:
    void SetUp() override {
        FreshTownTest::SetUp();
        Clock::Install(std::make_unique<VirtualClock>(DateTime::FromParts(2027, 2, 10, 18, 30)));
        game().seasonEvent._isActive = true;
    }
    static GameData& game() { return DataManager::Instance().mGameData; }
};

TEST_F(BoardGameTest, ThePausesEndIsCountedInWholeSecondsAlsoFromTheMinimumDate) {
    const DateTime now = UnbiasedTime::Instance().Now();
    EXPECT_EQ(UI_EventBoard::SecondsUntil(now + TimeSpan::FromSeconds(60.9)), 60);
    EXPECT_EQ(UI_EventBoard::SecondsUntil(now - TimeSpan::FromSeconds(0.5)), 0);
    EXPECT_EQ(UI_EventBoard::SecondsUntil(now - TimeSpan::FromSeconds(2)), -2);
    // Before any paid roll the pause ends a minute after the minimum date: long past, however far.
    const int64_t first = UI_EventBoard::SecondsUntil(DateTime{}.AddSeconds(60));
    EXPECT_LT(first, int64_t(INT32_MIN));
}

TEST_F(BoardGameTest, CurrencyPrizesAreAddedUpIntoOneGrantQueuedLastUnlessGrantedApart) {
    const Prize gems{defRewardType::GEM, 5, false};
    const Prize cellCurrency{Currency, 30, true};
    const Prize roundCurrency{Currency, 50, false};
    struct Case {
        const char* what;
        std::deque<Prize> queue;
        Rule rule;
        std::deque<Prize> after;
        int currency;
    } cases[] = {
        {"no currency", {gems, gems}, Rule::CellsOnly, {gems, gems}, 0},
        {"a cell and a round reward",
         {cellCurrency, gems},
         Rule::CellsOnly,
         {gems, {Currency, 30, true}},
         30},
        {"a round's currency stays apart",
         {cellCurrency, roundCurrency},
         Rule::CellsOnly,
         {roundCurrency, {Currency, 30, true}},
         80},
        {"every currency prize counts",
         {cellCurrency, gems, roundCurrency},
         Rule::All,
         {gems, {Currency, 80, true}},
         80},
        // The dice board: the square's reward, then the lap's, each granted by itself.
        {"a landing on the dice board",
         {cellCurrency, gems, roundCurrency},
         UI_DiceBoard::LandingPrizes,
         {cellCurrency, gems, roundCurrency},
         80},
        {"a dice lap paying gems after a square's currency",
         {cellCurrency, gems},
         UI_DiceBoard::LandingPrizes,
         {cellCurrency, gems},
         30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game().seasonEvent._unlockValue = 0;
        const int gemsBefore = game().gem;
        EXPECT_EQ(UI_EventBoard::GrantPrizes(c.queue, c.rule), c.after);
        EXPECT_EQ(game().seasonEvent._unlockValue, c.currency);
        const int gemPrizes = int(std::count(c.queue.begin(), c.queue.end(), gems));
        EXPECT_EQ(game().gem, gemsBefore + 5 * gemPrizes);
    }
}

TEST_F(BoardGameTest, AFishPrizeWithAFullBasketWaitsInTheMailbox) {
    game().ltFish.assign(40, 1);
    const size_t mails = game().ltMailData.size();
    UI_EventBoard::GrantPrize(defRewardType::FISH, 3);
    EXPECT_EQ(game().ltMailData.size(), mails + 1);
    // Other rewards are granted at once, never mailed.
    UI_EventBoard::GrantPrize(defRewardType::GEM, 2);
    EXPECT_EQ(game().ltMailData.size(), mails + 1);
}

} // namespace
