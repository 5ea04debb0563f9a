/*
 * Logs each call and answers it through AnswerOnPool with a default-built result. No state is held
 * between calls, so a save has no effect on a later read, listing or delete.
 */
#include "platform/fake/FakeCloudSaveApi.h"

#include "platform/DvLog.h"
#include "platform/fake/PoolTask.h"

namespace mb::dravell {

Task<GetSlotIdsResult> FakeCloudSaveApi::GetSlotIds() {
    DvLog::Log("GetSlotIds: ");
    return AnswerOnPool(GetSlotIdsResult{});
}

// Only the slot id is used, for the log; the slot's contents are neither looked at nor kept.
Task<SaveSlotResult> FakeCloudSaveApi::SaveSlot(const std::string& slotId, const SlotInfo&) {
    DvLog::Log("SaveSlot: " + slotId);
    return AnswerOnPool(SaveSlotResult{});
}

Task<ReadSlotResult> FakeCloudSaveApi::ReadSlot(const std::string& slotId) {
    DvLog::Log("ReadSlot: " + slotId);
    return AnswerOnPool(ReadSlotResult{});
}

Task<DeleteSlotResult> FakeCloudSaveApi::DeleteSlot(const std::string& slotId) {
    DvLog::Log("DeleteSlot: " + slotId);
    return AnswerOnPool(DeleteSlotResult{});
}

// The chosen resolution is ignored, so either choice gets the same answer.
Task<ResolveConflictResult> FakeCloudSaveApi::ResolveConflict(const std::string& slotId,
                                                              CloudSaveResolution) {
    DvLog::Log("ResolveConflict: " + slotId);
    return AnswerOnPool(ResolveConflictResult{});
}

} // namespace mb::dravell
