#include "flow/WorldClock.h"

#include "engine/core/Component.h"
#include "flow/CachedWaits.h"
#include "foundation/BALANCE.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"

#include <cmath>

namespace mb {
namespace {

// The first pass waits this long before it judges weather and night directly.
constexpr float FirstJudgeDelay = 0.05f;

} // namespace

WorldClock::Steps WorldClock::CountSteps(DateTime now, DateTime nextCheckTime, int stepSeconds, int limit) {
    if (now <= nextCheckTime || stepSeconds <= 0) return {};
    const int64_t seconds = int64_t((now - nextCheckTime).TotalSeconds());
    const int passed = int(seconds / stepSeconds) + 1;
    return {passed, std::min(passed, std::max(limit, 0))};
}

DateTime WorldClock::SaneNextCheckTime(DateTime now, DateTime nextCheckTime, int stepSeconds) {
    const double days = (nextCheckTime - now).TotalDays();
    if (days > 1 || days < -1) return now.AddSeconds(-stepSeconds);
    if ((nextCheckTime - now).TotalSeconds() > stepSeconds) return now.AddSeconds(stepSeconds);
    return nextCheckTime;
}

bool WorldClock::IsNewDay(DateTime now, DateTime lastLoginDate, DateTime loginTime, bool serverTime) {
    if (now.Date() == lastLoginDate.Date() || !serverTime) return false;
    return now > loginTime || (loginTime - now).TotalDays() > StaleLoginDays;
}

void WorldClock::SetClockHost(Component* host) {
    host_ = host;
}

void WorldClock::StartTimeFlow() {
    Component* host = host_.TryGet();
    if (!host) return;
    host->StopCoroutine(coTimeFlow);
    coTimeFlow = host->StartCoroutine(TimeFlow(), "TimeFlow");
}

void WorldClock::BreakSleepMode() {
    sleepMode = false;
    sleepModeCount = 0;
}

void WorldClock::AddSleepModeCount() {
    if (sleepModeCount < SleepAfterTicks)
        ++sleepModeCount;
    else
        sleepMode = true;
}

Routine WorldClock::TimeFlow() {
    GameData& data = DataManager::Instance().mGameData;
    const int stepSeconds = Singleton<BALANCE>::Instance().CheckTimeSize;
    DateTime lastLoginDate = data.lastloginTime.Date();
    const DateTime now = UnbiasedTime::Instance().Now();
    data.nextCheckTime = SaneNextCheckTime(now, data.nextCheckTime, stepSeconds);
    bool start = true;
    // PENDING(Daily push gifts): GetNextPushEvent() chooses the day's next push gift.
    WorldClock::Instance().BreakSleepMode();
    while (true) {
        WorldClock::Instance().Tick(lastLoginDate, start);
        if (start) {
            co_await WaitSeconds{FirstJudgeDelay};
            // PENDING(Weather): JudgeWeather(false, true) and CheckNight(true, false, true) judge at once.
            start = false;
        }
        co_await CachedWaits::Instance().waitSec1;
    }
}

void WorldClock::Tick(DateTime& lastLoginDate, bool& start) {
    DataManager& dm = DataManager::Instance();
    GameData& data = dm.mGameData;
    const DateTime now = UnbiasedTime::Instance().Now();
    const int stepSeconds = Singleton<BALANCE>::Instance().CheckTimeSize;
    const Steps steps = CountSteps(now, data.nextCheckTime, stepSeconds, dm.LimitOfflineRewardTime);
    if (steps.passed > 0) {
        data.nextCheckTime = data.nextCheckTime.AddSeconds(double(steps.passed) * stepSeconds);
        dm.WriteKey("nextCheckTime", data.nextCheckTime);
        dm.SaveTimeCount(data.timeCount + steps.credited);
        // PENDING(Weather): JudgeWeather(true, start), CheckNight(start, true, start) and CheckGuest() move
        // on. PENDING(Photo mission): every fourth step may start the photo or cat-gift mission.
        if (sleepMode) dm.SaveActionInvoke();
        start = false;
    }
    // PENDING(Consumables): the buffs of consumeWorks count down and end with their message.
    if (IsNewDay(now, lastLoginDate, data.lastloginTime, UnbiasedTime::Instance().IsServerTime())) {
        lastLoginDate = now.Date();
        dm.SetLoginTime();
        // PENDING(Daily resets): RefreshDayWorkCount, on a new week RefreshWeekWorkCount, CheckMonthlyEvent,
        // and the next push gift.
    }
    AddSleepModeCount();
    // PENDING(Sound): PlayRandomBgm() when the music has stopped.
    if (upgradeGuideTime < MaxUpgradeGuideTime) ++upgradeGuideTime;
}

} // namespace mb
