/*
 * Checks the book, collection, ticket hut, guest and forest size screens by driving them as a
 * player would. A test writes its starting state straight into the shared game data or the season
 * event, opens a screen through UI_Control, presses buttons found by their path in the object
 * tree, then reads labels, sprites, active flags and game data back. State has to be in place
 * before the screen opens or is shown again, because the tests count on a screen filling itself at
 * those moments. The managers are singletons, so the fixture resets the game data ahead of the
 * test body.
 */
#include "collections/GuestsAndItems.h"
#include "collections/SeasonEvents.h"
#include "economy/Production.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "stage/FieldMap.h"
#include "state/DataManager.h"
#include "state/records/PurchaseData.h"
#include "ui/book/UI_ChangeForestSize.h"
#include "ui/book/UI_PointManage.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/passes/UI_TicketAds.h"

#include "../framework/ScreenTestData.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

// Holds the shortcuts the tests share: opening a screen, pressing a button, reading a label or
// sprite by path, and adding owned pieces or cats.
class BookScreensTest : public mb::test::GameScreensTest {
protected:
    // The base setup runs first, then the data reset, so a test body starts from reset records and
    // not from what the base or an earlier test wrote.
    void SetUp() override {
        GameScreensTest::SetUp();
        DataManager::Instance().ResetAllData();
    }
    // Returns a reference to the live data, so a write through it changes what the screens read;
    // nothing has to be stored back.
    GameData& game() { return DataManager::Instance().mGameData; }
    // The id and the opener must name the same screen: the opener is called through a member
    // pointer, and the object is then looked up by id alone. Callers check the result for null
    // before using it.
    GameObject* Open(eGUISetID id, void (UI_Control::*opener)()) {
        (UI_Control::Instance().*opener)();
        return UI_Control::Instance().GetScriptObj(id);
    }
    // The asserts leave only this helper, not the test that called it, so after a failed press the
    // test still runs on with its later checks.
    static void Press(GameObject* object) {
        ASSERT_NE(object, nullptr);
        Button* button = object->GetComponent<Button>();
        ASSERT_NE(button, nullptr);
        button->Click();
    }
    // A wrong path gives a text naming that path, so a comparison fails with a readable message
    // instead of a null dereference. The object found must carry a Label, since that is not
    // checked.
    static std::string TextOf(GameObject* screen, const char* path) {
        GameObject* at = screen->Find(path);
        return at ? at->GetComponent<Label>()->text : "<missing " + std::string(path) + ">";
    }
    static std::string SpriteOf(GameObject* screen, const char* path) {
        GameObject* at = screen->Find(path);
        return at ? at->GetComponent<Sprite>()->sprite : "<missing " + std::string(path) + ">";
    }
    // Appends a record without looking for an earlier one of the same piece, so a test should add
    // a piece once.
    void OwnEquip(int index, int level) {
        auto piece = std::make_shared<EquipData>();
        piece->_assetIndex = index;
        piece->_level = level;
        game().ltEquipData.push_back(piece);
    }
    // The index is the list's size before the push, so it equals the cat's position: the first cat
    // gets 0, the next 1.
    void OwnCat(int type) {
        auto cat = std::make_shared<UnitData>();
        cat->_index = int(game().ltUnitData.size());
        cat->_type = type;
        game().ltUnitData.push_back(cat);
    }
};

// The first equipment entry lists pieces 106, 101, 102 and 104 and gives 50 gems.
TEST_F(BookScreensTest, AFullEquipmentEntryIsClaimedOnceAndThenShowsItsCheck) {
    for (int piece : {106, 101, 102, 104})
        OwnEquip(piece, 1);
    GameObject* book = Open(eGUISetID::PictureBook, &UI_Control::UIOn_PictureBook);
    ASSERT_NE(book, nullptr);
    Press(book->Find("window/tabs/tab1"));
    GameObject* row = book->Find("window/listSet/list/grid/item0");
    ASSERT_TRUE(row && row->activeInHierarchy());
    EXPECT_EQ(SpriteOf(row, "bt_reward"), "button_blue");
    EXPECT_EQ(row->Find("bt_reward/txt")->GetComponent<Label>()->outlineColor, ViewColors::ActiveFontEffect);
    GameObject* icon = row->Find("strip/grid/icon0");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Find("mark")->activeSelf());
    EXPECT_FALSE(icon->Find("picture")->GetComponent<Sprite>()->IsGrayScale());

    // The gems are noted before the claim, so the check measures the gain of 50 and does not
    // depend on the starting amount.
    const int gems = game().gem;
    Press(row->Find("bt_reward"));
    EXPECT_EQ(game().gem, gems + 50);
    EXPECT_TRUE(row->Find("check")->activeSelf());
    EXPECT_FALSE(row->Find("bt_reward")->activeSelf());
    // A second claim of the same entry, however it comes, gives nothing.
    Button* claim = row->Find("bt_reward")->GetComponent<Button>();
    // The reward button is hidden by now, so its handler is invoked directly instead of through
    // Press. The button is registered as the current one around the call and cleared afterwards,
    // so the registration does not outlast it.
    Button::SetCurrent(claim);
    claim->onClick.Invoke();
    Button::ClearCurrent();
    EXPECT_EQ(game().gem, gems + 50);
}

