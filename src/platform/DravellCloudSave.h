#pragma once
#include "platform/SdkApi.h"

namespace mb::dravell {

// The player's named save slots in the platform's cloud. Every call answers at once with a task
// that completes on a platform thread; a caller may block any thread on it, the main one too.
class DravellCloudSave {
public:
    using SlotInfo = dravell::SlotInfo;
    using CloudSaveStatus = dravell::CloudSaveStatus;
    using CloudSaveResolution = dravell::CloudSaveResolution;

    static Task<GetSlotIdsResult> GetSlotIds();
    static Task<SaveSlotResult> SaveSlot(const std::string& slotId, const SlotInfo& slotInfo);
    static Task<ReadSlotResult> ReadSlot(const std::string& slotId);
    static Task<DeleteSlotResult> DeleteSlot(const std::string& slotId);
    static Task<ResolveConflictResult> ResolveConflict(const std::string& slotId,
                                                       CloudSaveResolution resolution);
};

// Who the player is, as the platform knows them.
class DravellPlayerIdentity {
public:
    // At once; none when nobody is playing.
    static std::optional<PlayerIdentity> GetCurrentPlayer();
    static Task<GetPlayerIdentitiesResult> GetPlayerIdentities(const std::vector<std::string>& playerIds);
};

} // namespace mb::dravell
