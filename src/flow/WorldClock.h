#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "flow/DayRefresh.h"

#include <memory>
#include <vector>

namespace mb {

class Component;
class Work;
struct WorkData;

// The stage's world clock, a group of its world owner: once a second it credits whole steps of
// time to the saved count (weather, night and guests move on with each step), counts toward sleep
// mode and notices a new day. Every start begins a fresh first pass from the saved values.
class WorldClock : public MethodGroup<WorldClock> {
public:
    // Ticks without a press before the world sleeps: the twelfth enters sleep mode.
    static constexpr int SleepAfterTicks = 11;
    static constexpr int MaxUpgradeGuideTime = 999;
    // A saved login this many days ahead of now is a clock turned back, and a new day is granted.
    static constexpr double StaleLoginDays = 10;

    // Steps a tick credits when now lies past the next check time: whole steps, one more for the
    // step begun; the saved count takes at most limit of them.
    struct Steps {
        int passed = 0;
        int credited = 0;
    };
    static Steps CountSteps(DateTime now, DateTime nextCheckTime, int stepSeconds, int limit);
    // A next check time more than a day off is pulled to one step before now; one more than a step
    // ahead comes back to one step ahead.
    static DateTime SaneNextCheckTime(DateTime now, DateTime nextCheckTime, int stepSeconds);
    // A new day by whole dates (a month later on the same day number is a new day too), once the
    // server's time is known, and later than the saved login or far before it.
    static bool IsNewDay(DateTime now, DateTime lastLoginDate, DateTime loginTime, bool serverTime);

    // The stage comes up: stale offline values are repaired, the works catch up with the time away
    // and the clock starts; on the next frame a blocked player goes to the block scene.
    void OpenStage();
    // The works catch up with the time away, then the clock starts afresh: at the stage's creation
    // and on every return to the game.
    void UpdateData();
    // A world owner is live and runs the clock.
    bool HasClockHost() const { return bool(host_); }

    void StartTimeFlow();
    // Runs a routine that ends with the stage.
    RoutineHandle RunOnHost(Routine routine, const char* name);
    void StopOnHost(RoutineHandle& routine);
    void BreakSleepMode();
    bool IsSleepMode() const { return sleepMode; }
    void AddSleepModeCount();
    void ResetUpgradeGuideTime() { upgradeGuideTime = 0; }
    // A buff place's remaining seconds count down once a second; it ends with its message.
    void AddConsumeWork(const std::shared_ptr<Work>& work);

    std::vector<std::shared_ptr<WorkData>> consumeWorks;

    bool sleepMode = false;
    int sleepModeCount = 0;
    int upgradeGuideTime = 0;

protected:
    // The clock runs on the world owner's object and ends with its scene.
    void SetClockHost(Component* host);

private:
    static Routine TimeFlow();
    static Routine StageStarted();
    static void RepairOfflineValues();
    void Tick(DateTime& lastLoginDate, bool& start);
    // Dry weather's gusts, every few ticks.
    void Wind();
    void CountDownConsumables();

    Ref<Component> host_;
    DayRefresh::PushChoice pushChoice_;
    RoutineHandle coTimeFlow;
    int windCount = 0, targetWindCount = 0;
};

} // namespace mb
