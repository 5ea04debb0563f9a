#include "engine/device/ShallowJson.h"

#include <fmt/format.h>

namespace mb {
std::optional<nlohmann::json> ShallowJson::Parse(std::string_view text, JsonProblem& problem) {
    problem = Json::Check(text);
    if (!problem.reason.empty()) return std::nullopt;
    // The offset of the value that goes too deep is not told by the parser: the first place the
    // nesting passes the limit is found by counting brackets outside strings.
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '[' || c == '{') {
            if (++depth > MaxDepth) {
                problem = Json::At(text, i + 1, fmt::format("nested more than {} deep", MaxDepth));
                return std::nullopt;
            }
        }
        if (c == ']' || c == '}') --depth;
    }
    return nlohmann::json::parse(text);
}

} // namespace mb
