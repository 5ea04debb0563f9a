#pragma once
#include "platform/CloudSaveTypes.h"
#include "platform/android/CallbackProxy.h"

namespace mb::dravell {

// Decodes a cloud-save answer into its six values: status, description, and both copies with their
// data (Base64 on the wire) and time stamps. No answer, or one that cannot be decoded (data that
// is not Base64), comes down to ErrorUnknown with no copies.
class DravellAndroidCloudSaveCallback {
public:
    static constexpr const char* Interface = "com.dravell.kesto.api.cloudsave.CloudSaveCallback";
    // How much of each copy the log lines show.
    static constexpr size_t TEST_LOG_PAYLOAD_LEN = 100;

    static DecodedSlotAnswer Decode(const java::Value& answer);
};

// One proxy per slot call, each building its own result from the six values.
template <class Result, Result (DecodedSlotAnswer::*Build)() const>
class DravellAndroidSlotCallback : public CallbackProxy<Result> {
public:
    DravellAndroidSlotCallback()
        : CallbackProxy<Result>(
              DravellAndroidCloudSaveCallback::Interface, "onResult",
              [](const std::vector<java::Value>& args) {
                  return (DravellAndroidCloudSaveCallback::Decode(FirstArgument(args)).*Build)();
              },
              (DecodedSlotAnswer{}.*Build)()) {}
};

using DravellAndroidSaveSlotCallback =
    DravellAndroidSlotCallback<SaveSlotResult, &DecodedSlotAnswer::ToSaveResult>;
using DravellAndroidReadSlotCallback =
    DravellAndroidSlotCallback<ReadSlotResult, &DecodedSlotAnswer::ToReadResult>;
using DravellAndroidDeleteSlotCallback =
    DravellAndroidSlotCallback<DeleteSlotResult, &DecodedSlotAnswer::ToDeleteResult>;
using DravellAndroidResolveConflictCallback =
    DravellAndroidSlotCallback<ResolveConflictResult, &DecodedSlotAnswer::ToResolveResult>;

// The slot id list: the status and the ids, an empty list for none.
class DravellAndroidGetSlotIdsCallback : public CallbackProxy<GetSlotIdsResult> {
public:
    DravellAndroidGetSlotIdsCallback();
};

} // namespace mb::dravell
