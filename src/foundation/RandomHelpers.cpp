/*
 * Derives a seed from the clock and parses comma-separated numbers strictly.
 */
#include "foundation/RandomHelpers.h"

#include "engine/core/Clock.h"

#include <charconv>

namespace mb {

int RandomHelpers::GetRandomSeed() {
    DateTime now = Clock::Current().UtcNow();
    // The remainder is the millisecond within the second, so the seed lies between 0 and 59 * 999
    // = 58941, and is 0 throughout second 0.
    int milliseconds = int(now.ticks / TimeSpan::TicksPerMillisecond % 1000);
    return now.Second() * milliseconds;
}

std::optional<std::vector<int>> RandomHelpers::UnpackString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<int> numbers;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string_view piece = text.substr(start, comma == text.npos ? text.npos : comma - start);
        // Spaces around a number are allowed, and a plus sign.
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ')
            piece.remove_suffix(1);
        // from_chars takes a minus sign but refuses a plus.
        if (piece.starts_with('+')) piece.remove_prefix(1);
        int value = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The number must fill the whole piece: "3,,7", "3," and "12a" all give none, as does a
        // value too large for int.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
        numbers.push_back(value);
        if (comma == text.npos) return numbers;
        start = comma + 1;
    }
}

} // namespace mb
