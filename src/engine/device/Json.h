#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mb {

// Where and why a JSON text is malformed, in the terms a person editing the file needs.
struct JsonProblem {
    int line = 0;
    int column = 0;
    std::string reason;
    // "settings.json:3: reason"
    std::string Describe(std::string_view fileName) const;
};

// JSON helpers on top of the parser the game uses, for code that only needs text in and out.
class Json {
public:
    // Nothing wrong gives an empty reason and line 0.
    static JsonProblem Check(std::string_view text);
    // The line and column of a byte offset into text (both from 1).
    static JsonProblem At(std::string_view text, size_t byteOffset, std::string reason);
    // A JSON string literal, quotes included.
    static std::string Quote(std::string_view text);
    // {"name":"value",...} in the order given.
    static std::string ObjectOfTexts(const std::vector<std::pair<std::string, std::string>>& fields);
};

} // namespace mb
