#include "state/CloudData.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/device/Preferences.h"
#include "foundation/UnbiasedTime.h"
#include "platform/DravellCloudSave.h"
#include "platform/DravellSdk.h"
#include "state/CloudSaveRunner.h"
#include "state/CopyChoice.h"
#include "state/DataManager.h"
#include "state/LocalBackup.h"
#include "state/LocalSave.h"
#include "state/SaveChoice.h"
#include "state/SaveKey.h"
#include "state/SetAsideCopies.h"
#include "state/ports/AccountDeletionPort.h"
#include "state/ports/GameFlowPort.h"
#include "state/ports/SaveChooserPort.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

using dravell::CloudSaveResolution;
using dravell::CloudSaveStatus;
using dravell::DravellCloudSave;
using Mode = CloudData::SaveMode;

constexpr double CloudIntervalSeconds = 30;
// A cloud that refused a write is tried again after twice the pause before it, up to this: a
// failing cloud is not asked twice a minute for as long as the game runs.
constexpr double LongestCloudRetrySeconds = 8 * 60;
constexpr double BackupIntervalSeconds = 1;
// A new player with no more than this many cats and less gold than this is not saved yet.
constexpr size_t NewPlayerCats = 1;
constexpr float NewPlayerGold = 100;
// Conflicting copies this close in time with the same play time are one and the same play.
constexpr double SameSaveSeconds = 10;
// A cloud copy saved "in the future" leaves the next cloud write this much earlier.
constexpr double FutureCloudHours = 1;
constexpr const char* ReloadScene = "ready";
constexpr const char* UserIdKey = "userID";

struct Store {
    bool setUp = false;
    DravellSlotData slot;
    // Cloud writes that failed in a row.
    int cloudFailures = 0;
};

Store& S() {
    static Store store;
    return store;
}

DateTime Now() {
    return UnbiasedTime::Instance().Now();
}

const std::string& UserId() {
    return DataManager::Instance().GetUserID();
}

// Who opened a chooser decides which hold on saving its device action lifts.
enum class ChooserCaller { Loader, CloudWrite };

void KeepDevice(ChooserCaller caller) {
    CloudData::CallResolveConflict(CloudSaveResolution::KeepLocal);
    (caller == ChooserCaller::Loader ? CloudData::s_IsForceNotSave : CloudData::s_IsForceNotSaveForConflict) =
        false;
    SaveChooserPort::Current().CloseSaveChooser();
}

// Reloads the cloud's copy through the loading scene, once the platform has made it the slot.
void KeepCloud() {
    if (CloudData::CallResolveConflict(CloudSaveResolution::KeepRemote).status != CloudSaveStatus::Ok) return;
    LocalBackup::Blank(UserId());
    SaveChooserPort::Current().CloseSaveChooser();
    GameFlowPort::Current().MoveScene(ReloadScene, [] {
        DataManager::Instance().ResetAllData();
        Singleton<DataManager>::Delete();
        SaveChooserPort::Current().DeleteScreenManager();
    });
}

void OpenChooser(const dravell::ConflictResolution& pair, ChooserCaller caller) {
    SaveChooserPort::Current().OpenSaveChooser(SaveChoice::FromCopies(pair.local.data, pair.remote.data),
                                               KeepCloud, [caller] { KeepDevice(caller); });
}

// --- Writing.

// How long after the last cloud write the next unforced one comes.
double CloudPauseSeconds() {
    double pause = CloudIntervalSeconds;
    for (int i = 0; i < S().cloudFailures && pause < LongestCloudRetrySeconds; ++i)
        pause *= 2;
    return std::min(pause, LongestCloudRetrySeconds);
}

// Saving is allowed at all: in a play scene, past the first steps of a new player, with no chooser
// waiting.
bool MayWrite() {
    if (!GameFlowPort::IsAttached() || !DataManager::HasInstance()) return false;
    const GameFlowPort& flow = GameFlowPort::Current();
    if (!flow.IsStageScene() && !flow.IsTowerScene()) return false;
    const GameData& data = DataManager::Instance().mGameData;
    if (data.ltUnitData.size() <= NewPlayerCats && data.gold < BigNumber(NewPlayerGold, 0)) return false;
    return !CloudData::s_IsForceNotSave && !CloudData::s_IsForceNotSaveForConflict;
}

