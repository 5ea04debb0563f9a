// What the pass screens hand over when the store is full, the stamp shop's tabs, and where the
// town builder's quests start.
#include "economy/Production.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/Ids.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/passes/PassGrant.h"
#include "ui/passes/UI_EmoticonReward.h"
#include "ui/passes/UI_ShopAds.h"

#include "../framework/ScreenTestData.h"

#include <functional>
#include <gtest/gtest.h>

using namespace mb;

namespace {

// Every test here starts from reset game data on top of the shared screen fixture.
class PassesScreensTest : public mb::test::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        dm().ResetAllData();
    }
    static DataManager& dm() { return DataManager::Instance(); }
    static GameData& game() { return dm().mGameData; }
    // Reduces each mail to its mail type and reward type, in mailbox order, so that a whole
    // mailbox compares in one go. The reward value is left out of the comparison.
    static std::vector<std::pair<int, int>> Mails() {
        std::vector<std::pair<int, int>> mails;
        for (const auto& mail : game().ltMailData)
            mails.emplace_back(mail->_mailType, mail->_rewardType);
        return mails;
    }
};

// A reward already recorded as taken is never lost: a fish for a full pond and a treasure ticket
// past the store's top go to the mailbox, while a jam, which the mail flag would turn into mail
// even with room, is handed over at once.
TEST_F(PassesScreensTest, ARewardTheStoreRefusesGoesToTheMailbox) {
    // The fill step sets up the store before the grant, and the mails are the complete mailbox
    // expected afterwards, so an unexpected extra mail fails the case too.
    struct Case {
        const char* what;
        std::function<void()> fill;
        int rewardType, rewardValue;
        std::vector<std::pair<int, int>> mails;
    };
    static constexpr int Fish = 0, Jam = defRewardType::JAM_2,
                         Treasure = defRewardType::TICKET_TREASURE_NORMAL;
    const Case cases[] = {
        {"a full pond",
         [] { game().ltFish.assign(MAX::FISHINVEN, Fish); },
         defRewardType::FISH,
         Fish,
         {{defMailType::OverFlow, defRewardType::FISH}}},
        {"a pond with room", [] { game().ltFish.clear(); }, defRewardType::FISH, Fish, {}},
        {"a full treasure store",
         [] { game().ticket_treasure = {MAX::TICKET, 0}; },
         Treasure,
         1,
         {{defMailType::OverFlow, Treasure}}},
        {"a jam", [] {}, Jam, 1, {}},
    };
    for (const Case& c : cases) {
        // The cases share one game state, so mails from the case before must go first.
        game().ltMailData.clear();
        c.fill();
        PassGrant::Grant(c.rewardType, c.rewardValue);
        EXPECT_EQ(Mails(), c.mails) << c.what;
    }
    // Still readable after the loop because the jam case, which runs last, fills nothing and
    // leaves the treasure count where the ticket case put it.
    EXPECT_EQ(game().ticket_treasure[0], MAX::TICKET) << "the refused ticket is not added as well";
}

TEST_F(PassesScreensTest, TheStampShopSortsItsTabsAndCountsMoneyAsBought) {
    UI_Control::Instance().UIOn_ShopAds();
    GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::ShopAds);
    ASSERT_NE(screen, nullptr);
    auto* shop = screen->GetComponent<UI_ShopAds>();
    ASSERT_NE(shop, nullptr);
    for (ShopAdsKind kind : {ShopAdsKind::Event, ShopAdsKind::Pass, ShopAdsKind::Etc}) {
        shop->shopAdsKind = kind;
        // The list is built from the kind set just before, so the two steps must keep this order.
        shop->GetShopData();
        ASSERT_FALSE(shop->curList.empty());
        for (size_t i = 1; i < shop->curList.size(); ++i) {
            const auto *a = shop->curList[i - 1], *b = shop->curList[i];
            // Strictly ascending by slot, then by index within a slot: slot 1 index 9 comes before
            // slot 2 index 3. Two rows with the same slot and index would fail.
            EXPECT_TRUE(a->slotIndex < b->slotIndex || (a->slotIndex == b->slotIndex && a->index < b->index));
            EXPECT_EQ(a->category, kind);
        }
    }
    UI_ShopAds::Row gems;
    gems.rewardType = defRewardType::GEM;
    gems.rewardValue = 50;
    EXPECT_TRUE(UI_ShopAds::IsOwned(gems)) << "an amount of money is no good to own";
    // The list still holds the last kind of the loop, Etc.
    EXPECT_FALSE(UI_ShopAds::IsOwned(*shop->curList[0])) << "a new town owns none of the goods";
}

TEST_F(PassesScreensTest, TheBuilderQuestsStartAtTheFirstPlaceToBuild) {
    // Place 4 is built but lies behind the gap at 3, so the run counts only places 1 and 2.
    for (int work : {1, 2, 4})
        Production::Instance().AddWorkData(*AssetManager::Instance().asset_work.list.Find(work), 1, work, 0);
    EXPECT_EQ(UI_EmoticonReward::OwnedInARow(), 2) << "place 3 breaks the run";
    struct Case {
        int owned, start;
    };
    // The start follows the number owned up to 4. With six owned it stays at 4, and with seven it
    // returns to 0.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{4, 4}, Case{6, 4}, Case{7, 0}})
        EXPECT_EQ(UI_EmoticonReward::StartRow(c.owned), c.start) << c.owned << " owned";
}

} // namespace
