#pragma once
#include "platform/SdkApi.h"
#include "platform/android/JavaBridge.h"

namespace mb::dravell {

// Cloud save through the platform's Java SDK; each call hands Java a proxy that completes its task
// on the platform's callback thread.
class DravellAndroidCloudSaveApi : public SdkApi::ICloudSave {
public:
    explicit DravellAndroidCloudSaveApi(java::Ref sdk);

    Task<GetSlotIdsResult> GetSlotIds() override;
    Task<SaveSlotResult> SaveSlot(const std::string& slotId, const SlotInfo& slotInfo) override;
    Task<ReadSlotResult> ReadSlot(const std::string& slotId) override;
    Task<DeleteSlotResult> DeleteSlot(const std::string& slotId) override;
    Task<ResolveConflictResult> ResolveConflict(const std::string& slotId,
                                                CloudSaveResolution resolution) override;

private:
    java::Ref dvgSdk;
};

// Who plays, asked of the platform's Java SDK.
class DravellAndroidPlayerIdentitiesApi : public SdkApi::IPlayerIdentity {
public:
    explicit DravellAndroidPlayerIdentitiesApi(java::Ref sdk);

    std::optional<PlayerIdentity> GetCurrentPlayer() override;
    Task<GetPlayerIdentitiesResult> GetPlayerIdentities(const std::vector<std::string>& playerIds) override;

private:
    java::Ref dvgSdk;
};

} // namespace mb::dravell
