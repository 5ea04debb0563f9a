/*
 * Decodes what Java passes to the cloud-save callbacks and logs it on the way. A slot answer is
 * read in two stages: first the raw wire strings of the local and remote copies, then their bytes,
 * with a log entry after each stage. Bad Base64 leaves here as an exception, which the calling
 * CallbackProxy turns into its failure record. The slot id list takes its own path, because its
 * status and ids come as two separate arguments.
 */
#include "platform/android/DravellAndroidCloudSaveCallback.h"

#include "engine/device/Codec.h"

#include <algorithm>
#include <fmt/format.h>

namespace mb::dravell {
namespace {

using Limit = std::integral_constant<size_t, DravellAndroidCloudSaveCallback::TEST_LOG_PAYLOAD_LEN>;

struct WireCopy {
    std::optional<std::string> timestamp;
    std::optional<std::string> base64;
};

// A null copy gives both fields absent, which DecodeCopy turns into a SlotInfo without data.
WireCopy ReadWire(const java::Ref& answer, const char* field) {
    java::Ref copy = java::AsObject(answer->Get(field));
    if (!copy) return {};
    return {java::AsString(copy->Get("serverTimestamp")), java::AsString(copy->Get("data"))};
}

SlotInfo DecodeCopy(const WireCopy& wire) {
    SlotInfo copy;
    copy.serverSyncTimestamp = wire.timestamp;
    if (!wire.base64) return copy;
    std::optional<std::string> bytes = Codec::Base64Decode(*wire.base64);
    // Throwing drops the whole answer, including a status and a remote copy that were fine.
    if (!bytes) throw std::invalid_argument("slot data is not Base64");
    copy.data = Bytes(bytes->begin(), bytes->end());
    return copy;
}

// The number in brackets is the full length, even though at most 100 characters follow. Absent and
// empty text both take the second form and look the same in the log.
std::string Base64Part(const char* label, const char* emptyLabel, const std::optional<std::string>& text) {
    if (text && !text->empty())
        return fmt::format("\n {}: ({}) {}", label, text->size(), text->substr(0, Limit::value));
    return fmt::format("\n {}: {}", emptyLabel, text.value_or(""));
}

// The bytes 0A FF become "0A-FF". Absent data gives "null", and present but empty data gives an
// empty string.
std::string HexPairs(const std::optional<Bytes>& bytes) {
    if (!bytes) return "null";
    std::string text;
    for (size_t i = 0; i < bytes->size(); ++i)
        text += fmt::format("{}{:02X}", i ? "-" : "", (*bytes)[i]);
    return text;
}

// The size shown counts characters of the hex text, not bytes: two bytes show as (5), and absent
// data as (4) null. The cut at 100 characters keeps 33 whole bytes and the first digit of the
// next.
std::string DecodedPart(const char* label, const SlotInfo& copy) {
    std::string hex = HexPairs(copy.data);
    return fmt::format("\n {}:: timestamp: {}, ({}) {}", label, copy.serverSyncTimestamp.value_or(""),
                       hex.size(), hex.substr(0, std::min(hex.size(), Limit::value)));
}

void LogDecoded(const DecodedSlotAnswer& answer) {
    DvLog::Log(" LogDecoded onResult status : " + ToString(answer.status) +
               ", errorDescription: " + answer.errorDescription + DecodedPart("local", answer.local) +
               DecodedPart("remote", answer.remote));
}

} // namespace

DecodedSlotAnswer DravellAndroidCloudSaveCallback::Decode(const java::Value& value) {
    DecodedSlotAnswer answer;
    java::Ref result = java::AsObject(value);
    if (!result) {
        LogDecoded(answer);
        return answer;
    }
    answer.status = CloudSaveStatus(java::AsInt(result->Get("status")));
    answer.errorDescription = java::AsString(result->Get("description")).value_or("");
    WireCopy local = ReadWire(result, "local");
    WireCopy remote = ReadWire(result, "remote");
    // Logged before decoding, so the wire text is on record even when DecodeCopy throws.
    DvLog::Log(" LogBase64String onResult status : " + ToString(answer.status) +
               Base64Part("data", "data   ", local.base64) +
               Base64Part("remoteData", "remoteData", remote.base64));
    answer.local = DecodeCopy(local);
    answer.remote = DecodeCopy(remote);
    LogDecoded(answer);
    return answer;
}

namespace {
// With no arguments at(0) throws, and the proxy answers with ErrorUnknown. A missing second
// argument is handled like a null list. A null id is kept as an empty string, so the ids stay in
// step with Java's list.
GetSlotIdsResult ToSlotIds(const std::vector<java::Value>& args) {
    GetSlotIdsResult result;
    result.status = CloudSaveStatus(java::AsInt(args.at(0)));
    std::string shown;
    for (const java::Value& item : java::ListItems(args.size() > 1 ? args[1] : java::Value{})) {
        result.slotIds.push_back(java::AsString(item).value_or(""));
        shown += result.slotIds.back() + ", ";
    }
    DvLog::Log("onResult status : " + std::to_string(int32_t(result.status)) + "         slotIds: " + shown);
    return result;
}
} // namespace

DravellAndroidGetSlotIdsCallback::DravellAndroidGetSlotIdsCallback()
    : CallbackProxy<GetSlotIdsResult>("com.dravell.kesto.api.cloudsave.GetSlotIdsCallback", "onResult",
                                      ToSlotIds, GetSlotIdsResult{CloudSaveStatus::ErrorUnknown, {}}) {}

} // namespace mb::dravell
