#pragma once
#include "platform/SdkApi.h"

namespace mb::dravell {

// The dummy's cloud: every call succeeds and nothing is kept, so a read never finds a slot.
class FakeCloudSaveApi : public SdkApi::ICloudSave {
public:
    Task<GetSlotIdsResult> GetSlotIds() override;
    Task<SaveSlotResult> SaveSlot(const std::string& slotId, const SlotInfo& slotInfo) override;
    Task<ReadSlotResult> ReadSlot(const std::string& slotId) override;
    Task<DeleteSlotResult> DeleteSlot(const std::string& slotId) override;
    Task<ResolveConflictResult> ResolveConflict(const std::string& slotId,
                                                CloudSaveResolution resolution) override;
};

} // namespace mb::dravell
