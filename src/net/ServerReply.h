#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// A reply that cannot be read as its command's fields say: malformed JSON, an integer text that is
// no integer, a list that is no list. Its handling ends where it was thrown.
class ServerReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One JSON object of a game server reply, read by the kinds its commands name: a text is a JSON
// string, a number a JSON number, an integer text a JSON string that holds a decimal integer. A
// number where a text is expected reads as no text; a string where a number is expected reads as 0.
class ServerReply {
public:
    // An empty object.
    ServerReply();
    ~ServerReply();
    ServerReply(const ServerReply&);
    ServerReply& operator=(const ServerReply&);

    // The body of a reply; throws ServerReplyError unless it is one JSON object.
    static ServerReply Parse(std::string_view body);

    bool Has(std::string_view key) const;
    // The string under key, or none (missing, or not a string).
    std::optional<std::string> Text(std::string_view key) const;
    // A text the server percent-encoded, decoded; empty when there is none.
    std::string EscapedText(std::string_view key) const;
    // A JSON number, whole part; anything else reads as 0.
    int64_t Number(std::string_view key) const;
    // A string holding a decimal integer; throws ServerReplyError otherwise.
    int64_t IntegerText(std::string_view key) const;
    // The same, with none for a missing key or a value that is no integer text.
    std::optional<int64_t> TryIntegerText(std::string_view key) const;
    // The objects of the array under key, in order; a missing key gives none. Throws when the value
    // is not an array of objects.
    std::vector<ServerReply> Objects(std::string_view key) const;
    // The object under key; a missing key or another kind gives an empty object.
    ServerReply Object(std::string_view key) const;

private:
    struct Value;
    explicit ServerReply(std::shared_ptr<const Value> value);
    std::shared_ptr<const Value> value_;
};

} // namespace mb
