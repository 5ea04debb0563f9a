/*
 * Checks how the phase of the world's day, the time count modulo 10, steers weather and night on
 * the running stage, and how the world clock counts boosts down. The weather and night tests save
 * a count or a weather type through DataManager, call the judging method, and read the particles,
 * lighting and HUD, letting frames pass where a change fades in. The virtual clock is never
 * advanced, so these fades and countdowns run on frames alone while no world step comes due.
 */
#include "FlowFixture.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Lighting.h"
#include "flow/GameManager.h"
#include "flow/StageNight.h"
#include "flow/StageWeather.h"
#include "flow/WorldClock.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

#include <set>

using namespace mb;

namespace {

// The forest stage, up and running, on a clock that stands still so that no world step interferes.
class WeatherNightTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        Clock::Install(std::make_unique<VirtualClock>(DateTime::FromParts(2027, 1, 31, 12)));
        GameManager::Instance().MoveScene(SceneFlow::ReadyScene);
        Seconds(3);
        ASSERT_EQ(SceneManager::ActiveName(), SceneFlow::StageScene);
        // RainRate and several tests use pt_rain without a check, so a stage lacking it has to
        // stop here.
        ASSERT_TRUE(Weather().pt_rain);
    }
    void TearDown() override {
        FlowFixture::TearDown();
        Clock::Reset();
    }
    static StageWeather& Weather() { return StageWeather::Instance(); }
    static StageNight& Night() { return StageNight::Instance(); }
    static GameData& Data() { return DataManager::Instance().mGameData; }
    static void SetCount(int count) { DataManager::Instance().SaveTimeCount(count); }
    static float RainRate() { return Weather().pt_rain->rate; }
};

} // namespace

// The first argument of JudgeWeather asks for a new roll; the second shows the result at once
// instead of fading it in.
TEST_F(WeatherNightTest, TheWeatherIsRolledAtFourPhasesAndClearsAtTheOthers) {
    std::set<int> rolled;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Fixed seeds make the forty rolls the same on every run, and there are enough of them for
        // all three outcomes to turn up.
        Random::Seed(seed);
        SetCount(13);
        Weather().JudgeWeather(true, false);
        rolled.insert(Data().weatherType);
    }
    EXPECT_EQ(rolled, (std::set<int>{0, 1, 2})) << "phase 3 rolls clear, cloudy or rain";
    // These are phases 0, 2, 4, 6, 7 and 9, which leaves 1, 3, 5 and 8 as the four that roll. Rain
    // is saved before each call, so a 0 afterwards shows that the call itself cleared the weather.
    for (int count : {10, 12, 14, 16, 17, 19}) {
        DataManager::Instance().SaveWeatherType(StageWeather::Rain);
        SetCount(count);
        Weather().JudgeWeather(true, false);
        EXPECT_EQ(Data().weatherType, 0) << "phase " << count % 10;
    }
    // Without a roll the saved weather stands.
    DataManager::Instance().SaveWeatherType(StageWeather::Rain);
    Weather().JudgeWeather(false, false);
    EXPECT_TRUE(Weather().IsRainy());
}

TEST_F(WeatherNightTest, RainFadesInDuringPlayAndOutWhenItStops) {
    DataManager::Instance().SaveWeatherType(StageWeather::Rain);
    Weather().JudgeWeather(false, false);
    Seconds(1);
    EXPECT_TRUE(Weather().pt_rain->IsPlaying());
    // After one of about three seconds the rate should be near a third of the full one; the limits
    // of 0.2 and 0.53 leave room for frame timing.
    EXPECT_GT(RainRate(), StageWeather::RainRate * 0.2f);
    EXPECT_LT(RainRate(), StageWeather::RainRate * 0.53f) << "about three seconds to the full rate";
    // That makes 3.5 seconds in all, past the end of the fade, so the rate must now be exactly the
    // full one.
    Seconds(2.5);
    EXPECT_FLOAT_EQ(RainRate(), StageWeather::RainRate);
    EXPECT_EQ(Weather().curFootStepTrans->GetName(), "footStep_rain");
    // A roll of 1 is no rain: it thins out and stops.
    DataManager::Instance().SaveWeatherType(1);
    Weather().JudgeWeather(false, false);
    // Longer than the fade, because the particles stop only after the rate has run down.
    Seconds(4);
    EXPECT_FALSE(Weather().pt_rain->IsPlaying());
    EXPECT_EQ(Weather().curFootStepTrans->GetName(), "footStep_forest");
}

TEST_F(WeatherNightTest, EnteringInRainShowsItFullAtOnce) {
    DataManager::Instance().SaveWeatherType(StageWeather::Rain);
    // No frame runs between this call and the checks, so the full rate must be set inside the
    // call.
    Weather().JudgeWeather(false, true);
    EXPECT_TRUE(Weather().pt_rain->IsPlaying());
    EXPECT_FLOAT_EQ(RainRate(), StageWeather::RainRate);
}

