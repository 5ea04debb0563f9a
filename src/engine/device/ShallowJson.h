#pragma once
#include "engine/device/Json.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace mb {

// JSON read from a file or a reply that anyone may have written: a document nested deeper than
// any of the game's own (a settings file, a profile, a server's reply) is refused while it is read,
// before anything walks it and exhausts the stack.
class ShallowJson {
public:
    static constexpr int MaxDepth = 64;
    // The document, or nothing with what is wrong in problem.
    static std::optional<nlohmann::json> Parse(std::string_view text, JsonProblem& problem);
};

} // namespace mb
