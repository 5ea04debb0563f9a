/*
 * Runs the life of the player state: load once, reset, and stamp identity, login and checks.
 * Changes are made in mGameData and written under their keys through the whole data manager.
 */
#include "state/PlayerState.h"

#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"
#include "state/ports/ServerLogPort.h"

#include <fmt/format.h>

namespace mb {
namespace {

constexpr const char* VersionKey = "lastVersion";

DataManager& Whole() {
    return DataManager::Instance();
}

} // namespace

void PlayerState::LoadGameData() {
    if (loadDataComplete) return;
    Whole().CheckGameData();
}

void PlayerState::ResetPlayerState() {
    loadDataComplete = false;
    mGameData = GameData();
    // These lists share ownership of the old state's records, so they must be emptied along with
    // it.
    dicEquipType.clear();
    dicKittyEquipType.clear();
    ltFurnitureSlotType = {};
}

void PlayerState::SetBlock(bool on) {
    // A repeated answer from the server ends here and causes no write or flush.
    if (on == mGameData.isBlock) return;
    mGameData.isBlock = on;
    Whole().WriteKey("isBlock", mGameData.isBlock);
    Whole().SaveActionInvoke();
}

void PlayerState::VersionCheck() {
    std::string current = MB_VERSION;
    std::string last = CloudData::KeyExists(VersionKey) ? CloudData::Load(VersionKey, current) : current;
    if (last != current) Whole().esFile.Save(VersionKey, current);
    ServerLogPort::Current().PushServerLog(
        fmt::format("Last Version Check -- last : {0} -- cur : {1}", last, current));
}

bool PlayerState::SetLoginTime() {
    DateTime now = UnbiasedTime::Instance().Now();
    // Has to be read before the next line overwrites it, as the week comparison needs both times.
    DateTime previous = mGameData.lastloginTime;
    mGameData.lastloginTime = now;
    // Two logins in the same week share a boundary and give 0 days; logins in neighbouring weeks
    // give 7.
    Whole().WriteKey("loginTime", now);
    // A login in another week than the last: their week boundaries lie a week or more apart.
    return (DataManager::GetNextWeekTime(now) - DataManager::GetNextWeekTime(previous)).TotalDays() >= 7;
}

void PlayerState::SetNewUserID() {
    mGameData.userID = GameData::NewGuid();
    Whole().WriteKey("userID", mGameData.userID);
}

void PlayerState::SaveNextCheckTime(DateTime nextTime) {
    mGameData.nextCheckTime = nextTime;
    Whole().WriteKey("nextCheckTime", nextTime);
}

} // namespace mb