TEST_F(BookScreensTest, AnUnownedCatIsAGreyShapeAndAnOwnedOneLightsItsEntry) {
    OwnCat(23);
    GameObject* book = Open(eGUISetID::PictureBook, &UI_Control::UIOn_PictureBook);
    ASSERT_NE(book, nullptr);
    // The six tabs share the bar evenly, 139 units apart.
    const float expected[] = {-347, -208, -69, 70, 209, 348};
    // Tab i stands at -347 + 139 * i; tab 3, for example, at -347 + 417 = 70.
    for (int i = 0; i < 6; ++i) {
        GameObject* tab = book->Find(("window/tabs/tab" + std::to_string(i)).c_str());
        ASSERT_NE(tab, nullptr);
        EXPECT_FLOAT_EQ(tab->localPosition().x, expected[i]) << "tab " << i;
    }
    GameObject* first = book->Find("window/listSingle/list/grid/item0");
    GameObject* second = book->Find("window/listSingle/list/grid/item1");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(TextOf(first, "title/txt"), Localization::Get("catType23"));
    EXPECT_EQ(SpriteOf(first, "bt_cat/frame"), "button_blue");
    EXPECT_TRUE(first->Find("bt_cat/mark")->activeSelf());
    EXPECT_EQ(SpriteOf(second, "bt_cat/frame"), "button_gray");
    EXPECT_TRUE(second->Find("bt_cat/picture")->GetComponent<Sprite>()->IsGrayScale());
    // Owning one cat of a three-cat entry does not make it claimable.
    EXPECT_EQ(SpriteOf(first, "bt_reward"), "button_gray");
}

// Set 0 is cat types 25, 2 and 41.
TEST_F(BookScreensTest, ACollectionRowStandsItsIconsFromTheRightAndMarksWhatIsCollected) {
    OwnCat(2);
    GameObject* screen = Open(eGUISetID::Collection, &UI_Control::UIOn_Collection);
    ASSERT_NE(screen, nullptr);
    GameObject* row = screen->Find("window/listFrame/list/grid/item0");
    ASSERT_TRUE(row && row->activeInHierarchy());
    // Icon i stands at (i - 2) * 104, so the last of the three is at 0 and the first at -208.
    const float xs[] = {-208, -104, 0};
    for (int i = 0; i < 3; ++i) {
        GameObject* icon = row->Find(("icons/icon" + std::to_string(i)).c_str());
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->localPosition().x, xs[i]);
        // The one owned cat is type 2, second in the set, so only icon 1 is checked and green.
        EXPECT_EQ(icon->Find("check")->activeSelf(), i == 1) << "icon " << i;
        EXPECT_EQ(SpriteOf(icon, "frame"), i == 1 ? "button_green" : "button_gray");
    }
    EXPECT_TRUE(row->Find("icons/icon1/new")->activeSelf());
    EXPECT_EQ(TextOf(row, "title/txt"), Localization::Get("collection0"));
    EXPECT_FALSE(TextOf(row, "ability/txt").empty());
    // The new badge is read while the screen is open; once it has closed, no collection may still
    // be listed as new.
    UI_Control::Instance().CloseUI(eGUISetID::Collection);
    EXPECT_TRUE(DataManager::Instance().newCollection.empty());
}

