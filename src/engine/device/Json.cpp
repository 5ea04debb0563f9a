#include "engine/device/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace mb {

std::string JsonProblem::Describe(std::string_view fileName) const {
    return fmt::format("{}:{}: {}", fileName, line, reason);
}

JsonProblem Json::At(std::string_view text, size_t byteOffset, std::string reason) {
    JsonProblem problem{1, 1, std::move(reason)};
    // The parser reports the offset just past the byte it stopped on.
    size_t end = std::min(byteOffset > 0 ? byteOffset - 1 : 0, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++problem.line;
            problem.column = 1;
        } else {
            ++problem.column;
        }
    }
    return problem;
}

JsonProblem Json::Check(std::string_view text) {
    try {
        (void)nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        std::string reason = error.what();
        // The library's message starts with its own code and position; the part after them says why.
        if (auto colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
        return At(text, error.byte, reason);
    } catch (const nlohmann::json::exception& error) {
        // A number too large for any value the game keeps: well formed, but no file of ours.
        std::string reason = error.what();
        if (auto bracket = reason.find("] "); bracket != std::string::npos)
            reason = reason.substr(bracket + 2);
        return At(text, 0, reason);
    }
    return {};
}

// Text from outside (a folder's name, a reply) may be no UTF-8: its bad bytes are written as
// replacement characters, never refused.
std::string Json::Quote(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Json::ObjectOfTexts(const std::vector<std::pair<std::string, std::string>>& fields) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : fields)
        object[name] = value;
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace mb
