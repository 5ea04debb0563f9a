/*
 * Fills text patterns in two layers. FormatList walks the pattern, finds each place and hands its
 * argument and specifier to FormatValue, which picks a number style. The decimal styles share
 * Fixed for rounding, and grouping is applied to bare digits with sign and fraction taken off
 * first. Nothing is kept between calls, and a place that cannot be read is copied to the output
 * instead of raising an error.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace mb {
namespace {

double AsDouble(const FormatArg::Value& v) {
    if (auto i = std::get_if<int64_t>(&v)) return double(*i);
    if (auto d = std::get_if<double>(&v)) return *d;
    return 0.0;
}

bool IsNumber(const FormatArg::Value& v) {
    return !std::holds_alternative<std::string>(v);
}

// The number after the style letter: "D2" gives 2. With no number, or with other characters in it,
// the fallback is used, and 30 is the most it returns.
int Precision(std::string_view specifier, int fallback) {
    if (specifier.size() <= 1) return fallback;
    int value = 0;
    auto [ptr, ec] = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), value);
    return ec == std::errc() && ptr == specifier.data() + specifier.size() ? std::min(value, 30) : fallback;
}

// Rounds half away from zero, as the texts were written for.
std::string Fixed(double value, int decimals) {
    // Rounding comes before printing because the printer takes an exact half to the even digit:
    // 2.5 with no decimals would print as "2", and here it gives "3".
    double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) rounded = 0; // no "-0"
    return fmt::format("{:.{}f}", rounded, decimals);
}

std::string Grouped(double value, int decimals) {
    std::string fixed = Fixed(value, decimals);
    // The sign and fraction come off because GroupDigits counts every character it is given:
    // -1234.5 with one decimal goes through as "1234" and returns as "-1,234.5".
    bool negative = !fixed.empty() && fixed[0] == '-';
    if (negative) fixed.erase(0, 1);
    size_t dot = fixed.find('.');
    std::string whole = fixed.substr(0, dot);
    std::string rest = dot == std::string::npos ? "" : fixed.substr(dot);
    return (negative ? "-" : "") + GroupDigits(whole) + rest;
}

// Custom patterns made of '0', '#', ',' and '.': "00", "#,0", "0.0".
std::string Custom(double value, std::string_view specifier) {
    // Each '0' before the dot asks for one digit at least, while every character after the dot
    // counts as a decimal. So "00" turns 7 into "07", and "#,0" turns 1234567 into "1,234,567".
    size_t dot = specifier.find('.');
    std::string_view whole = specifier.substr(0, dot);
    int decimals = dot == std::string_view::npos ? 0 : int(specifier.size() - dot - 1);
    int minDigits = int(std::count(whole.begin(), whole.end(), '0'));
    bool group = whole.find(',') != std::string_view::npos;
    std::string fixed = Fixed(value, decimals);
    bool negative = !fixed.empty() && fixed[0] == '-';
    if (negative) fixed.erase(0, 1);
    size_t point = fixed.find('.');
    std::string digits = fixed.substr(0, point);
    std::string rest = point == std::string::npos ? "" : fixed.substr(point);
    // With no '0' before the dot a whole part of zero is left out: "#.0" writes 0.5 as ".5".
    if (digits == "0" && minDigits == 0) digits.clear();
    while (int(digits.size()) < minDigits)
        digits.insert(digits.begin(), '0');
    // Grouping follows the padding so that added zeros are grouped too: "0,000" writes 12 as
    // "0,012".
    if (group) digits = GroupDigits(digits);
    return (negative ? "-" : "") + digits + rest;
}

bool IsCustom(std::string_view specifier) {
    return !specifier.empty() && specifier.find_first_not_of("0#,.") == std::string_view::npos;
}

} // namespace

std::string GroupDigits(std::string_view digits, char separator) {
    std::string out;
    int count = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        out.insert(out.begin(), digits[i]);
        // Counts from the right; the test on i keeps a separator from going in front of the first
        // digit, so "123456" gives "123,456".
        if (++count % 3 == 0 && i > 0) out.insert(out.begin(), separator);
    }
    return out;
}

std::string FormatValue(const FormatArg& arg, std::string_view specifier) {
    const auto& v = arg.Get();
    // Text ignores its specifier, so everything below deals with numbers.
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (specifier.empty()) {
        if (auto i = std::get_if<int64_t>(&v)) return std::to_string(*i);
        return fmt::format("{}", std::get<double>(v));
    }
    if (IsCustom(specifier)) return Custom(AsDouble(v), specifier);
    char kind = char(std::toupper(static_cast<unsigned char>(specifier[0])));
    double number = AsDouble(v);
    switch (kind) {
    case 'D': {
        // A fraction is cut off, not rounded. The width counts digits without the sign: -5 with
        // "D3" gives "-005".
        int64_t whole = std::holds_alternative<int64_t>(v) ? std::get<int64_t>(v) : int64_t(number);
        std::string digits = std::to_string(whole < 0 ? -whole : whole);
        int width = Precision(specifier, 0);
        while (int(digits.size()) < width)
            digits.insert(digits.begin(), '0');
        return (whole < 0 ? "-" : "") + digits;
    }
    case 'N':
        return Grouped(number, Precision(specifier, 2));
    case 'F':
        return Fixed(number, Precision(specifier, 2));
    case 'P':
        return Grouped(number * 100.0, Precision(specifier, 2)) + " %";
    case 'X': {
        int64_t whole = std::holds_alternative<int64_t>(v) ? std::get<int64_t>(v) : int64_t(number);
        // Negative numbers show their 64-bit two's complement form, so -1 gives sixteen F digits.
        // The case of the letter sets the case of the digits.
        std::string hex =
            specifier[0] == 'X' ? fmt::format("{:X}", uint64_t(whole)) : fmt::format("{:x}", uint64_t(whole));
        int width = Precision(specifier, 0);
        while (int(hex.size()) < width)
            hex.insert(hex.begin(), '0');
        return hex;
    }
    default:
        return IsNumber(v) ? fmt::format("{}", number) : std::string(specifier);
    }
}

// A lone '}' is ordinary text, and a '{' that is never closed copies the rest of the pattern as it
// stands.
std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view place = pattern.substr(i + 1, close - i - 1);
        std::string_view specifier;
        // The colon is cut before the comma is looked for, or the comma in "{0:#,0}" would be read
        // as an alignment. "{0,-6:N0}" splits into index 0, alignment -6 and specifier "N0".
        if (size_t colon = place.find(':'); colon != std::string_view::npos) {
            specifier = place.substr(colon + 1);
            place = place.substr(0, colon);
        }
        int align = 0;
        if (size_t comma = place.find(','); comma != std::string_view::npos) {
            std::from_chars(place.data() + comma + 1, place.data() + place.size(), align);
            place = place.substr(0, comma);
        }
        size_t index = 0;
        auto [ptr, ec] = std::from_chars(place.data(), place.data() + place.size(), index);
        if (ec != std::errc() || ptr != place.data() + place.size() || index >= args.size()) {
            out.append(pattern.substr(i, close - i + 1));
            i = close;
            continue;
        }
        std::string text = FormatValue(args[index], specifier);
        // Width is counted in bytes, so text with multi-byte characters gets less padding. A
        // negative alignment puts the padding on the right.
        size_t width = size_t(std::abs(align));
        if (text.size() < width) {
            std::string pad(width - text.size(), ' ');
            text = align < 0 ? text + pad : pad + text;
        }
        out += text;
        // Leaves i on the closing brace, which the loop's own step then passes.
        i = close;
    }
    return out;
}

} // namespace mb
