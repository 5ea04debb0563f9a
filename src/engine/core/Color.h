#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mb {

// A colour with float channels in 0..1, in plain sRGB as the look is painted.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // "#rgb", "#rrggbb", "#rrggbbaa", "#rgba" or a few plain names ("white", "red", ...).
    static std::optional<Color> ParseHtml(std::string_view text);
    static Color FromBytes(int r, int g, int b, int a = 255);
    // "RRGGBB" or "RRGGBBAA" in capitals, without "#".
    std::string ToHtmlRGB() const;
    std::string ToHtmlRGBA() const;

    static Color Lerp(Color a, Color b, float t);
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace mb
