/*
 * Puts one gold mail into an emptied mailbox, opens the mail screen and claims the mail through
 * its row's button. The same row and the notice for an empty mailbox are read before and after the
 * tap, so the screen must refresh itself without being reopened.
 */
#include "economy/Currencies.h"
#include "economy/Mailbox.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/rewards/UI_Mail.h"

#include "../framework/ScreenTestData.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

class MailTest : public mb::test::GameScreensTest {};

} // namespace

TEST_F(MailTest, AGoldMailShowsItsAmountAndOneTapClaimsItAll) {
    auto& mails = DataManager::Instance().mGameData.ltMailData;
    mails.clear();
    BigNumber before = Currencies::Instance().GetGold();
    constexpr int EventMail = 1, GoldReward = 1;
    Mailbox::Instance().AddMail(EventMail, GoldReward, BigNumber(2.5f, 6), "event_expand");
    UI_Control::Instance().UIOn_Mail();
    GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::Mail);
    ASSERT_NE(screen, nullptr);
    GameObject* none = screen->Find("window/msg_noMail");
    EXPECT_FALSE(none->activeSelf());
    GameObject* row = screen->Find("window/listFrame/list/grid/item0");
    ASSERT_TRUE(row && row->activeSelf());
    // The amount 2.5 with exponent 6 is 2500 thousands, which the label writes as 2500a.
    EXPECT_EQ(row->Find("reward/amount")->GetComponent<Label>()->text, "2500a");
    EXPECT_FALSE(row->Find("txt_expiry")->GetComponent<Label>()->text.empty());
    Button* claim = row->Find("bt_get")->GetComponent<Button>();
    // The click event carries no argument, so the pressed button is made current before the call
    // and cleared after it.
    Button::SetCurrent(claim);
    claim->onClick.Invoke();
    Button::ClearCurrent();
    EXPECT_TRUE(mails.empty());
    // At least the mailed amount must arrive; other gold coming in meanwhile would not fail this.
    EXPECT_TRUE(Currencies::Instance().GetGold() >= before + BigNumber(2.5f, 6));
    EXPECT_TRUE(none->activeSelf());
    EXPECT_FALSE(row->activeSelf());
}