// The backup and its notes go to the disk's writer at once, and it writes them without waiting out
// its interval: the frame's end comes only after the frame is drawn, which on a slow machine takes
// most of a second, and a write of other keys may have just gone before.
void StartWritingBackup() {
    Preferences::HandOverNow();
}

void WriteBackup(DateTime now) {
    LocalBackup::Write(UserId(), CloudData::SlotData().MakeSlotDataToByte(now));
    StartWritingBackup();
}

// A write in progress: what the policy chose, and the cloud's answer still to come.
struct PendingWrite {
    Mode mode = Mode::Fail;
    bool succeeded = false;
    std::optional<dravell::Task<dravell::SaveSlotResult>> cloud;
};

PendingWrite WriteByPolicy(bool isForce) {
    PendingWrite write;
    write.mode = CloudData::HowSave(isForce);
    if (write.mode == Mode::Fail) return write;
    Bytes slot = CloudData::SlotData().MakeSlotDataToByte(Now());
    LocalBackup::Write(UserId(), slot);
    DateTime now = Now();
    if (write.mode == Mode::ToLocal) {
        CloudData::s_LastSavedLocalTime = now;
        StartWritingBackup();
        // A forced save that could reach the backup alone did not go through.
        write.succeeded = !isForce;
        return write;
    }
    CloudData::s_LastSavedTime = now;
    LocalBackup::SetCloudWritePending(UserId(), true);
    StartWritingBackup();
    write.cloud = DravellCloudSave::SaveSlot(CloudData::SlotKey, dravell::SlotInfo(std::move(slot)));
    return write;
}

bool OnCloudWritten(const dravell::SaveSlotResult& result) {
    bool reached = result.status == CloudSaveStatus::Ok || result.status == CloudSaveStatus::SlotConflict;
    S().cloudFailures = reached ? 0 : S().cloudFailures + 1;
    if (result.status == CloudSaveStatus::Ok) LocalBackup::SetCloudWritePending(UserId(), false);
    if (result.status == CloudSaveStatus::SlotConflict && result.conflictResolution) {
        dravell::DravellSdk::HideDravellAccessButton();
        SaveChooserPort::Current().CloseAllUI();
        CloudData::s_IsForceNotSaveForConflict = true;
        OpenChooser(*result.conflictResolution, ChooserCaller::CloudWrite);
    }
    return reached;
}

Routine AwaitCloudWrite(dravell::Task<dravell::SaveSlotResult> task, std::function<void(bool)> callback) {
    while (!task.IsCompleted())
        co_await WaitFrame{};
    bool succeeded = OnCloudWritten(task.Result());
    if (callback) callback(succeeded);
}

// --- Loading.

// The local side of a conflict, unless both sides are one play: then the device's copy is kept
// at once. Otherwise the player is asked while the device's copy is played.
std::optional<Bytes> SettleConflictAtLoad(const dravell::ConflictResolution& pair) {
    const std::optional<Bytes>& local = pair.local.data;
    const std::optional<Bytes>& remote = pair.remote.data;
    if (!local || !remote) return local;
    SaveChoice choice = SaveChoice::FromCopies(local, remote);
    double apart = std::abs((choice.device.savedAt - choice.cloud.savedAt).TotalSeconds());
    if (choice.device.playMinutes == choice.cloud.playMinutes && apart < SameSaveSeconds) {
        CloudData::CallResolveConflict(CloudSaveResolution::KeepLocal);
    } else {
        CloudData::s_IsForceNotSave = true;
        OpenChooser(pair, ChooserCaller::Loader);
    }
    return local;
}

// Whether a read answered the slot's state; anything else leaves the cloud's copy unknown.
bool ReadAnswered(CloudSaveStatus status) {
    return status == CloudSaveStatus::Ok || status == CloudSaveStatus::SlotConflict ||
           status == CloudSaveStatus::ErrorUnknownSlotId;
}

void FollowCloudTime(const SaveCopy& cloud) {
    if (cloud.savedAt > Now())
        CloudData::s_LastSavedTime = CloudData::s_LastSavedTime - TimeSpan::FromHours(FutureCloudHours);
    else
        CloudData::s_LastSavedTime = cloud.savedAt;
}

