// What every season screen stands on: the countdown to the season's end, the guide's seen flag, and
// the base screen's loading, single countdown and closing.
#include "collections/SeasonEvents.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/GameExtensions.h"
#include "foundation/TimeTexts.h"
#include "state/DataManager.h"
#include "support/FreshTownTest.h"
#include "ui/events/SeasonCountdown.h"
#include "ui/events/UI_EventCommon.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

// The least season screen: it counts its fillings.
class SampleSeasonScreen : public UI_EventCommon {
public:
    MB_FIELDS_OF(SampleSeasonScreen, UI_EventCommon)
    int shown = 0;
    // Runs to the end on every call, so opening twice fills the screen twice and starts the
    // countdown twice. The last test relies on this to check that a restart replaces the running
    // countdown.
    void OnStartUI() override {
        Initialize();
        StartRemainCountdown();
        ShowUI();
    }
    void ShowUI() override { ++shown; }
};

// Built at namespace scope, so the type is registered under its name during static initialisation,
// before a test body adds the component.
const RegisterComponent<SampleSeasonScreen> registration("SampleSeasonScreen",
                                                         UI_EventCommon::Handlers<SampleSeasonScreen>());

class SeasonBaseTest : public FreshTownTest {
protected:
    void SetUp() override {
        FreshTownTest::SetUp();
        auto owned = std::make_unique<VirtualClock>(DateTime::FromParts(2027, 3, 10, 18, 30));
        // The raw pointer is taken before the move, which leaves the unique_ptr null. Clock then
        // owns the object, so this pointer is good only while that clock stays installed.
        clock = owned.get();
        Clock::Install(std::move(owned));
    }
    // Only the end day is filled in, as a yyyymmdd number or -1 for none; the other fields keep
    // their defaults.
    static Entity_SeasonTime::Param Ending(int yyyymmdd) {
        Entity_SeasonTime::Param row;
        row.endDay = SheetDate{yyyymmdd};
        return row;
    }
    // Expected texts come from the game's own formatter, so the tests compare minutes without
    // spelling out any wording.
    static std::string Minutes(int minutes) { return TimeTexts::Instance().GetTimeStringMinute2(minutes); }
    VirtualClock* clock = nullptr;
};

// The end is exclusive: a last day of 12 March gives 13 March at 00:00. A past or absent date
// falls back to the coming midnight, 11 March for the clock set above.
TEST_F(SeasonBaseTest, TheSeasonEndsAtTheMidnightAfterItsLastDay) {
    const DateTime tonight = DateTime::FromParts(2027, 3, 11);
    struct Case {
        int lastDay;
        DateTime end;
    } cases[] = {
        {20270310, tonight},                          // ends today
        {20270312, DateTime::FromParts(2027, 3, 13)}, // two more days
        {20270301, tonight},                          // already over
        {-1, tonight},                                // no date at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeasonCountdown::SeasonEnd(Ending(c.lastDay)), c.end) << c.lastDay;
}

TEST_F(SeasonBaseTest, TheClockShowsDaysHoursOrMinutesByWhatIsLeft) {
    const DateTime now = clock->UtcNow();
    // The half minute is dropped, not rounded up. 1500 minutes are 25 hours, so the three cases
    // lie above a day, above an hour and below an hour.
    EXPECT_EQ(SeasonCountdown::MinutesLeft(now + TimeSpan::FromMinutes(1500.5)), Minutes(1500));
    EXPECT_EQ(SeasonCountdown::MinutesLeft(now + TimeSpan::FromMinutes(90)), Minutes(90));
    EXPECT_EQ(SeasonCountdown::MinutesLeft(now + TimeSpan::FromMinutes(59)), Minutes(59));
    // Without these two checks the equalities above would also pass if the formatter gave one text
    // for every length.
    EXPECT_NE(Minutes(1500), Minutes(90));
    EXPECT_NE(Minutes(90), Minutes(59));
}

TEST_F(SeasonBaseTest, TheGuideIsUnseenUntilMarkedAndAgainWhenANewSeasonStarts) {
    EXPECT_FALSE(GameExtensions::GetSeasonEventGuideView());
    GameExtensions::SetSeasonEventGuideView(true);
    EXPECT_TRUE(GameExtensions::GetSeasonEventGuideView());
    SeasonEvents::Instance().InitSeasonEvent_All(false);
    EXPECT_FALSE(GameExtensions::GetSeasonEventGuideView());
}

TEST_F(SeasonBaseTest, AScreenLoadsItsSeasonRunsOneCountdownAndStopsItOnClosing) {
    constexpr int Roulette = 8;
    EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    season._index = Roulette;
    season._isActive = true;
    GameObject* root = GameObject::Create("season");
    GameObject* label = GameObject::Create("remain", root);
    auto* text = label->AddComponent<Label>();
    auto* screen = root->AddComponent<SampleSeasonScreen>();
    screen->remainTimeLabel = text;
    Engine::Frame(0);

    screen->OnStartUI();
    const RoutineHandle first = screen->timeFlowCoroutine;
    screen->OnStartUI();
    EXPECT_EQ(screen->shown, 2);
    // A new handle shows that the second start made its own routine, but not that the first one
    // ended; the blanked label at the end of the test covers that.
    EXPECT_NE(screen->timeFlowCoroutine, first);
    ASSERT_NE(screen->seasonTimeAsset, nullptr);
    EXPECT_EQ(screen->seasonTimeAsset->index, Roulette);
    ASSERT_FALSE(screen->seasonEventAsset.empty());
    for (size_t i = 0; i < screen->seasonEventAsset.size(); ++i) {
        EXPECT_EQ(screen->seasonEventAsset[i]->season, Roulette);
        EXPECT_EQ(screen->seasonEventAsset[i]->index, int(i)) << "a row's place is its id";
    }
    EXPECT_FALSE(text->text.empty()) << "the countdown writes at once";

    screen->OnCloseUI();
    // Blanked after closing, so any text found later must come from a countdown still running, the
    // first or the second. The installed clock and the engine's frames both move on 3 seconds (90
    // frames of 1/30), enough for a survivor to write again.
    text->SetText("");
    clock->Advance(TimeSpan::FromSeconds(3));
    for (int i = 0; i < 90; ++i)
        Engine::Frame(1.0 / 30);
    EXPECT_TRUE(text->text.empty()) << "no countdown is left running";
}

} // namespace
