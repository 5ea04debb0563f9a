#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mb::dravell {

// Standard Base64 (the alphabet with '+' and '/', '=' filling the last group, no line breaks), as
// slot data crosses to the platform.
class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    // None for a text that is not Base64 of this form.
    static std::optional<std::vector<uint8_t>> Decode(const std::string& text);
};

} // namespace mb::dravell