TEST_F(BookScreensTest, ABoughtLevelMailsWhatItAddsAndTheLastLevelHidesThePanel) {
    const Entity_Work::Param* sloth = AssetManager::Instance().asset_work.list.Find(107);
    ASSERT_NE(sloth, nullptr);
    // The hut has to exist before the screen opens, because without it the screen closes itself
    // again.
    Production::Instance().AddWorkData(*sloth, 1, 0, 0);
    game().playPoint = 100000;
    // Emptied so that the single mail found later can only be the one sent by the bought level.
    game().ltMailData.clear();
    GameObject* screen = Open(eGUISetID::TicketAds, &UI_Control::UIOn_TicketAds);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Find("bg/set_upgrade")->activeSelf());
    EXPECT_EQ(TextOf(screen, "bg/level/txt"), "lv. 0");
    Press(screen->Find("bg/set_upgrade/bt_upgrade"));
    // The upgrade button only asks; the purchase is made by answering yes in the common popup.
    CommonPopupManager::Instance().Click_YES();
    EXPECT_EQ(game().pointLevel, 1);
    ASSERT_EQ(game().ltMailData.size(), 1u);
    const MailData& mail = *game().ltMailData.front();
    EXPECT_EQ(mail._rewardType, 3);
    // The mail carries the increase between the two levels, 40 - 20 = 20, and not the new level's
    // full 40.
    EXPECT_EQ(mail._rewardValue, 40 - 20);
    EXPECT_EQ(mail._context, "mailType_build107_sub");
    EXPECT_EQ(TextOf(screen, "bg/level/txt"), "lv. 1");

    // Writing the level directly does not redraw anything, so the panel is shown again by hand.
    game().pointLevel = 9;
    screen->GetComponent<UI_PointManage>()->ShowUI();
    EXPECT_FALSE(screen->Find("bg/set_upgrade")->activeSelf());
    Sprite* bg = screen->Find("bg")->GetComponent<Sprite>();
    EXPECT_FLOAT_EQ(bg->width, 620);
    EXPECT_FLOAT_EQ(bg->height, 325);
    EXPECT_FLOAT_EQ(screen->localPosition().y, -167.5f);
}

// The hut's window and its tickets each sink it when they shrink; it stands at the sum of both,
// whichever part was filled last.
TEST_F(BookScreensTest, TheHutSinksByTheWindowsDropAndTheTicketsDropTogether) {
    const Entity_Work::Param* sloth = AssetManager::Instance().asset_work.list.Find(107);
    ASSERT_NE(sloth, nullptr);
    Production::Instance().AddWorkData(*sloth, 1, 0, 0);
    struct Case {
        const char* what;
        int pointLevel;
        bool lastUpgradeBought;
        float y;
    } cases[] = {
        {"nothing at its top", 0, false, 0},
        {"the last shop upgrade bought", 0, true, -300},
        {"the last level bought", 9, false, -167.5f},
        {"both", 9, true, -467.5f},
    };
    // The screen is opened once and reused for the cases, so they also prove that an offset is
    // replaced and not piled up: the third case must come back from -300 to -167.5. With both
    // drops, -300 - 167.5 gives -467.5.
    GameObject* screen = Open(eGUISetID::TicketAds, &UI_Control::UIOn_TicketAds);
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game().pointLevel = c.pointLevel;
        // Purchases of the previous case must go, or its bought upgrades would count in the next
        // one.
        game().ltPurchase.clear();
        if (c.lastUpgradeBought)
            for (int row : {107, 108, 109}) {
                auto bought = std::make_shared<PurchaseData>();
                bought->_assetIndex = row;
                bought->_count = 1;
                game().ltPurchase.push_back(bought);
            }
        screen->GetComponent<UI_TicketAds>()->ShowUI();
        screen->GetComponent<UI_PointManage>()->ShowUI();
        EXPECT_FLOAT_EQ(screen->localPosition().y, c.y);
        // The tickets are filled before and after the points panel, and the height must match both
        // times. A part that set the position from its own drop alone would fail one of the two
        // checks in the last case.
        screen->GetComponent<UI_TicketAds>()->ShowUI();
        EXPECT_FLOAT_EQ(screen->localPosition().y, c.y);
        EXPECT_EQ(screen->Find("bg/set_tickets/set_upgrade")->activeSelf(), !c.lastUpgradeBought);
    }
}

TEST_F(BookScreensTest, TheSlothsScreenClosesWithoutTheSlothsHut) {
    // Called directly and not through Open, since no screen is expected to remain. No work data
    // was added, so the hut is missing.
    UI_Control::Instance().UIOn_TicketAds();
    EXPECT_FALSE(UI_Control::Instance().IsOpenUI(eGUISetID::TicketAds));
}

