/*
 * Turns cloud-save and player-identity requests into calls on one Java SDK object. A request with
 * a result goes through CallWithProxy: it builds a callback proxy, appends it as the last Java
 * argument and returns the proxy's task. The callback type named in each call picks the conversion
 * that later turns Java's answer into the C++ result. GetCurrentPlayer is the exception, since it
 * reads its answer straight from the returned object.
 */
#include "platform/android/DravellAndroidCloudSaveApi.h"

#include "platform/StatusName.h"

#include "engine/device/Codec.h"
#include "platform/android/DravellAndroidCloudSaveCallback.h"
#include "platform/android/DravellJavaConverter.h"

namespace mb::dravell {
DravellAndroidCloudSaveApi::DravellAndroidCloudSaveApi(java::Ref sdk) : dvgSdk(std::move(sdk)) {}

Task<GetSlotIdsResult> DravellAndroidCloudSaveApi::GetSlotIds() {
    DvLog::Log("GetSlotIds:");
    return CallWithProxy<DravellAndroidGetSlotIdsCallback>(*dvgSdk, "getSlotIds", {});
}

// Data crosses to Java as Base64 text. A slot without data sends null instead, while a buffer that
// is present but holds no bytes still sends a string.
Task<SaveSlotResult> DravellAndroidCloudSaveApi::SaveSlot(const std::string& slotId,
                                                          const SlotInfo& slotInfo) {
    DvLog::Log("SaveSlot id: " + slotId);
    java::Value data;
    if (slotInfo.data) {
        std::string base64 = Codec::Base64Encode(
            std::string_view(reinterpret_cast<const char*>(slotInfo.data->data()), slotInfo.data->size()));
        // This line has to come before the move below, which leaves base64 unspecified.
        DvLog::Log("  base64String :" + base64);
        data = std::move(base64);
    }
    return CallWithProxy<DravellAndroidSaveSlotCallback>(*dvgSdk, "saveSlot", {slotId, data});
}

Task<ReadSlotResult> DravellAndroidCloudSaveApi::ReadSlot(const std::string& slotId) {
    DvLog::Log("ReadSlot id: " + slotId);
    return CallWithProxy<DravellAndroidReadSlotCallback>(*dvgSdk, "readSlot", {slotId});
}

Task<DeleteSlotResult> DravellAndroidCloudSaveApi::DeleteSlot(const std::string& slotId) {
    DvLog::Log("DeleteSlot id: " + slotId);
    return CallWithProxy<DravellAndroidDeleteSlotCallback>(*dvgSdk, "deleteSlot", {slotId});
}

// The resolution crosses as its enumerator's number, so renumbering CloudSaveResolution changes
// what Java receives.
Task<ResolveConflictResult> DravellAndroidCloudSaveApi::ResolveConflict(const std::string& slotId,
                                                                        CloudSaveResolution resolution) {
    DvLog::Log("ResolveConflict id: " + slotId + ", resolution: " + ToString(resolution));
    return CallWithProxy<DravellAndroidResolveConflictCallback>(*dvgSdk, "resolveConflict",
                                                                {slotId, int32_t(resolution)});
}

DravellAndroidPlayerIdentitiesApi::DravellAndroidPlayerIdentitiesApi(java::Ref sdk)
    : dvgSdk(std::move(sdk)) {}

// Blocks for the call and uses no task. A null player gives nullopt; a player without an id still
// gives an identity, with an empty id, while a missing handle stays absent.
std::optional<PlayerIdentity> DravellAndroidPlayerIdentitiesApi::GetCurrentPlayer() {
    DvLog::Log("GetCurrentPlayer");
    java::Ref player = java::AsObject(dvgSdk->Call("getCurrentPlayer", {}));
    if (!player) return std::nullopt;
    return PlayerIdentity(java::AsString(player->Call("getPlayerId", {})).value_or(""),
                          java::AsString(player->Call("getHandle", {})));
}

namespace {
// Identities answer through their own interface and method.
class DravellAndroidGetPlayerIdentitiesCallback : public CallbackProxy<GetPlayerIdentitiesResult> {
public:
    DravellAndroidGetPlayerIdentitiesCallback()
        : CallbackProxy(
              "com.dravell.kesto.api.player.GetPlayerIdentitiesCallback", "onGetPlayerIdentities",
              [](const std::vector<java::Value>& args) {
                  // This conversion throws on a null or repeated identity; CallbackProxy then
                  // completes the task with the ErrorUnknown record below.
                  return DravellJavaConverter::ToGetPlayerIdentitiesResult(
                      java::AsObject(FirstArgument(args)));
              },
              GetPlayerIdentitiesResult(RequestStatus::ErrorUnknown, "", std::nullopt)) {}
};
} // namespace

Task<GetPlayerIdentitiesResult>
DravellAndroidPlayerIdentitiesApi::GetPlayerIdentities(const std::vector<std::string>& playerIds) {
    DvLog::Log("calling GetPlayerIdentities " + Joined(playerIds, ", "));
    return CallWithProxy<DravellAndroidGetPlayerIdentitiesCallback>(*dvgSdk, "getPlayerIdentities",
                                                                    {playerIds});
}

} // namespace mb::dravell