void KeepAside(SaveCopy& copy, std::string_view what, bool& keptAny) {
    if (!copy.IsDamaged() || copy.keptAside) return;
    SetAsideCopies::Keep(what, copy.found);
    copy.found.clear();
    copy.keptAside = true;
    keptAny = true;
}

// Loads a readable copy; one that still fails is damaged after all.
bool TryLoad(SaveCopy& copy) {
    try {
        CloudData::SlotData().ResetFromBytes(copy.slot);
        DataManager::Instance().LoadGameData();
        return true;
    } catch (const SlotDataError&) {
        copy.MarkDamaged();
        return false;
    }
}

void StartNewTown() {
    DataManager& manager = DataManager::Instance();
    manager.mGameData = GameData();
    CloudData::SlotData().Clear();
    manager.CheckGameData();
}

} // namespace

void CloudData::SetUp() {
    Store& store = S();
    if (store.setUp) return;
    static const bool resetHooked = (Engine::OnReset([] {
                                         S() = Store();
                                         s_IsForceNotSave = s_IsForceNotSaveForConflict = false;
                                     }),
                                     true);
    (void)resetHooked;
    store.setUp = true;
    s_LastSavedTime = s_LastSavedLocalTime = Now();
}

DravellSlotData& CloudData::SlotData() {
    return S().slot;
}

void CloudData::MarkUserDataError() {
    GameFlowPort::Current().SetNeedUserDataErrorRecord();
}

bool CloudData::KeyExists(std::string_view key) {
    return SlotData().KeyExists(key);
}

void CloudData::DeleteKey(std::string_view key) {
    SlotData().DeletKey(key);
}

std::optional<std::string> CloudData::LoadString(std::string_view key) {
    if (key != UserIdKey) return std::nullopt;
    std::optional<dravell::PlayerIdentity> player = dravell::DravellPlayerIdentity::GetCurrentPlayer();
    if (!player) return std::nullopt;
    return player->playerId;
}

DateTime CloudData::GetTimestamp() {
    return Clock::Current().UtcNow();
}

CloudData::SaveMode CloudData::HowSave(bool isForce) {
    SetUp();
    if (!MayWrite()) return Mode::Fail;
    // While the cloud's copy is unknown, a town begun afresh reaches the backup alone.
    bool held = LocalBackup::IsCloudHeld(UserId());
    if (isForce) return held ? Mode::ToLocal : Mode::ToSlot;
    DateTime now = Now();
    if (!held && (now - s_LastSavedTime).TotalSeconds() >= CloudPauseSeconds()) return Mode::ToSlot;
    if (std::abs((now - s_LastSavedLocalTime).TotalSeconds()) >= BackupIntervalSeconds) return Mode::ToLocal;
    return Mode::Fail;
}

Routine CloudData::SaveDataToSlot(bool isForce, std::function<void(bool)> callback) {
    PendingWrite write = WriteByPolicy(isForce);
    if (write.cloud)
        co_await AwaitCloudWrite(*write.cloud, std::move(callback));
    else if (callback)
        callback(write.succeeded);
}

CloudData::SaveMode CloudData::CreateBackup() {
    PendingWrite write = WriteByPolicy(false);
    if (write.cloud)
        CloudSaveRunner::Instance().StartCoroutine(AwaitCloudWrite(*write.cloud, {}), "CloudData");
    return write.mode;
}

bool CloudData::WriteBackupNow() {
    SetUp();
    if (!MayWrite()) return false;
    DateTime now = Now();
    WriteBackup(now);
    s_LastSavedLocalTime = now;
    return true;
}

bool CloudData::HoldBackupUntilDue() {
    SetUp();
    if (!MayWrite()) return false;
    DateTime now = Now();
    double since = std::abs((now - s_LastSavedLocalTime).TotalSeconds());
    if (since >= BackupIntervalSeconds) return false;
    LocalBackup::Write(UserId(), SlotData().MakeSlotDataToByte(now));
    Preferences::HandOverAt(BackupIntervalSeconds - since);
    return true;
}

