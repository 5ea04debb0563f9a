/*
 * Plays the cloud save service with files on the local disk. The public calls pack their work into
 * a job, Run posts it to the worker, and the returned task completes with the job's result. A slot
 * has a local copy and may have a remote one; the presence of the remote file is what makes a
 * conflict, and Resolve or Delete ends it by removing that file. The private methods answer with a
 * DecodedSlotAnswer, which the jobs convert to the result type of the call.
 */
#include "platform/desktop/DesktopCloudSaveApi.h"

#include "engine/device/SaveTrouble.h"
#include "platform/DvLog.h"

#include <mutex>

namespace mb::dravell {
namespace {

using Copy = SlotFolder::Copy;

// Shared by all instances and guarded because a failure is staged on the caller's thread but taken
// on the worker's.
std::mutex stagedLock;
std::optional<DecodedSlotAnswer> stagedFailure;

// The exchange empties the stage, so one staged failure answers one call and the next call runs
// normally.
std::optional<DecodedSlotAnswer> TakeStagedFailure() {
    std::lock_guard lock(stagedLock);
    return std::exchange(stagedFailure, std::nullopt);
}

// A staged failure stands in for the call; otherwise the call is carried out.
template <class Call>
DecodedSlotAnswer StagedOr(Call call) {
    if (auto failure = TakeStagedFailure()) return *failure;
    return call();
}

DecodedSlotAnswer Answer(CloudSaveStatus status, std::string description = {}) {
    DecodedSlotAnswer answer;
    answer.status = status;
    answer.errorDescription = std::move(description);
    return answer;
}

// Turns a disk error into ErrorIO and logs it, so callers need not log it themselves.
DecodedSlotAnswer Failed(std::string description) {
    DvLog::Log("Desktop cloud save failed: " + description);
    return Answer(CloudSaveStatus::ErrorIO, std::move(description));
}

// A slot that could not be written: the player hears that the cloud copy is not kept.
DecodedSlotAnswer WriteFailed(std::string description, int cause) {
    SaveTrouble::Report(SaveTrouble::Place::Cloud, SaveTrouble::FromErrno(cause));
    return Failed(std::move(description));
}

DecodedSlotAnswer UnusableId(const std::string& slotId) {
    return Answer(CloudSaveStatus::ErrorValidation, "a slot id cannot be empty or longer than a file name");
}

// One copy of a slot as it stands on disk, or the reason it cannot be read.
bool ReadCopy(const SlotFolder& folder, const std::string& fileName, SlotInfo& copy, std::string& error) {
    // A missing file is no error: the copy comes back with neither data nor timestamp. When the
    // read fails, false is returned and the caller's copy is left untouched.
    std::string path = folder.PathOf(fileName);
    std::optional<Bytes> bytes;
    if (!SlotFile::Read(path, bytes, error)) return false;
    copy = SlotInfo();
    copy.data = std::move(bytes);
    if (copy.data) copy.serverSyncTimestamp = SlotFile::ModifiedTime(path);
    return true;
}

} // namespace

// Posted jobs hold a bare pointer to this object and the worker is held by reference, so both must
// stay alive until the queued jobs have run.
DesktopCloudSaveApi::DesktopCloudSaveApi(SlotFolder folder, WorkerThread& worker)
    : folder_(std::move(folder)), worker_(worker) {}

// Staging again before a call has taken the failure replaces the earlier one. It is taken when a
// job runs, not when a call is made, so a job already waiting in the queue can be the one that
// gets it.
void DesktopCloudSaveApi::StageFailure(CloudSaveStatus status, std::string description) {
    std::lock_guard lock(stagedLock);
    stagedFailure = Answer(status, std::move(description));
}

bool DesktopCloudSaveApi::StageRemoteCopy(const std::string& slotId, const Bytes& bytes,
                                          std::string& error) const {
    auto name = SlotFolder::FileNameOf(slotId, Copy::Remote);
    if (!name) {
        error = "unusable slot id";
        return false;
    }
    // Runs at once on the caller's thread, so the conflict exists as soon as this returns true. If
    // the folder cannot be prepared, the write is skipped and error keeps that reason.
    return folder_.Prepare(error) && SlotFile::Write(folder_.PathOf(*name), bytes, error);
}

template <class Result>
Task<Result> DesktopCloudSaveApi::Run(std::function<Result()> job) {
    TaskCompletionSource<Result> source;
    // The job carries its own copy of the source, which completes the task handed to the caller
    // below.
    worker_.Post([source, job = std::move(job)] { source.TrySetResult(job()); });
    return source.GetTask();
}

Task<GetSlotIdsResult> DesktopCloudSaveApi::GetSlotIds() {
    DvLog::Log("GetSlotIds:");
    return Run<GetSlotIdsResult>([this] {
        // The result for ids is not made from a DecodedSlotAnswer, so StagedOr does not fit here;
        // only the staged status is passed on, without its description.
        if (auto failure = TakeStagedFailure()) return GetSlotIdsResult{failure->status, {}};
        return ListSlots();
    });
}

Task<SaveSlotResult> DesktopCloudSaveApi::SaveSlot(const std::string& slotId, const SlotInfo& slotInfo) {
    DvLog::Log("SaveSlot id: " + slotId);
    // The id and the data are copied into the job, since the caller's references may be gone when
    // it runs. The inner lambda may capture by reference because StagedOr calls it before the job
    // ends.
    return Run<SaveSlotResult>(
        [this, slotId, slotInfo] { return StagedOr([&] { return Save(slotId, slotInfo); }).ToSaveResult(); });
}

Task<ReadSlotResult> DesktopCloudSaveApi::ReadSlot(const std::string& slotId) {
    DvLog::Log("ReadSlot id: " + slotId);
    return Run<ReadSlotResult>(
        [this, slotId] { return StagedOr([&] { return ReadCopies(slotId); }).ToReadResult(); });
}

Task<DeleteSlotResult> DesktopCloudSaveApi::DeleteSlot(const std::string& slotId) {
    DvLog::Log("DeleteSlot id: " + slotId);
    return Run<DeleteSlotResult>(
        [this, slotId] { return StagedOr([&] { return Delete(slotId); }).ToDeleteResult(); });
}

Task<ResolveConflictResult> DesktopCloudSaveApi::ResolveConflict(const std::string& slotId,
                                                                 CloudSaveResolution resolution) {
    DvLog::Log("ResolveConflict id: " + slotId + ", resolution: " + ToString(resolution));
    return Run<ResolveConflictResult>([this, slotId, resolution] {
        return StagedOr([&] { return Resolve(slotId, resolution); }).ToResolveResult();
    });
}

// Outside a conflict the stored slot is the cloud's copy, so it is answered as the remote one.
DecodedSlotAnswer DesktopCloudSaveApi::ReadCopies(const std::string& slotId) const {
    auto local = SlotFolder::FileNameOf(slotId, Copy::Local);
    auto remote = SlotFolder::FileNameOf(slotId, Copy::Remote);
    // Both names are checked before the disk is touched, even if only one copy exists.
    if (!local || !remote) return UnusableId(slotId);
    DecodedSlotAnswer answer = Answer(CloudSaveStatus::Ok);
    std::string error;
    if (!folder_.HasRemote(slotId)) {
        if (!ReadCopy(folder_, *local, answer.remote, error)) return Failed(error);
        return answer;
    }
    // With A stored here and B from another device, the answer is SlotConflict with A as local and
    // B as remote. If either copy cannot be read, the answer is ErrorIO instead, as the player
    // could not compare them.
    answer.status = CloudSaveStatus::SlotConflict;
    if (!ReadCopy(folder_, *local, answer.local, error) || !ReadCopy(folder_, *remote, answer.remote, error))
        return Failed(error);
    return answer;
}

DecodedSlotAnswer DesktopCloudSaveApi::Save(const std::string& slotId, const SlotInfo& slotInfo) const {
    auto local = SlotFolder::FileNameOf(slotId, Copy::Local);
    if (!local) return UnusableId(slotId);
    std::string error;
    if (!folder_.Prepare(error)) return WriteFailed(error, errno);
    // A slot without data is written as zero bytes; it is not treated as a request to delete the
    // slot.
    const Bytes empty;
    if (!SlotFile::Write(folder_.PathOf(*local), slotInfo.data ? *slotInfo.data : empty, error))
        return WriteFailed(error, errno);
    // Cleared as soon as the write has succeeded and before the conflict check, because a conflict
    // is not a failure to store.
    SaveTrouble::Clear(SaveTrouble::Place::Cloud);
    if (!folder_.HasRemote(slotId)) return Answer(CloudSaveStatus::Ok);
    // The device's copy is kept, and the player is asked which of the two wins.
    return ReadCopies(slotId);
}

DecodedSlotAnswer DesktopCloudSaveApi::Delete(const std::string& slotId) const {
    auto local = SlotFolder::FileNameOf(slotId, Copy::Local);
    auto remote = SlotFolder::FileNameOf(slotId, Copy::Remote);
    if (!local || !remote) return UnusableId(slotId);
    std::string error;
    // Stops at the first failure: if the local copy cannot be removed, the remote one is not
    // tried.
    if (!SlotFile::Remove(folder_.PathOf(*local), error) || !SlotFile::Remove(folder_.PathOf(*remote), error))
        return Failed(error);
    return Answer(CloudSaveStatus::Ok);
}

DecodedSlotAnswer DesktopCloudSaveApi::Resolve(const std::string& slotId,
                                               CloudSaveResolution resolution) const {
    auto local = SlotFolder::FileNameOf(slotId, Copy::Local);
    auto remote = SlotFolder::FileNameOf(slotId, Copy::Remote);
    if (!local || !remote) return UnusableId(slotId);
    // With no remote copy there is nothing to settle, so resolving a second time answers Ok and
    // changes nothing.
    if (!folder_.HasRemote(slotId)) return Answer(CloudSaveStatus::Ok);
    std::string error;
    // With local A and remote B, KeepRemote first writes B over A; any other resolution leaves A
    // in place. The remote file goes last, so a failure before that point leaves the slot in
    // conflict and it can be resolved again.
    if (resolution == CloudSaveResolution::KeepRemote) {
        SlotInfo copy;
        if (!ReadCopy(folder_, *remote, copy, error)) return Failed(error);
        if (!SlotFile::Write(folder_.PathOf(*local), copy.data.value_or(Bytes{}), error))
            return Failed(error);
    }
    if (!SlotFile::Remove(folder_.PathOf(*remote), error)) return Failed(error);
    return Answer(CloudSaveStatus::Ok);
}

GetSlotIdsResult DesktopCloudSaveApi::ListSlots() const {
    GetSlotIdsResult result;
    std::string error;
    if (!folder_.List(result.slotIds, error)) {
        // Called for its log line; the answer is dropped because this result has a type of its
        // own.
        Failed(error);
        result.status = CloudSaveStatus::ErrorIO;
    }
    return result;
}

} // namespace mb::dravell
