#pragma once
#include "platform/CloudSaveTypes.h"
#include "platform/DravellSdkTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mb::dravell {

// The texts the sample scene shows and logs.
class SampleTexts {
public:
    // Longest text shown whole.
    static constexpr size_t TEST_SHOW_PAYLOAD_LEN = 200;
    // Longest player id shown whole in a profile.
    static constexpr size_t ShownIdLength = 16;

    // A text cut to its first units and its full length: "abc ...(201)".
    static std::string ForShow(const std::string& text);
    // "null" for no profile; never the access token.
    static std::string ProfileText(const std::optional<DravellProfile>& profile);
    // Bytes as two-digit hexadecimal pairs joined by "-".
    static std::string HexPairs(const Bytes& bytes);
    // A score's eight bytes, least significant first, and back (none for fewer than eight).
    static Bytes ScoreBytes(int64_t score);
    static std::optional<int64_t> ScoreOf(const std::optional<Bytes>& data);
};

} // namespace mb::dravell
