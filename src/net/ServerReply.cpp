/*
 * Turns the body of a server reply into typed values. Parse accepts one JSON object or throws
 * ServerReplyError, and keeps it in a Value that is const from then on, so copies of a ServerReply
 * can share it. The readers look their key up with Find and decide what a missing key or another
 * kind means: some give an empty result, while IntegerText and Objects can throw. A nested object
 * is copied into a Value of its own and so outlives the reply it came from.
 */
#include "net/ServerReply.h"

#include "engine/core/Math.h"
#include "engine/device/Codec.h"
#include "engine/device/ShallowJson.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace mb {

struct ServerReply::Value {
    nlohmann::json json;
};

namespace {

// Replies nest only a level or two; a deeper one is no reply of ours and is refused before it can
// exhaust the stack, as deep as any file the game reads.
constexpr int MaxDepth = ShallowJson::MaxDepth;

// The pointer leads into the object passed in and lasts no longer than it. A key whose value is
// JSON null still counts as found, so Has is true for it while Text gives none.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    // A leading "+" is allowed as a server's formatter may write one.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12a" is
    // refused instead of read as 12. A number beyond the int64_t range sets the error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

ServerReply::ServerReply() : value_(std::make_shared<Value>(Value{nlohmann::json::object()})) {}
ServerReply::ServerReply(std::shared_ptr<const Value> value) : value_(std::move(value)) {}
ServerReply::~ServerReply() = default;
ServerReply::ServerReply(const ServerReply&) = default;
ServerReply& ServerReply::operator=(const ServerReply&) = default;

ServerReply ServerReply::Parse(std::string_view body) {
    auto refuseDeep = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // ServerReplyError is no nlohmann exception, so it passes the catch below unchanged and
        // keeps its own message.
        if (depth > MaxDepth) throw ServerReplyError("the reply nests too deep");
        return true;
    };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(body, refuseDeep);
    } catch (const nlohmann::json::exception& error) {
        throw ServerReplyError(std::string("the reply is no JSON: ") + error.what());
    }
    if (!json.is_object()) throw ServerReplyError("the reply is no JSON object");
    return ServerReply(std::make_shared<Value>(Value{std::move(json)}));
}

bool ServerReply::Has(std::string_view key) const {
    return Find(value_->json, key) != nullptr;
}

std::optional<std::string> ServerReply::Text(std::string_view key) const {
    const nlohmann::json* value = Find(value_->json, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::string ServerReply::EscapedText(std::string_view key) const {
    std::optional<std::string> text = Text(key);
    return text ? Codec::PercentDecode(*text) : std::string();
}

int64_t ServerReply::Number(std::string_view key) const {
    const nlohmann::json* value = Find(value_->json, key);
    if (!value) return 0;
    if (value->is_number_integer()) {
        // nlohmann stores a parsed whole number without a minus sign as unsigned, so ordinary
        // positive values take this branch. One too large for int64_t is capped:
        // 9223372036854775808 gives 9223372036854775807, where a plain cast would turn negative.
        if (value->is_number_unsigned()) {
            uint64_t whole = value->get<uint64_t>();
            return whole > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                         : int64_t(whole);
        }
        return value->get<int64_t>();
    }
    if (value->is_number_float()) return math::ToInt64(value->get<double>());
    return 0;
}

std::optional<int64_t> ServerReply::TryIntegerText(std::string_view key) const {
    std::optional<std::string> text = Text(key);
    return text ? ParseInteger(*text) : std::nullopt;
}

int64_t ServerReply::IntegerText(std::string_view key) const {
    if (std::optional<int64_t> value = TryIntegerText(key)) return *value;
    throw ServerReplyError(std::string("\"") + std::string(key) + "\" is no integer text");
}

std::vector<ServerReply> ServerReply::Objects(std::string_view key) const {
    std::vector<ServerReply> objects;
    const nlohmann::json* value = Find(value_->json, key);
    // A list sent as null reads like a missing key, as no entries; another kind that is not an
    // array throws.
    if (!value || value->is_null()) return objects;
    if (!value->is_array()) throw ServerReplyError(std::string("\"") + std::string(key) + "\" is no list");
    for (const nlohmann::json& item : *value) {
        if (!item.is_object())
            throw ServerReplyError(std::string("\"") + std::string(key) +
                                   "\" holds something other than objects");
        objects.push_back(ServerReply(std::make_shared<Value>(Value{item})));
    }
    return objects;
}

ServerReply ServerReply::Object(std::string_view key) const {
    const nlohmann::json* value = Find(value_->json, key);
    if (!value || !value->is_object()) return ServerReply();
    return ServerReply(std::make_shared<Value>(Value{*value}));
}

} // namespace mb
