/*
 * Keeps small daily and monthly counters in the shared game data, saving through the data manager
 * as they change. Attendance runs from the month check to a mailed reward and then to the next
 * index. Play time earns access points up to a daily cap, and the rewards claimed against them are
 * listed by index, so points and claims must be reset together. Links and push gifts use similar
 * lists to remember what was already handled.
 */
#include "collections/DailyCounters.h"

#include "economy/FlowPort.h"
#include "economy/HudPort.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Ids.h"
#include "foundation/ListContains.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

constexpr int PushEventSeason = 17;
constexpr const char* AttendanceContext = "mailType_montlyRewards_sub";

DataManager& Whole() {
    return DataManager::Instance();
}

GameData& Game() {
    return Whole().mGameData;
}

BALANCE& Balance() {
    return Singleton<BALANCE>::Instance();
}

} // namespace

void DailyCounters::CheckAttendanceMonth(bool reward) {
    // Without server time nothing happens, so the device clock can neither start a month nor bring
    // a reward.
    if (!UnbiasedTime::Instance().IsServerTime()) return;
    GameData& game = Game();
    int month = UnbiasedTime::Instance().Now().Month();
    if (game.attendanceMonth != month) {
        // A stored month below 1 means none was recorded yet: the first reward is then given
        // whatever the caller asked. Any other change of month only sets the index back to the
        // first reward.
        if (game.attendanceMonth < 1)
            reward = true;
        else
            game.attendanceIndex = 0;
        game.attendanceMonth = month;
        // The index goes with the month: a quit before the next reward must not carry last
        // month's index over.
        Whole().SaveAttendanceMonth();
    }
    if (reward) AttendReward();
}

void DailyCounters::AttendReward() {
    GameData& game = Game();
    auto list = AssetManager::Instance().asset_montly28Rewards.GetMonthList(game.attendanceMonth);
    // The index points at the next reward in the month's list. With 28 rows, index 27 mails the
    // last one and index 28 mails nothing until a new month resets it.
    if (game.attendanceIndex < 0 || size_t(game.attendanceIndex) >= list.size()) return;
    const auto* row = list[size_t(game.attendanceIndex)];
    Whole().AddMail(defMailType::AttendReward, row->rewardType, row->rewardValue, AttendanceContext, true);
    // Moves on only after a reward was mailed, so each call hands out one row.
    AddAttendanceIndex(1, true);
}

void DailyCounters::AddAttendanceIndex(int value, bool save) {
    // Zero and negative values are ignored, so this method cannot move the index back.
    if (value < 1) return;
    Game().attendanceIndex += value;
    if (save) Whole().SaveAttendanceIndex();
}

void DailyCounters::AddAccessPlayPoint() {
    AddAccessPoint(Balance().PerMinute_PlayPoint);
}

int DailyCounters::AddAccessPoint(int addValue) {
    int total = Game().accessPoint + addValue;
    // Cuts the amount to what still fits: with a cap of 100, 95 points and 10 more make 105, so 5
    // are added.
    if (total > Balance().Max_AccessPoint) addValue -= total - Balance().Max_AccessPoint;
    if (addValue > 0) {
        // The day's tally and the play points grow by the same cut amount. The tally measures the
        // cap, so spending play points makes no new room under it.
        Game().accessPoint += addValue;
        Whole().AddPlayPoint(addValue, true);
    }
    return addValue;
}

bool DailyCounters::IsAccessComplete(int index) const {
    return ListContains(Game().accessComplete, index);
}

// False for an index claimed before, so a caller can tell a first claim from a repeat.
bool DailyCounters::AccessComplete(int index) {
    if (IsAccessComplete(index)) return false;
    Game().accessComplete.push_back(index);
    Whole().SaveAccessComplete();
    return true;
}

void DailyCounters::ResetDaily_AccessPoint() {
    Game().accessPoint = 0;
    Whole().SavePlayPointData();
    // Claims left from the day before would make IsAccessComplete refuse the new day's rewards.
    Reset_AcessComplete();
    if (FlowPort::Current().IsStageScene()) HudPort::Current().CheckPlayPointEvent();
}

void DailyCounters::Reset_AcessComplete() {
    Game().accessComplete.clear();
    Whole().SaveAccessComplete();
}

int DailyCounters::MaxStamp_PerDay() const {
    int stamps = Balance().MaxStamp_PerDay;
    // Owning this shop row doubles the daily stamps, for example from 10 to 20.
    return Whole().IsAlreadyPurchase(DoubleStampShopRow) ? stamps * 2 : stamps;
}

bool DailyCounters::AddPointLevel(bool addValue) {
    int next = Game().pointLevel + 1;
    // The sheet sets the highest level: when it has no row for the next one, the level stays.
    if (!AssetManager::Instance().asset_playPoint.list.Find(next)) return false;
    if (!addValue) return true;
    Game().pointLevel = next;
    Whole().SavePointLevel();
    return true;
}

void DailyCounters::AddLinkOn(int index) {
    std::vector<int>& links = Game().linkOn;
    if (!ListContains(links, index)) links.push_back(index);
    // New links go to the end, so the oldest is at the front. The 21st link pushes out the first,
    // which then no longer counts as rewarded. Adding a known link again does not move it.
    if (links.size() > size_t(MaxLinkOn)) links.erase(links.begin());
    Whole().SaveLinkOn();
}

bool DailyCounters::IsAlreadyLinkOn(int index) const {
    return ListContains(Game().linkOn, index);
}

// True only when the index is added for the first time since the last reset.
bool DailyCounters::AddPushEvent(int index) {
    if (ListContains(Game().ltPushEvent, index)) return false;
    Game().ltPushEvent.push_back(index);
    Whole().SavePushEvent();
    return true;
}

bool DailyCounters::GetPushEvent(int key) const {
    return ListContains(Game().ltPushEvent, key);
}

void DailyCounters::ResetPushEvent() {
    Game().ltPushEvent.clear();
    Whole().SavePushEvent();
}

std::string DailyCounters::GetDailyPushMsgKey() const {
    const EventData& season = Game().seasonEvent;
    // The special text needs season 17 to be active; its index alone is not enough.
    return season._isActive && season._index == PushEventSeason ? "gift_dailyPushEvent" : "gift_dailyPush";
}

void DailyCounters::AddExtraFishingCount() {
    ++Game().extraFishingCount;
    // The fishing and capsule counts share this save, so a change to either one stores through the
    // same call.
    Whole().SaveExtraCounts();
}

void DailyCounters::AddExtraCapsuleCount() {
    ++Game().extraCapsuleCount;
    Whole().SaveExtraCounts();
}

void DailyCounters::ResetExtraFishingCount() {
    Game().extraFishingCount = 0;
    Whole().SaveExtraCounts();
}

void DailyCounters::ResetExtraCapsuleCount() {
    Game().extraCapsuleCount = 0;
    Whole().SaveExtraCounts();
}

} // namespace mb
