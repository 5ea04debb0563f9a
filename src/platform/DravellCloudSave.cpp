#include "platform/DravellCloudSave.h"

#include "platform/SdkProvider.h"

namespace mb::dravell {
namespace {
SdkApi::ICloudSave& Cloud() {
    return SdkHolder::dvsdk().GetCloudSaveApi();
}
SdkApi::IPlayerIdentity& Identity() {
    return SdkHolder::dvsdk().GetPlayerIdentityApi();
}
} // namespace

Task<GetSlotIdsResult> DravellCloudSave::GetSlotIds() {
    return Cloud().GetSlotIds();
}
Task<SaveSlotResult> DravellCloudSave::SaveSlot(const std::string& slotId, const SlotInfo& slotInfo) {
    return Cloud().SaveSlot(slotId, slotInfo);
}
Task<ReadSlotResult> DravellCloudSave::ReadSlot(const std::string& slotId) {
    return Cloud().ReadSlot(slotId);
}
Task<DeleteSlotResult> DravellCloudSave::DeleteSlot(const std::string& slotId) {
    return Cloud().DeleteSlot(slotId);
}
Task<ResolveConflictResult> DravellCloudSave::ResolveConflict(const std::string& slotId,
                                                              CloudSaveResolution resolution) {
    return Cloud().ResolveConflict(slotId, resolution);
}

std::optional<PlayerIdentity> DravellPlayerIdentity::GetCurrentPlayer() {
    return Identity().GetCurrentPlayer();
}
Task<GetPlayerIdentitiesResult>
DravellPlayerIdentity::GetPlayerIdentities(const std::vector<std::string>& playerIds) {
    return Identity().GetPlayerIdentities(playerIds);
}

} // namespace mb::dravell
