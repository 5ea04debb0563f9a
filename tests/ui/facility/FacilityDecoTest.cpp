#include "economy/Work.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"
#include "ui/facility/UI_Facility.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"

#include "../framework/ScreenTestData.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace mb;

namespace {

constexpr int SoupPot = 0;
constexpr int LevelSign = 1, LevelSignLevel = 10;
constexpr int GemTimer = 2, PassTimer = 6, PlainTimer = 0;

class FacilityDeco : public mb::test::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        work = std::make_shared<Work>();
        work->_asset = AssetManager::Instance().asset_work.list.Find(SoupPot);
        work->_data = std::make_shared<WorkData>();
        work->_data->_id = 1;
        work->_data->_level = 1;
        UI_Control::Instance().UIOn_Facility(work, -1);
        GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::Facility);
        ASSERT_NE(screen, nullptr);
        facility = screen->GetComponent<UI_Facility>();
        ASSERT_NE(facility, nullptr);
    }

    GameObject& FirstRow() { return *facility->_wrapContent_deco->Rows().front(); }
    static std::string TextOf(GameObject& row, const char* path) {
        GameObject* part = row.Find(path);
        Label* label = part ? part->GetComponent<Label>() : nullptr;
        return label ? label->Text() : std::string("<none>");
    }
    static bool Shown(GameObject& row, const char* path) {
        GameObject* part = row.Find(path);
        return part && part->activeSelf();
    }

    std::shared_ptr<Work> work;
    UI_Facility* facility = nullptr;
};

} // namespace

// Opening the list near its end starts it where the last rows still fill the window.
TEST(FacilityDecoStart, TheListStartsAtTheEquippedRowOrWhereItsEndStillFills) {
    struct Case {
        int selected, count, row;
        bool momentum;
    } cases[] = {{-1, 20, 0, false}, {3, 20, 0, false},  {10, 20, 9, true},
                 {17, 20, 15, true}, {19, 20, 19, true}, {5, 8, 3, false}};
    for (const Case& c : cases) {
        UI_Facility::ScrollStart start = UI_Facility::DecoScrollStart(c.selected, c.count);
        EXPECT_EQ(start.row, c.row) << c.selected << " of " << c.count;
        EXPECT_EQ(start.momentum, c.momentum) << c.selected << " of " << c.count;
    }
}

// The soup pot's timers come by display priority; with two or more of them its Timer tab shows,
// while the sign tab never does.
TEST_F(FacilityDeco, TheListsComeByPriorityAndTheTabsFollowThem) {
    facility->CheckSkinData();
    facility->SetSubTabs();
    std::vector<int> timers;
    for (const auto* row : facility->_timerSkinDatas)
        timers.push_back(row->index);
    ASSERT_GE(timers.size(), 3u);
    EXPECT_EQ(timers.front(), PassTimer);
    EXPECT_TRUE(std::is_sorted(timers.rbegin(), timers.rend()));
    EXPECT_NE(std::find(timers.begin(), timers.end(), GemTimer), timers.end());
    EXPECT_EQ(timers.back(), PlainTimer);
    GameObject& bar = facility->_subTabs->gameObject();
    EXPECT_TRUE(bar.TryGetChild(int(UI_Facility::DecoType::Skin))->activeSelf());
    EXPECT_TRUE(bar.TryGetChild(int(UI_Facility::DecoType::Lamp))->activeSelf());
    EXPECT_FALSE(bar.TryGetChild(int(UI_Facility::DecoType::Flag))->activeSelf());
    EXPECT_TRUE(bar.TryGetChild(int(UI_Facility::DecoType::Timer))->activeSelf());
    EXPECT_EQ(facility->_subViewCount, 3);
}

// A look locked by level names the level and offers no button; once the place has the level, the
// look is the player's as soon as its row shows, and offers itself. A row past the list's end is
// hidden rather than read out of range.
TEST_F(FacilityDeco, ALevelLookNamesItsLevelThenComesWithIt) {
    facility->_decoType = UI_Facility::DecoType::Flag;
    facility->CheckSkinData();
    ASSERT_FALSE(facility->_signSkinDatas.empty());
    ASSERT_EQ(facility->_signSkinDatas.front()->index, LevelSign);
    GameObject& row = FirstRow();
    facility->SetItemData(row, 0, 0);
    EXPECT_TRUE(Shown(row, "lock"));
    EXPECT_EQ(TextOf(row, "lock/txt"), "lv. 10");
    EXPECT_FALSE(Shown(row, "bt_select"));
    EXPECT_FALSE(Shown(row, "mark"));
    std::vector<int>& owned = DataManager::Instance().mGameData.ownSignSkins;
    EXPECT_EQ(std::count(owned.begin(), owned.end(), LevelSign), 0);

    work->_data->_level = LevelSignLevel;
    facility->SetItemData(row, 0, 0);
    EXPECT_FALSE(Shown(row, "lock"));
    EXPECT_TRUE(Shown(row, "bt_select"));
    EXPECT_EQ(TextOf(row, "bt_select/caption"), "Use");
    EXPECT_EQ(std::count(owned.begin(), owned.end(), LevelSign), 1);

    facility->SetItemData(row, 0, int(facility->_signSkinDatas.size()));
    EXPECT_FALSE(row.activeSelf());
}

