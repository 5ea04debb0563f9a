// How reward pairs and abilities read on screen.
#include "EconomyFixture.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/NumberTexts.h"

using namespace mb;
using namespace mb::test;

namespace {

// Checks the texts and sprites that rewards and abilities show. GetRewardIcon turns a type and
// value into an atlas, a sprite and an amount, and SetRewardIcon writes that result to widgets
// with a prefix before the amount. Time rewards also depend on the works placed, because their
// amount is the current average income over that time. The language is shared static state, so
// tests set it before comparing translated texts.
class Titles : public EconomyTest {};

TEST_F(Titles, IconsAndAmountTexts) {
    Localization::SetLanguageIndex(0);
    // An empty amount means that the value is an id and not a quantity, as for work 116 or
    // furniture 7. The sprite need not repeat the id: work 116 shows build108. An unknown type
    // such as 9 leaves all three texts empty.
    struct Case {
        int type, value;
        const char* atlas;
        const char* sprite;
        const char* amount;
    } cases[] = {{3, 12345, "atlas_ui1", "icon_gem", "12345"},
                 {12, 116, "atlas_build", "build108", ""},
                 {6, 7, "atlas_furniture1", "chair_wood", ""},
                 {1102, 2, "atlas_ui1", "ticket_gold3", "2"},
                 {3005, 1, "atlas_item", "travel4", ""},
                 {9, 0, "", "", ""},
                 // Gold and energy read in letter units, as every other amount of theirs does.
                 {1, 2000000, "atlas_ui1", "icon_gold", "2000a"},
                 {2, 12345, "atlas_ui1", "icon_energy", "12a"},
                 {1, 500, "atlas_ui1", "icon_gold", "500"}};
    for (const Case& c : cases) {
        RewardTitles::Icon icon = dm().GetRewardIcon(c.type, c.value, false);
        EXPECT_EQ(icon.atlas, c.atlas) << c.type;
        EXPECT_EQ(icon.sprite, c.sprite) << c.type;
        EXPECT_EQ(icon.amount, c.amount) << c.type;
    }
    EXPECT_EQ(dm().GetRewardTitle(12, 116, true),
              (std::pair<std::string, std::string>{"title_build116", "info_build116"}));
    // A value of -1 names no particular piece, so a general title comes back and no description.
    EXPECT_EQ(dm().GetRewardTitle(6, -1, true), (std::pair<std::string, std::string>{"dailyFurniture", ""}));
    EXPECT_EQ(dm().GetRewardTitle(3, 5, false).first, "Gems");
    EXPECT_EQ(dm().GetRewardTitle(1102, 0, false).first, "Gold ticket 3 h");
    EXPECT_EQ(dm().GetRewardTitle(77, 0, false), (std::pair<std::string, std::string>{}));

    GameObject* holder = GameObject::Create("icon");
    Sprite* sprite = holder->AddComponent<Sprite>();
    Label* label = holder->AddComponent<Label>();
    dm().SetRewardIcon(4, 250, sprite, label, "x ", false);
    EXPECT_EQ(sprite->sprite, "icon_coin");
    EXPECT_EQ(label->text, "x 250");
    // The label still holds "x 250" from the call before, so the empty text also shows that the
    // old amount is overwritten.
    dm().SetRewardIcon(14, 3, sprite, label, "x ", false);
    EXPECT_EQ(label->text, "") << "no amount, no prefix";
}

// An hour of income reads as what it is worth now, and as the hour itself in a town that earns
// none of it yet: never "x 0".
TEST_F(Titles, AnHourOfIncomeReadsAsItsWorthOrItsLength) {
    Localization::SetLanguageIndex(0);
    GameObject* holder = GameObject::Create("icon");
    Label* label = holder->AddComponent<Label>();
    // No work is placed yet, so both incomes are zero. The icon then sets time and gives the
    // length, and SetRewardIcon leaves the prefix away. The null sprite shows that a caller may
    // want the label alone.
    for (int type : {101, 102}) {
        RewardTitles::Icon icon = dm().GetRewardIcon(type, 3600, false);
        EXPECT_EQ(icon.amount, "1 h") << type;
        EXPECT_TRUE(icon.time) << type;
        dm().SetRewardIcon(type, 3600, nullptr, label, "x ", false);
        EXPECT_EQ(label->text, "1 h") << type;
    }
    Place(0, true);
    Place(1, true, 0);
    RewardTitles::Icon gold = dm().GetRewardIcon(101, 3600, false);
    ASSERT_FALSE(gold.time);
    // Built from the income at this moment, because the worth changes with the works placed.
    EXPECT_EQ(gold.amount, NumberTexts::Instance().GetStringNumber(dm().GetAverageGoldIncome() * 3600.f, 0));
    dm().SetRewardIcon(101, 3600, nullptr, label, "x ", false);
    EXPECT_EQ(label->text, "x " + gold.amount);
    // Gold and energy are judged separately: gold now has a worth, while 1800 seconds of energy
    // still read as 30 min.
    RewardTitles::Icon energy = dm().GetRewardIcon(102, 1800, false);
    EXPECT_TRUE(energy.time) << "the soup earns no energy";
    EXPECT_EQ(energy.amount, "30 min");
}

TEST_F(Titles, AnAbilityOfAnotherKindReadsAsItsKindsLine) {
    // initValue 10 at the first level factor.
    EXPECT_EQ(dm().GetAbilityTxt(2, 1, "Forest"), "Offline time Forest+ [b]10.0[/b]%");
    // An ability id that isn't in the table gives an empty text.
    EXPECT_EQ(dm().GetAbilityTxt(99, 1, "Forest"), "");
    // The dish a price ability favours is bold, in its brackets.
    EXPECT_EQ(dm().GetAbilityTxt(1, 1, ""), "[b]<Carrot soup>[/b] sells for + [b]5.0[/b]% more");
    // Level 0 is valued like level 1, so an ability not yet raised shows its first value.
    EXPECT_EQ(dm().GetAbilityValue(AssetManager::Instance().asset_ability.list.Find(2), 0),
              dm().GetAbilityValue(AssetManager::Instance().asset_ability.list.Find(2), 1));
}

} // namespace