// The sleigh (event 2) is called by pieces 69, 184, 264, 76, 190 and 266 at level 1.
TEST_F(BookScreensTest, TheGuestComesOnlyOnceEveryPieceHasItsLevel) {
    EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    season._index = 2;
    season._isActive = true;
    // Five of the six pieces are owned; 266, the last one, is left out and is shown as item5 on
    // the ring.
    for (int piece : {69, 184, 264, 76, 190})
        OwnEquip(piece, 1);
    GameObject* screen = Open(eGUISetID::CollectGuest, &UI_Control::UIOn_CollectGuest);
    ASSERT_NE(screen, nullptr);
    GameObject* ring = screen->Find("window/set_active/ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->Find("item0/icon")->GetComponent<Sprite>()->IsGrayScale());
    EXPECT_TRUE(ring->Find("item5/icon")->GetComponent<Sprite>()->IsGrayScale());
    EXPECT_EQ(ring->Find("item5/back")->GetComponent<Sprite>()->color, ViewColors::DisableBg);
    EXPECT_EQ(SpriteOf(screen, "window/set_active/bt_reward"), "button_gray");
    // The grey button still takes the press, but answers with a toast and gives no guest.
    Press(screen->Find("window/set_active/bt_reward"));
    EXPECT_EQ(CommonPopupManager::Instance().CurrentType(), ePopupType::TOAST);
    EXPECT_EQ(GuestsAndItems::Instance().IsPossessGuest(1), 0);

    OwnEquip(266, 1);
    // The new piece is added behind the open screen's back, so the screen is closed and opened
    // again to pick it up.
    UI_Control::Instance().CloseUI(eGUISetID::CollectGuest);
    screen = Open(eGUISetID::CollectGuest, &UI_Control::UIOn_CollectGuest);
    EXPECT_EQ(SpriteOf(screen, "window/set_active/bt_reward"), "button_blue");
    Press(screen->Find("window/set_active/bt_reward"));
    EXPECT_NE(GuestsAndItems::Instance().IsPossessGuest(1), 0);
    EXPECT_TRUE(screen->Find("window/set_complete")->activeSelf());
}

// Only some seasons bring a guest: in the others the note stands where the guest and its ring would.
TEST_F(BookScreensTest, ASeasonWithoutAGuestShowsItsNoteUntilOneWithAGuestRuns) {
    EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    season._index = 18;
    season._isActive = true;
    GameObject* screen = Open(eGUISetID::CollectGuest, &UI_Control::UIOn_CollectGuest);
    ASSERT_NE(screen, nullptr);
    GameObject* note = screen->Find("window/msg_noGuest");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->activeSelf());
    EXPECT_FALSE(screen->Find("window/set_active")->activeSelf());
    EXPECT_FALSE(screen->Find("window/remain")->activeSelf());

    // The note found earlier is read again after reopening, so this relies on the screen's objects
    // outliving the close.
    UI_Control::Instance().CloseUI(eGUISetID::CollectGuest);
    season._index = 2;
    screen = Open(eGUISetID::CollectGuest, &UI_Control::UIOn_CollectGuest);
    EXPECT_FALSE(note->activeSelf());
    EXPECT_TRUE(screen->Find("window/set_active")->activeSelf());
    EXPECT_TRUE(screen->Find("window/set_active/bt_reward")->activeSelf());
}

TEST_F(BookScreensTest, TheGuestScreenClosesOutsideItsSeason) {
    SeasonEvents::Instance().GetSeasonEvent()._isActive = false;
    UI_Control::Instance().UIOn_CollectGuest();
    EXPECT_FALSE(UI_Control::Instance().IsOpenUI(eGUISetID::CollectGuest));
}

TEST_F(BookScreensTest, TheForestToolOffersOnlyReachedSizesThatHoldThePlaces) {
    // Sizes count from 0, so 0 and 1 are reached and size 2 is the first that is not.
    game().maxMapSize = 1;
    GameObject* screen = Open(eGUISetID::ChangeForestSize, &UI_Control::UIOn_ChangeForestSize);
    ASSERT_NE(screen, nullptr);
    const int maps = FieldMap::Count();
    ASSERT_GT(maps, 3);
    GameObject* first = screen->Find("sizes/grid/row0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first, "size0/count"), "0 / " + std::to_string(UI_ChangeForestSize::Capacity(0)));
    EXPECT_EQ(TextOf(first, "size2/count"), "Not reached");
    // The last row's buttons past the last drawn size read "later".
    GameObject* last = screen->Find(("sizes/grid/row" + std::to_string((maps - 1) / 3)).c_str());
    ASSERT_NE(last, nullptr);
    // With 5 maps the last row is (5 - 1) / 3 = 1 and the first spare button (5 - 1) % 3 + 1 = 2.
    // With 6 maps the start is 3, the row is full and nothing is checked.
    for (int j = (maps - 1) % 3 + 1; j < 3; ++j)
        EXPECT_EQ(TextOf(last, ("size" + std::to_string(j) + "/count").c_str()), "Later");
    // Pressing a size not yet reached only raises a toast; the forest keeps size 0.
    Press(first->Find("size2"));
    EXPECT_EQ(CommonPopupManager::Instance().CurrentType(), ePopupType::TOAST);
    EXPECT_EQ(game().mapSize, 0);
}

} // namespace
