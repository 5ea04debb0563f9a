#include "platform/CloudSaveTypes.h"

#include "platform/StatusName.h"

namespace mb::dravell {

std::string ToString(CloudSaveStatus status) {
    return StatusName(int32_t(status), {{0, "Ok"},
                                        {1, "SlotConflict"},
                                        {1000, "ErrorUnknown"},
                                        {1001, "ErrorUnknownSlotId"},
                                        {1002, "ErrorSlotLimitExceeded"},
                                        {1003, "ErrorNetwork"},
                                        {1004, "ErrorPlatformNotInitialized"},
                                        {1005, "ErrorUserProfileNotSelected"},
                                        {1006, "ErrorInterruptedByProfileSwitch"},
                                        {1007, "ErrorSizeLimitExceeded"},
                                        {1008, "ErrorIO"},
                                        {1009, "ErrorInternal"},
                                        {1010, "ErrorValidation"}});
}

std::string ToString(CloudSaveResolution resolution) {
    return StatusName(int32_t(resolution), {{0, "KeepLocal"}, {1, "KeepRemote"}});
}

namespace {
std::optional<ConflictResolution> ConflictOf(const DecodedSlotAnswer& answer) {
    if (answer.status != CloudSaveStatus::SlotConflict) return std::nullopt;
    return ConflictResolution{answer.local, answer.remote};
}
} // namespace

ReadSlotResult DecodedSlotAnswer::ToReadResult() const {
    ReadSlotResult result{status, errorDescription, SlotInfo(), ConflictOf(*this)};
    // Outside a conflict the slot info is the cloud copy that was read, empty when there is none.
    if (!result.conflictResolution) result.slotInfo = remote;
    return result;
}

SaveSlotResult DecodedSlotAnswer::ToSaveResult() const {
    return {status, errorDescription, ConflictOf(*this)};
}

DeleteSlotResult DecodedSlotAnswer::ToDeleteResult() const {
    return {status, errorDescription, ConflictOf(*this)};
}

ResolveConflictResult DecodedSlotAnswer::ToResolveResult() const {
    return {status, errorDescription};
}

} // namespace mb::dravell
