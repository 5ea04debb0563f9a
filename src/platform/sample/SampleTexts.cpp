/*
 * Turns payloads, profiles and scores into short texts, and scores into bytes and back. The
 * functions keep no state, so they can be called in any order and from any thread.
 */
#include "platform/sample/SampleTexts.h"

#include <fmt/format.h>

namespace mb::dravell {
namespace {
constexpr size_t ScoreSize = 8;
constexpr int BitsPerByte = 8;
} // namespace

std::string SampleTexts::ForShow(const std::string& text) {
    if (text.size() <= TEST_SHOW_PAYLOAD_LEN) return text;
    return text.substr(0, TEST_SHOW_PAYLOAD_LEN) + " ...(" + std::to_string(text.size()) + ")";
}

std::string SampleTexts::ProfileText(const std::optional<DravellProfile>& profile) {
    if (!profile) return "null";
    const std::string& id = profile->playerId;
    // An id of 26 characters becomes its first 16 followed by "...(26)".
    std::string shortId = id.size() <= ShownIdLength
                              ? id
                              : id.substr(0, ShownIdLength) + "...(" + std::to_string(id.size()) + ")";
    return ", locale=" + profile->locale.language + "-" + profile->locale.country + "-" +
           profile->locale.variant + ", playerId=" + shortId + " }";
}

std::string SampleTexts::HexPairs(const Bytes& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        text += fmt::format("{}{:02X}", i ? "-" : "", bytes[i]);
    return text;
}

Bytes SampleTexts::ScoreBytes(int64_t score) {
    Bytes bytes(ScoreSize);
    // Shifting the unsigned form keeps negative scores exact: -1 gives eight FF bytes, and 10
    // gives 0A followed by seven zeros.
    auto value = uint64_t(score);
    for (size_t i = 0; i < ScoreSize; ++i)
        bytes[i] = uint8_t(value >> (BitsPerByte * i));
    return bytes;
}

std::optional<int64_t> SampleTexts::ScoreOf(const std::optional<Bytes>& data) {
    // Longer data is accepted, but only its first eight bytes count.
    if (!data || data->size() < ScoreSize) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < ScoreSize; ++i)
        value |= uint64_t((*data)[i]) << (BitsPerByte * i);
    return int64_t(value);
}

} // namespace mb::dravell