// Phase 6 is still day and phase 7 is night. The first argument of CheckNight applies the change
// at once; with false, light and HUD fade over about two seconds.
TEST_F(WeatherNightTest, NightFallsOnTheLastPhasesWithFirefliesOnDryNights) {
    SetCount(6);
    Night().CheckNight(true, true, false);
    EXPECT_FALSE(Night().isNight);
    EXPECT_FLOAT_EQ(Lighting::night(), 0);
    // The pot carries the player's lamp in its holder, unlit by day.
    const Work& pot = *StagePort::Current().GetWork(0);
    ASSERT_TRUE(pot._torch);
    // The torch's first child is the holder and the lamp hangs in it; TryGetChild lets an empty
    // holder fail the assertion below. The lamp's own first child is the part that is switched on
    // at night.
    GameObject* lamp = pot._torch->GetChild(0)->TryGetChild(0);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetName(), "lamp0");
    EXPECT_FALSE(lamp->GetChild(0)->activeSelf());
    SetCount(7);
    Night().CheckNight(false, true, false);
    EXPECT_TRUE(Night().isNight);
    Seconds(1);
    EXPECT_GT(Lighting::night(), 0.3f);
    EXPECT_LT(Lighting::night(), 0.7f) << "two seconds from day to night";
    // The HUD's table is tinted along with the light.
    const Color halfway = UI_Stage::Instance()->GetUIColor();
    // Strictly between white and the night tint, which shows that the HUD is fading too and has
    // not jumped.
    EXPECT_LT(halfway.r, 1);
    EXPECT_GT(halfway.r, StageNight::NightHud.r);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(Lighting::night(), 1);
    EXPECT_EQ(UI_Stage::Instance()->GetUIColor(), StageNight::NightHud);
    EXPECT_TRUE(lamp->GetChild(0)->activeSelf()) << "the lamps light at nightfall";
    EXPECT_TRUE(Night().pt_fireFly->IsPlaying());
    // Rain keeps the fireflies in.
    DataManager::Instance().SaveWeatherType(StageWeather::Rain);
    // The count is still 17 phases short of nothing new: phase 7 remains, so it is still night and
    // only the weather has changed.
    Night().CheckNight(true, false, false);
    EXPECT_FALSE(Night().pt_fireFly->IsPlaying());
    // Phase 0 of the next ten is day again. Rain is still saved, which is why the ambient light is
    // the rainy one while the HUD returns to plain white.
    SetCount(10);
    Night().CheckNight(true, false, false);
    EXPECT_FALSE(Night().isNight);
    EXPECT_EQ(Lighting::ambient(), StageNight::RainyAmbient) << "a rainy day is a little blue";
    EXPECT_EQ(UI_Stage::Instance()->GetUIColor(), Color::White());
}

TEST_F(WeatherNightTest, TheNightSwitchJumpsToTheNextChange) {
    // By day the switch goes to phase 7 of the same ten, so 20 and 23 both give 27. From the night
    // phase 8 it goes to phase 1 of the next ten, 31, passing over phase 0.
    const int cases[][2] = {{23, 27}, {28, 31}, {20, 27}};
    for (const auto& c : cases) {
        SetCount(c[0]);
        Night().ChangeNight();
        EXPECT_EQ(Data().timeCount, c[1]) << "from " << c[0];
    }
}

// A buff place's boost counts down once a second; the last second ends it and it leaves the list.
TEST_F(WeatherNightTest, ABoostCountsDownOnceASecondAndEnds) {
    auto library = std::make_shared<Work>();
    library->_data = std::make_shared<WorkData>();
    library->_data->_assetIndex = WorkIndex::MagicLibrary;
    // For a boost this value is the number of seconds left.
    library->_data->_currentValue = 2;
    WorldClock& clock = WorldClock::Instance();
    clock.AddConsumeWork(library);
    clock.AddConsumeWork(library);
    EXPECT_EQ(clock.consumeWorks.size(), 1u) << "once in the list";
    Seconds(1);
    EXPECT_EQ(library->_data->_currentValue, 1);
    // The step from 1 to 0 also takes the work off the list, in the same tick.
    Seconds(1);
    EXPECT_EQ(library->_data->_currentValue, 0);
    EXPECT_TRUE(clock.consumeWorks.empty());
    auto spent = std::make_shared<Work>();
    spent->_data = std::make_shared<WorkData>();
    clock.AddConsumeWork(spent);
    EXPECT_TRUE(clock.consumeWorks.empty()) << "nothing left to count";
}

// A fresh start of the clock with no world step due judges the weather and the night first, a
// moment later; only then does the rest of its tick run, the boosts' countdown among it.
TEST_F(WeatherNightTest, TheFirstPassJudgesTheWeatherAndTheNightBeforeTheRestOfItsTick) {
    auto herb = std::make_shared<Work>();
    herb->_data = std::make_shared<WorkData>();
    herb->_data->_assetIndex = WorkIndex::Herb;
    herb->_data->_currentValue = 5;
    WorldClock& clock = WorldClock::Instance();
    clock.AddConsumeWork(herb);
    // StartTimeFlow runs its first part inside this call, so the value is read before any frame to
    // show that the countdown has not been reached yet.
    clock.StartTimeFlow();
    EXPECT_EQ(herb->_data->_currentValue, 5) << "the tick waits for the judgement";
    // A few frames let the judgement finish and the first tick go on; it takes exactly one second
    // off the boost, 5 to 4.
    Frames(3);
    EXPECT_EQ(herb->_data->_currentValue, 4);
}