void CloudData::LoadGameData() {
    SetUp();
    if (DataManager::Instance().loadDataComplete) return;
    s_IsForceNotSave = s_IsForceNotSaveForConflict = false;
    dravell::ReadSlotResult result = DravellCloudSave::ReadSlot(SlotKey).Wait();
    std::optional<Bytes> candidate;
    if (result.status == CloudSaveStatus::SlotConflict) {
        if (result.conflictResolution) candidate = SettleConflictAtLoad(*result.conflictResolution);
    } else if (result.slotInfo) {
        candidate = result.slotInfo->data;
    }
    bool answered = ReadAnswered(result.status);
    DravellBuild_SetData(std::move(candidate), !answered);
    if (answered) LocalBackup::SetCloudHold(UserId(), false);
    GameFlowPort::Current().SetSoundVolume(LocalSave::GetFloat(SaveKey::Volume_UI, 1));
}

void CloudData::DravellBuild_SetData(std::optional<Bytes> cloudBytes, bool cloudReadFailed) {
    SetUp();
    std::string userId = UserId();
    SaveCopy backup = SaveCopy::FromBackupText(LocalBackup::Read(userId));
    SaveCopy cloud = SaveCopy::FromSlot(cloudBytes);
    if (cloud.IsReadable()) FollowCloudTime(cloud);
    CopyChoice::Notes notes{LocalBackup::IsCloudWritePending(userId), LocalBackup::IsCloudHeld(userId)};
    bool keptAny = false;
    CopyChoice::Chosen loaded = CopyChoice::Chosen::None;
    for (;;) {
        KeepAside(cloud, "cloud", keptAny);
        KeepAside(backup, "backup", keptAny);
        CopyChoice::Chosen chosen = CopyChoice::Choose(cloud, backup, notes);
        if (chosen == CopyChoice::Chosen::None) break;
        if (TryLoad(chosen == CopyChoice::Chosen::Cloud ? cloud : backup)) {
            loaded = chosen;
            break;
        }
    }
    // The town played while the cloud was out of reach gives way to the real one, but is kept.
    if (notes.cloudHeld && loaded == CopyChoice::Chosen::Cloud && backup.IsReadable())
        SetAsideCopies::Keep("stopgap-backup", LocalBackup::Read(userId));
    if (loaded == CopyChoice::Chosen::None) {
        StartNewTown();
        if (keptAny) SaveChooserPort::Current().ShowSavesSetAside();
    }
    if (cloudReadFailed && loaded != CopyChoice::Chosen::Backup) LocalBackup::SetCloudHold(UserId(), true);
}

dravell::ResolveConflictResult CloudData::CallResolveConflict(dravell::CloudSaveResolution resolution) {
    return DravellCloudSave::ResolveConflict(SlotKey, resolution).Wait();
}

Routine CloudData::RemoveInvalidSlotId() {
    co_await WaitFrame{};
    dravell::Task<dravell::GetSlotIdsResult> listing = DravellCloudSave::GetSlotIds();
    while (!listing.IsCompleted())
        co_await WaitFrame{};
    if (listing.Result().status != CloudSaveStatus::Ok) co_return;
    std::vector<std::string> ids = listing.Result().slotIds;
    for (const std::string& id : ids) {
        if (std::find(UserSlots.begin(), UserSlots.end(), id) != UserSlots.end()) continue;
        DravellCloudSave::DeleteSlot(id);
        co_await WaitFrame{};
    }
}

void CloudData::DeletePlayerData() {
    dravell::GetSlotIdsResult listing = DravellCloudSave::GetSlotIds().Wait();
    bool allDeleted = listing.status == CloudSaveStatus::Ok;
    if (allDeleted)
        for (const std::string& id : listing.slotIds)
            allDeleted = DravellCloudSave::DeleteSlot(id).Wait().status == CloudSaveStatus::Ok && allDeleted;
    if (allDeleted)
        AccountDeletionPort::Current().ShowMsg();
    else
        AccountDeletionPort::Current().ShowFailure();
}

void CloudData::DeleteFile() {
    SetUp();
    S().slot = DravellSlotData();
    DravellCloudSave::DeleteSlot(SlotKey).Wait();
    LocalBackup::Blank(UserId());
}

} // namespace mb
