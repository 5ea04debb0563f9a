/*
 * Splits and parses template text for the field readers; failure comes back as an empty list or
 * false, not as a fault.
 */
#include "engine/core/FieldCodec.h"

namespace mb::codec {

// The items are views into text, which must outlive them. Empty items are kept: "a; b;" gives "a",
// "b" and "", and an empty text gives one empty item.
std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view item = text.substr(start, end - start);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        items.push_back(item);
        start = end + 1;
    }
    return items;
}

std::vector<float> ParseFloats(std::string_view text) {
    std::vector<float> values;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t'))
            ++i;
        if (i >= text.size()) break;
        float value = 0;
        auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        // One bad number drops those already read, so a reader that checks the count refuses the
        // whole text.
        if (ec != std::errc()) return {};
        values.push_back(value);
        i = size_t(ptr - text.data());
    }
    return values;
}

bool ParseBool(std::string_view text, bool& out) {
    if (text == "1" || text == "true") {
        out = true;
        return true;
    }
    if (text == "0" || text == "false") {
        out = false;
        return true;
    }
    return false;
}

} // namespace mb::codec
