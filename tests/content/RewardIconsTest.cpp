// Every reward the shipped sheets can give reads on screen: a title and a description from the
// text table, and an icon that its atlas holds; and every row of the drawn sheets has its picture.
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/device/DataFolder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

using namespace mb;

namespace {

struct Reward {
    int type, value;
};

class RewardIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Folders of this process's own: other test processes run beside it.
        std::string own = std::to_string(::getpid());
        DataFolder::Set((std::filesystem::temp_directory_path() / ("mb-reward-icons-test-" + own)).string());
        // Renders of models are drawn afresh into a cache of the test's own.
        cache_ = std::filesystem::temp_directory_path() / ("mb-reward-icons-cache-" + own);
        std::filesystem::remove_all(cache_);
        setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
        Engine::Reset();
        Faults::Clear();
        Clock::Install(std::make_unique<VirtualClock>(DateTime::FromParts(2027, 6, 1, 12)));
        Localization::SetLanguageIndex(0);
        DataManager::Instance().ResetAllData();
    }
    void TearDown() override {
        for (const Faults::Entry& entry : Faults::Entries())
            ADD_FAILURE() << "fault: " << entry.kind << " " << entry.path << " " << entry.message;
        Engine::Reset();
        Clock::Reset();
        Faults::Clear();
        std::error_code error;
        std::filesystem::remove_all(cache_, error);
        std::filesystem::remove_all(DataFolder::Path(), error);
    }
    std::filesystem::path cache_;
    static AssetManager& assets() { return AssetManager::Instance(); }

    template <class List>
    static void Each(std::vector<Reward>& out, int type, const List& list) {
        for (const auto* row : list)
            out.push_back({type, row->index});
    }

    // Every pair a sheet, a shop or an event can hand out, one per row of the sheet it names.
    static std::vector<Reward> EveryReward() {
        std::vector<Reward> all = {{1, 1500},   {2, 1500},   {3, 12345},  {4, 250},  {6, -1},   {8, 1},
                                   {9, 1},      {23, 2},     {24, 2},     {98, 30},  {99, 5},   {101, 1800},
                                   {101, 3600}, {102, 1800}, {102, 7200}, {4000, 1}, {4100, 10}};
        for (int type : {1101, 1102, 1103, 1201, 1202, 1203, 1301, 1302, 1401, 1402})
            all.push_back({type, 1});
        for (int type = 1501; type <= 1507; ++type)
            all.push_back({type, 1});
        for (int type = 7102; type <= 7105; ++type)
            all.push_back({type, 3});
        Each(all, defRewardType::FURNITURE, assets().asset_furniture.list);
        Each(all, defRewardType::FISH, assets().asset_fish.list);
        Each(all, defRewardType::SPECIALGUEST, assets().asset_guest.list);
        Each(all, defRewardType::MUSIC, assets().asset_bgm.list);
        Each(all, defRewardType::THEME, assets().asset_theme.list);
        // A travel item's reward type is 3001 plus its index.
        for (const auto* row : assets().asset_TravelItem.list)
            all.push_back({3001 + row->index, 1});
        return all;
    }

    // The rewards whose icons are renders of their models.
    static std::vector<Reward> EveryRenderedReward() {
        std::vector<Reward> all;
        Each(all, defRewardType::LAMP, assets().asset_lamp.list);
        Each(all, defRewardType::EVENTPLACE, assets().asset_eventPlace.list);
        Each(all, defRewardType::SKIN_WORK, assets().asset_WorkSkin.list);
        Each(all, defRewardType::SKIN_SIGN, assets().asset_SignSkin.list);
        Each(all, defRewardType::SKIN_TIMER, assets().asset_TimerSkin.list);
        Each(all, defRewardType::SKIN_BALLOON, assets().asset_BalloonSkin.list);
        // A work place's icon is a render of its place, a piece of equipment's of its model (a
        // garment's of its tile on a body); equipment 0, the bare fur, is the reward of random pieces
        // that season rows give, drawn as a surprise parcel.
        Each(all, defRewardType::BUILD, assets().asset_work.list);
        for (const auto* row : assets().asset_equip.list)
            all.push_back({defRewardType::EQUIP, row->index});
        return all;
    }
};

