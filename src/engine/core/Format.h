#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace mb {

// One argument of a "{0}" pattern.
class FormatArg {
public:
    using Value = std::variant<int64_t, double, std::string>;
    template <class T>
        requires std::is_integral_v<T>
    FormatArg(T v) : value_(int64_t(v)) {}
    template <class T>
        requires std::is_floating_point_v<T>
    FormatArg(T v) : value_(double(v)) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const char* v) : value_(std::string(v)) {}
    const Value& Get() const { return value_; }

private:
    Value value_;
};

// Formats the game's text patterns: "{0}", "{1:D2}", "{0:N0}", "{0:F1}", "{0:P0}", "{0:X}", "{0,-6}",
// custom digits such as "{0:00}" or "{0:#,0}", and "{{" for a brace. A missing argument or a
// malformed place is written out as it stands.
std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view pattern, Args&&... args) {
    return FormatList(pattern, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

// One value with one format specifier ("D2", "N0", ...).
std::string FormatValue(const FormatArg& arg, std::string_view specifier);

// "1,234,567" style grouping of an integer's digits.
std::string GroupDigits(std::string_view digits, char separator = ',');

} // namespace mb
