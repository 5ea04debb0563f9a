#pragma once
#include "platform/SdkApi.h"
#include "platform/WorkerThread.h"
#include "platform/desktop/SlotFolder.h"

namespace mb::dravell {

// The cloud slot on the desktop: one file per slot in the player's folder, read and replaced on the
// platform's own thread in the order the calls were made. A missing slot reads as Ok with no
// data; a file that cannot be read or replaced answers ErrorIO, and a failed write leaves the old
// slot whole.
class DesktopCloudSaveApi : public SdkApi::ICloudSave {
public:
    DesktopCloudSaveApi(SlotFolder folder, WorkerThread& worker);

    Task<GetSlotIdsResult> GetSlotIds() override;
    Task<SaveSlotResult> SaveSlot(const std::string& slotId, const SlotInfo& slotInfo) override;
    Task<ReadSlotResult> ReadSlot(const std::string& slotId) override;
    Task<DeleteSlotResult> DeleteSlot(const std::string& slotId) override;
    Task<ResolveConflictResult> ResolveConflict(const std::string& slotId,
                                                CloudSaveResolution resolution) override;

    // Makes the next call answer with this status and do nothing else, as a failing platform would.
    static void StageFailure(CloudSaveStatus status, std::string description = {});
    // Puts a copy from another device in the cloud: the slot is in conflict until resolved.
    bool StageRemoteCopy(const std::string& slotId, const Bytes& bytes, std::string& error) const;

private:
    template <class Result>
    Task<Result> Run(std::function<Result()> job);

    DecodedSlotAnswer ReadCopies(const std::string& slotId) const;
    DecodedSlotAnswer Save(const std::string& slotId, const SlotInfo& slotInfo) const;
    DecodedSlotAnswer Delete(const std::string& slotId) const;
    DecodedSlotAnswer Resolve(const std::string& slotId, CloudSaveResolution resolution) const;
    GetSlotIdsResult ListSlots() const;

    SlotFolder folder_;
    WorkerThread& worker_;
};

} // namespace mb::dravell