// Types whose title is a text built from the value rather than a key of the table.
bool BuiltText(int type) {
    return type == defRewardType::MUSIC || type == defRewardType::GOLD_TIME ||
           type == defRewardType::ENERGY_TIME || (type >= 1101 && type <= 1203);
}

// A title or description key the text table lacks would reach the screen as it is.
void ExpectTexts(Reward reward) {
    DataManager& dm = DataManager::Instance();
    if (BuiltText(reward.type)) return;
    std::string what = std::to_string(reward.type) + "/" + std::to_string(reward.value);
    auto keys = dm.GetRewardTitle(reward.type, reward.value, true);
    auto texts = dm.GetRewardTitle(reward.type, reward.value, false);
    EXPECT_TRUE(keys.first.empty() || keys.first != texts.first) << what << " shows " << keys.first;
    EXPECT_TRUE(keys.second.empty() || keys.second != texts.second) << what << " shows " << keys.second;
}

TEST_F(RewardIconsTest, EveryRewardHasItsTextsAndAPicture) {
    GameObject* holder = GameObject::Create("reward");
    Sprite* sprite = holder->AddComponent<Sprite>();
    Label* label = holder->AddComponent<Label>();
    DataManager& dm = DataManager::Instance();
    int pictured = 0;
    std::vector<Reward> all = EveryReward();
    for (Reward reward : EveryRenderedReward())
        all.push_back(reward);
    for (Reward reward : all) {
        ExpectTexts(reward);
        dm.SetRewardIcon(reward.type, reward.value, sprite, label, "x ", false);
        if (sprite->sprite.empty()) continue;
        sprite->MakePixelPerfect(); // a sprite its atlas lacks is a fault
        EXPECT_GT(sprite->width, 0) << reward.type << "/" << reward.value << " " << sprite->atlas << "/"
                                    << sprite->sprite;
        ++pictured;
    }
    EXPECT_GT(pictured, 600);
    // Season currencies: the ingredients of each season show its own icon.
    for (const auto* season : assets().asset_seasonTime.list) {
        dm.seasonEventName = season->resName;
        dm.SetRewardIcon(defRewardType::EVENTITEM, 4, sprite, label, "", false);
        EXPECT_TRUE(sprite->HasSprite(sprite->sprite)) << season->resName;
        EXPECT_EQ(label->text, "4");
    }
}

// The rows that have no reward type of their own still have their pictures: dishes, skills, the
// room textures of floors and walls, and the event box's icon of each short event.
TEST_F(RewardIconsTest, EveryDishSkillAndCoveringHasItsPicture) {
    SpriteAtlas* food = SpriteAtlas::Get("atlas_food");
    SpriteAtlas* skills = SpriteAtlas::Get("skills");
    ASSERT_TRUE(food && skills);
    for (const auto* row : assets().asset_food.list)
        EXPECT_TRUE(food->Find(row->resName)) << row->resName;
    for (const auto* row : assets().asset_ability.list)
        EXPECT_TRUE(skills->Find("skill" + std::to_string(row->index))) << row->index;
    SpriteAtlas* icons = SpriteAtlas::Get("atlas_ui1");
    ASSERT_TRUE(icons);
    for (const auto* row : assets().asset_instantEvent.list)
        EXPECT_TRUE(icons->Find("icon_" + row->resName)) << row->resName;
    constexpr int Floor = 1, Wall = 2;
    for (const auto* row : assets().asset_furniture.list)
        if (row->type == Floor || row->type == Wall)
            EXPECT_TRUE(std::filesystem::exists(Content::PathOf("furniture/" + row->resName + ".svg")))
                << row->resName;
}

} // namespace
