#include "flow/WorldClock.h"
#include "flow/WorldMusic.h"

#include "collections/SeasonEvents.h"
#include "economy/SideIncomes.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Stats.h"
#include "flow/CachedWaits.h"
#include "flow/DayRefresh.h"
#include "flow/GameManager.h"
#include "flow/SceneFlow.h"
#include "flow/StageNight.h"
#include "flow/StageWeather.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/RandomHelpers.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "stage/living/Guests.h"
#include "state/DataManager.h"
#include "state/ports/ServerLogPort.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <cmath>

namespace mb {
namespace {

// Every fourth step without a mission, a working cat asks for its photo or, with four cats and a
// lucky roll (likelier in a cat-gift season), for its gift to be opened.
constexpr int CatMissionSteps = 4, GiftMissionCats = 4;
constexpr float GiftMissionRate = 30, GiftSeasonRate = 60;

void StartCatMission(int64_t timeCount) {
    SideIncomes& incomes = SideIncomes::Instance();
    if (timeCount % CatMissionSteps != 1 || incomes.screenShotMissionOn != 0) return;
    SeasonEvents& seasons = SeasonEvents::Instance();
    const bool giftSeason =
        seasons.IsSeasonEventActive() &&
        AssetManager::Instance().asset_seasonEvent.IsCatGiftEvent(seasons.ActiveEventSeason());
    const bool gift = int(DataManager::Instance().mGameData.ltUnitData.size()) >= GiftMissionCats &&
                      RandomHelpers::JudgeRate(giftSeason ? GiftSeasonRate : GiftMissionRate);
    incomes.SetScreenShotMissionOn(gift ? 2 : 1);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowScreenShotMission();
}

// The first pass waits this long before it judges weather and night directly.
constexpr float FirstJudgeDelay = 0.05f;
// Minutes of offline time with no offline gold to show for them: a leftover of an old save.
constexpr int StaleOfflineMinutes = 100;
// A gold amount this large with a zero mantissa is a broken value; it becomes a day's income.
constexpr int BrokenGoldExponent = 50;
constexpr float ZeroMantissa = 1e-5f;
constexpr float SecondsPerDay = 86400;
// Dry weather sends a gust after the first tick, then every three to five.
constexpr int FirstWindTicks = 1, MinWindTicks = 3, MaxWindTicks = 5;
// The end of a buff place's boost is told: the herb garden's critical soup, the library's recipes.
constexpr const char* CriticalSoupEndKey = "msg_criticalSoupEnd";
constexpr const char* RecipeUpEndKey = "msg_recipeUpEnd";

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

void WorldClock::OpenStage() {
    DataManager& dm = DataManager::Instance();
    Stats::SetCounter("offline_minutes", [] { return long(DataManager::Instance().GetOfflineTime()); });
    dm.CheckAllCollections();
    dm.CalculateAquaBonus();
    SceneFlow::Instance().CheckResetTimeData();
    RepairOfflineValues();
    UpdateData();
    ServerLogPort::Current().PushServerLog("Stage start complete");
    RunOnHost(StageStarted(), "StageStarted");
}

void WorldClock::RepairOfflineValues() {
    DataManager& dm = DataManager::Instance();
    GameData& data = dm.mGameData;
    if (data.offlineGold.IsZero() && dm.GetOfflineTime() > StaleOfflineMinutes) {
        data.offlineTime = 0;
        dm.SaveOfflineTime();
    }
    if (data.gold._e >= BrokenGoldExponent && std::fabs(data.gold._f) < ZeroMantissa) {
        const BigNumber old = data.gold;
        data.gold = dm.GetAverageGoldIncome() * SecondsPerDay;
        dm.SaveGoldData(old);
    }
}

void WorldClock::UpdateData() {
    DataManager::Instance().CatchUpAll();
    if (UI_Stage* hud = UI_Stage::Instance()) hud->SetFoodIcon();
    if (UI_Control::Instance().IsOpenUI(eGUISetID::OfflineGold))
        UI_Control::Instance().CloseUI(eGUISetID::OfflineGold);
    StartTimeFlow();
}

// A frame after the stage is built: a blocked player is told why, anyone else has the version noted.
Routine WorldClock::StageStarted() {
    co_await WaitFrame{};
    DataManager& dm = DataManager::Instance();
    if (dm.IsBlock())
        SceneFlow::Instance().MoveScene(SceneFlow::BlockScene);
    else
        dm.VersionCheck();
}

void WorldClock::StartTimeFlow() {
    Component* host = host_.TryGet();
    if (!host) return;
    host->StopCoroutine(coTimeFlow);
    coTimeFlow = host->StartCoroutine(TimeFlow(), "TimeFlow");
}

RoutineHandle WorldClock::RunOnHost(Routine routine, const char* name) {
    Component* host = host_.TryGet();
    return host ? host->StartCoroutine(std::move(routine), name) : RoutineHandle{};
}

void WorldClock::StopOnHost(RoutineHandle& routine) {
    if (Component* host = host_.TryGet()) host->StopCoroutine(routine);
    routine = {};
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
    WorldClock& clock = WorldClock::Instance();
    clock.windCount = 0;
    clock.targetWindCount = FirstWindTicks;
    clock.pushChoice_ = DayRefresh::GetNextPushEvent();
    clock.BreakSleepMode();
    while (true) {
        // A first pass with no world step due judges the weather and the night a moment after the
        // start, before the rest of its tick.
        const DateTime nextCheck = DataManager::Instance().mGameData.nextCheckTime;
        const bool stepDue = CountSteps(UnbiasedTime::Instance().Now(), nextCheck, stepSeconds, 1).passed > 0;
        if (start && !stepDue) {
            co_await WaitSeconds{FirstJudgeDelay};
            StageWeather::Instance().JudgeWeather(false, true);
            StageNight::Instance().CheckNight(true, false, true);
            start = false;
        }
        WorldClock::Instance().Tick(lastLoginDate, start);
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
        StageWeather::Instance().JudgeWeather(true, start);
        StageNight::Instance().CheckNight(start, true, start);
        Guests::Instance().CheckGuest();
        StartCatMission(data.timeCount);
        // The frame's flush gathers changes for a second while the world sleeps or a long press
        // is held; the step's goes out at once even then.
        if (sleepMode || (GameManager::HasInstance() && GameManager::Instance().IsPressOn()))
            dm.SaveActionInvoke();
        start = false;
    }
    Wind();
    CountDownConsumables();
    if (pushChoice_.index != DayRefresh::NoPushIndex && now.Hour() >= pushChoice_.hour &&
        DayRefresh::DeliverPushEvent(pushChoice_.index))
        pushChoice_ = DayRefresh::GetNextPushEvent();
    if (IsNewDay(now, lastLoginDate, data.lastloginTime, UnbiasedTime::Instance().IsServerTime())) {
        lastLoginDate = now.Date();
        const bool newWeek = dm.SetLoginTime();
        DayRefresh::RefreshDayWorkCount();
        if (newWeek) DayRefresh::RefreshWeekWorkCount();
        dm.CheckMonthlyEvent();
        pushChoice_ = DayRefresh::GetNextPushEvent();
    }
    AddSleepModeCount();
    if (!WorldMusic::Instance().IsBgmSounding()) WorldMusic::Instance().PlayRandomBgm();
    if (upgradeGuideTime < MaxUpgradeGuideTime) ++upgradeGuideTime;
}

void WorldClock::AddConsumeWork(const std::shared_ptr<Work>& work) {
    if (!work || !work->_data || work->_data->_currentValue <= 0) return;
    if (std::find(consumeWorks.begin(), consumeWorks.end(), work->_data) == consumeWorks.end())
        consumeWorks.push_back(work->_data);
}

// From the last to the first, as ended buffs leave the list.
void WorldClock::CountDownConsumables() {
    if (consumeWorks.empty()) return;
    for (size_t i = consumeWorks.size(); i-- > 0;) {
        WorkData& record = *consumeWorks[i];
        if (--record._currentValue >= 1) continue;
        const char* key = record._assetIndex == WorkIndex::MagicLibrary ? RecipeUpEndKey
                          : record._assetIndex == WorkIndex::Herb       ? CriticalSoupEndKey
                                                                        : nullptr;
        if (UI_Stage* hud = UI_Stage::Instance(); hud && key) hud->ShowMsg(Localization::Get(key), true, -1);
        consumeWorks.erase(consumeWorks.begin() + std::ptrdiff_t(i));
    }
    DataManager::Instance().SaveWorkData();
}

void WorldClock::Wind() {
    if (StageWeather::Instance().IsRainy()) return;
    if (windCount < targetWindCount) {
        ++windCount;
        return;
    }
    RunOnHost(StageWeather::Instance().WindEffect(), "WindEffect");
    targetWindCount = Random::Range(MinWindTicks, MaxWindTicks + 1);
    windCount = 0;
}

} // namespace mb
