#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mb::dravell {

using Bytes = std::vector<uint8_t>;

// Statuses travel as plain numbers: a value outside the set passes through unchanged.
enum class CloudSaveStatus : int32_t {
    Ok = 0,
    SlotConflict = 1,
    ErrorUnknown = 1000,
    ErrorUnknownSlotId = 1001,
    ErrorSlotLimitExceeded = 1002,
    ErrorNetwork = 1003,
    ErrorPlatformNotInitialized = 1004,
    ErrorUserProfileNotSelected = 1005,
    ErrorInterruptedByProfileSwitch = 1006,
    ErrorSizeLimitExceeded = 1007,
    ErrorIO = 1008,
    ErrorInternal = 1009,
    ErrorValidation = 1010,
};
std::string ToString(CloudSaveStatus status);

enum class CloudSaveResolution : int32_t { KeepLocal = 0, KeepRemote = 1 };
std::string ToString(CloudSaveResolution resolution);

// One copy of a slot. Absent data means there is no such copy.
struct SlotInfo {
    std::optional<Bytes> data;
    std::optional<std::string> serverSyncTimestamp;

    SlotInfo() = default;
    explicit SlotInfo(Bytes bytes) : data(std::move(bytes)) {}
    const std::optional<Bytes>& GetDataBytes() const { return data; }
    const std::optional<std::string>& GetServerSyncTimestamp() const { return serverSyncTimestamp; }
    void SetServerSyncTimestamp(std::string timestamp) { serverSyncTimestamp = std::move(timestamp); }
};

// The device's copy and the cloud's copy of a slot in conflict.
struct ConflictResolution {
    SlotInfo local;
    SlotInfo remote;
};

struct ReadSlotResult {
    CloudSaveStatus status = CloudSaveStatus::Ok;
    std::string errorDescription;
    std::optional<SlotInfo> slotInfo;
    std::optional<ConflictResolution> conflictResolution;
};

struct SaveSlotResult {
    CloudSaveStatus status = CloudSaveStatus::Ok;
    std::string errorDescription;
    std::optional<ConflictResolution> conflictResolution;
};

struct DeleteSlotResult {
    CloudSaveStatus status = CloudSaveStatus::Ok;
    std::string errorDescription;
    std::optional<ConflictResolution> conflictResolution;
};

struct ResolveConflictResult {
    CloudSaveStatus status = CloudSaveStatus::Ok;
    std::string errorDescription;
};

struct GetSlotIdsResult {
    CloudSaveStatus status = CloudSaveStatus::Ok;
    std::vector<std::string> slotIds;
};

// The six values every cloud-save answer comes down to, and the results built from them.
struct DecodedSlotAnswer {
    CloudSaveStatus status = CloudSaveStatus::ErrorUnknown;
    std::string errorDescription;
    SlotInfo local;
    SlotInfo remote;

    ReadSlotResult ToReadResult() const;
    SaveSlotResult ToSaveResult() const;
    DeleteSlotResult ToDeleteResult() const;
    ResolveConflictResult ToResolveResult() const;
};

} // namespace mb::dravell
