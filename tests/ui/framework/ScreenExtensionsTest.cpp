// The helpers that dress screen parts from the player's state: the event currency's large icon,
// the ad tickets' count and the offered languages.
#include "ui/framework/ScreenExtensions.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "state/DataManager.h"
#include "ui/framework/ViewColors.h"

using namespace mb;
using namespace mb::test;

namespace {

// One white 8 x 8 picture serves for every icon, since the tests compare sprite names and not
// pixels.
constexpr const char* Square = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                               "<rect width='8' height='8' fill='#fff'/></svg>";

class ScreenExtensionsTest : public EngineTest {
protected:
    // The base set-up must be called here because this override replaces it. The season name is
    // set again before each test, as one test leaves it at "rain".
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"icon_kites", "icon_kites_b", "icon_point"})
            WriteContent(std::string("ui/icons/") + name + ".svg", Square);
        DataManager::Instance().seasonEventName = "kites";
    }
    Sprite* Icon(const char* name) {
        auto* sprite = GameObject::Create("icon")->AddComponent<Sprite>();
        sprite->SetAtlas("icons");
        sprite->SetSprite(name);
        return sprite;
    }
};

TEST_F(ScreenExtensionsTest, OnlyTheEventCurrencysIconTurnsLarge) {
    Sprite* other = Icon("icon_point");
    ScreenExtensions::SetEventIcon(other);
    EXPECT_EQ(other->sprite, "icon_point");
    Sprite* event = Icon("icon_kites");
    ScreenExtensions::SetEventIcon(event);
    EXPECT_EQ(event->sprite, "icon_kites_b");
    // The sprite is already named "icon_kites_b", so this shows that the suffix is not added
    // twice.
    ScreenExtensions::SetEventIcon(event);
    EXPECT_EQ(event->sprite, "icon_kites_b") << "a second call changes nothing";
    // Another season: the switch already learnt still holds for the old name.
    DataManager::Instance().seasonEventName = "rain";
    // A new sprite starts from the small name while the season is "rain", so the large icon can
    // only come from the earlier calls in this test; their order matters.
    Sprite* again = Icon("icon_kites");
    ScreenExtensions::SetEventIcon(again);
    EXPECT_EQ(again->sprite, "icon_kites_b");
    // Null must be accepted; the call has no expectation and passes by returning.
    ScreenExtensions::SetEventIcon(nullptr);
}

TEST_F(ScreenExtensionsTest, TicketCountsAndLanguages) {
    auto* label = GameObject::Create("tickets")->AddComponent<Label>();
    ScreenExtensions::SetAdsTicketText(label, 3, false);
    EXPECT_EQ(label->text, "t_ads x 3");
    ScreenExtensions::SetAdsTicketText(label, 7, true);
    EXPECT_EQ(label->text, "t_ads x 7");
    // Colours are checked only after the call with true; the call with false is checked for its
    // text alone.
    EXPECT_EQ(label->color, ViewColors::White);
    EXPECT_EQ(label->outlineColor, ViewColors::AdsFont);

    // 16 and 17 lie on either side of a limit, and -1 checks that a negative number is refused.
    for (auto [language, offered] : {std::pair{0, true}, {16, true}, {101, false}, {17, false}, {-1, false}})
        EXPECT_EQ(ScreenExtensions::IsPossibleLanguage(language), offered) << language;
}

} // namespace