// A look bought for gems shows its price; one in use has no button and says so.
TEST_F(FacilityDeco, APricedLookShowsItsPriceAndTheOneInUseNoButton) {
    facility->_decoType = UI_Facility::DecoType::Timer;
    facility->CheckSkinData();
    const auto& timers = facility->_timerSkinDatas;
    auto gem =
        std::find_if(timers.begin(), timers.end(), [](const auto* row) { return row->index == GemTimer; });
    auto plain =
        std::find_if(timers.begin(), timers.end(), [](const auto* row) { return row->index == PlainTimer; });
    ASSERT_NE(gem, timers.end());
    ASSERT_NE(plain, timers.end());
    GameObject& row = FirstRow();
    facility->SetItemData(row, 0, int(gem - timers.begin()));
    EXPECT_TRUE(Shown(row, "bt_select"));
    EXPECT_NE(TextOf(row, "bt_select/price").find("200"), std::string::npos);
    EXPECT_EQ(TextOf(row, "bt_select/caption"), "");
    facility->SetItemData(row, 0, int(plain - timers.begin()));
    EXPECT_FALSE(Shown(row, "bt_select"));
    EXPECT_FALSE(Shown(row, "lock"));
    EXPECT_TRUE(Shown(row, "txt_using"));
}

// A place without a sound of its own keeps its switch as it is.
TEST_F(FacilityDeco, TheSoundSwitchOfAPlaceWithoutASoundDoesNothing) {
    const std::string& key = SaveKey::Work_SFX(work->_data->_id);
    bool on = LocalSave::GetBool(key, true), off = LocalSave::GetBool(key, false);
    facility->ChangeSound();
    EXPECT_EQ(LocalSave::GetBool(key, true), on);
    EXPECT_EQ(LocalSave::GetBool(key, false), off);
}

// The basic look is a row every place shares: its card shows the place it dresses, the shady tree
// a tree and the soup pot a pot, while a skin's card shows the skin's own picture.
TEST_F(FacilityDeco, TheBasicLookShowsThePlaceItDresses) {
    constexpr int BasicLook = 0, ShadyTree = 2;
    struct Case {
        int place;
        const char* picture;
    } cases[] = {{SoupPot, "build0"}, {ShadyTree, "build2"}};
    for (const Case& c : cases) {
        work->_asset = AssetManager::Instance().asset_work.list.Find(c.place);
        ASSERT_NE(work->_asset, nullptr);
        facility->_decoType = UI_Facility::DecoType::Skin;
        facility->CheckSkinData();
        const auto& looks = facility->_workSkinDatas;
        auto basic =
            std::find_if(looks.begin(), looks.end(), [](const auto* row) { return row->index == BasicLook; });
        ASSERT_NE(basic, looks.end()) << c.place;
        GameObject& row = FirstRow();
        facility->SetItemData(row, 0, int(basic - looks.begin()));
        Sprite* icon = row.Find("icon")->GetComponent<Sprite>();
        EXPECT_EQ(icon->atlas, "atlas_build") << c.place;
        EXPECT_EQ(icon->sprite, c.picture) << c.place;
        auto skin =
            std::find_if(looks.begin(), looks.end(), [](const auto* row) { return row->index != BasicLook; });
        if (skin == looks.end()) continue;
        facility->SetItemData(row, 0, int(skin - looks.begin()));
        EXPECT_EQ(icon->atlas, "atlas_item") << c.place;
        EXPECT_EQ(icon->sprite, (*skin)->resName) << c.place;
    }
}

// A level is written as each language writes one, from the lock of a look to the level view.
TEST_F(FacilityDeco, ALevelIsWrittenInTheLanguageShown) {
    struct Case {
        const char* language;
        const char* lock;
    } cases[] = {{"en", "lv. 10"}, {"de", "St. 10"}, {"ru", "ур. 10"}, {"zh-Hans", "10级"}};
    facility->_decoType = UI_Facility::DecoType::Flag;
    facility->CheckSkinData();
    ASSERT_FALSE(facility->_signSkinDatas.empty());
    ASSERT_EQ(facility->_signSkinDatas.front()->index, LevelSign);
    for (const Case& c : cases) {
        Localization::SetLanguage(c.language);
        GameObject& row = FirstRow();
        facility->SetItemData(row, 0, 0);
        EXPECT_EQ(TextOf(row, "lock/txt"), c.lock) << c.language;
    }
    Localization::SetLanguage("en");
}
