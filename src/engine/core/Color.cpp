/*
 * Converts colours between text, bytes and float channels. ParseHtml takes either a name from the
 * table or hex digits after "#", gathers the digits as bytes and passes them to FromBytes. The
 * ToHtml methods go the other way through ToByte, and anything unreadable gives an empty optional,
 * not a default colour.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <cctype>
#include <fmt/format.h>

namespace mb {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

struct NamedColor {
    std::string_view name;
    Color color;
};
// Names must be in lower case here, since the text is lowered before the comparison. Note that
// "lime" is full green while "green" is about half as bright.
constexpr NamedColor NamedColors[] = {
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.545f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"gray", {0.502f, 0.502f, 0.502f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"maroon", {0.502f, 0, 0, 1}},
    {"green", {0, 0.502f, 0, 1}},
    {"olive", {0.502f, 0.502f, 0, 1}},
    {"navy", {0, 0, 0.502f, 1}},
    {"teal", {0, 0.502f, 0.502f, 1}},
    {"aqua", {0, 1, 1, 1}},
};

} // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        std::string lower(text);
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& named : NamedColors)
            if (named.name == lower) return named.color;
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    // Alpha starts at 255, so the forms without it come out opaque.
    int channels[4] = {255, 255, 255, 255};
    if (hex.size() == 3 || hex.size() == 4) {
        for (size_t i = 0; i < hex.size(); ++i) {
            auto digit = HexDigit(hex[i]);
            if (!digit) return std::nullopt;
            // Multiplying by 17 doubles the digit: "f" gives 255 like "ff", and "a" gives 170 like
            // "aa".
            channels[i] = *digit * 17;
        }
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            auto high = HexDigit(hex[i * 2]), low = HexDigit(hex[i * 2 + 1]);
            if (!high || !low) return std::nullopt;
            // Two digits make one byte: "80" is 8 * 16 + 0 = 128.
            channels[i] = *high * 16 + *low;
        }
    } else {
        return std::nullopt;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

// Does not clamp, so bytes outside 0..255 give channels outside 0..1.
Color Color::FromBytes(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

namespace {
// Clamping keeps each channel to two hex digits: 1.5 still writes FF, and 0.502 becomes 128,
// written 80.
int ToByte(float channel) {
    return math::Clamp(math::RoundToInt(channel * 255.0f), 0, 255);
}
} // namespace

std::string Color::ToHtmlRGB() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}
std::string Color::ToHtmlRGBA() const {
    return ToHtmlRGB() + fmt::format("{:02X}", ToByte(a));
}

Color Color::Lerp(Color a, Color b, float t) {
    // Holds t to 0..1, so the result never runs past either colour.
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace mb
