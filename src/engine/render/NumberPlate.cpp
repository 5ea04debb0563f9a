#include "engine/render/NumberPlate.h"

#include <cctype>

namespace mb {
namespace {

// Each digit's strokes in a box 10 wide and 16 high, y down.
constexpr const char* DigitStrokes[10] = {
    "M5 1C9.5 1 9.5 15 5 15C0.5 15 0.5 1 5 1Z",
    "M2.5 4L6 1V15",
    "M1.5 4.5C2 0 9 0 8.5 5C8 8 2 11 1.5 15H9",
    "M2 2.5C5 0 9 1.5 8.5 4.5C8 7 5 7.5 4.5 7.8C9 8 9.5 12 8 14C6 16 2.5 15.5 1.5 13.5",
    "M7 15V1L1 11H9.5",
    "M8.5 1H2.5L2 7C5 5.5 9 6.5 9 10.5C9 15 3 16 1.5 13.5",
    "M8 2C3 0 1 6 1.5 10.5C2 15.5 9 16 9 10.5C9 6 3 6.5 1.8 9.5",
    "M1 1H9L4 15",
    "M5 7.8C1 7 1.5 1 5 1C8.5 1 9 7 5 7.8C0.5 8.5 1 15 5 15C9 15 9.5 8.5 5 7.8Z",
    "M8.2 6.5C7 9.5 1 10 1 5.5C1 0 8 0.5 8.5 5.5C9 10 7 16 2 14",
};
constexpr float DigitWidth = 10, DigitGap = 3, DigitHeight = 16;
// The plate is about 1.55 times wider than high; the tile is square, so draw squeezed across.
constexpr float PlateAspect = 1.55f;

} // namespace

std::optional<std::string> NumberPlateSvg(std::string_view name) {
    if (name.size() < 3 || name.substr(0, 2) != "lv") return std::nullopt;
    std::string_view digits = name.substr(2);
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    float width = float(digits.size()) * (DigitWidth + DigitGap) - DigitGap;
    float span = 100 * PlateAspect;
    // The number fills most of the plate's height, or its width when it is long.
    float scale = std::min(62.0f / DigitHeight, span * 0.8f / width);
    float left = (span - width * scale) / 2, top = (100 - DigitHeight * scale) / 2;
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                      R"(<rect x="-5" y="-5" width="110" height="110" fill="#fff4dc"/>)";
    svg += "<g transform=\"scale(" + std::to_string(1 / PlateAspect) + " 1)\">";
    for (size_t k = 0; k < digits.size(); ++k) {
        float x = left + float(k) * (DigitWidth + DigitGap) * scale;
        svg += "<path transform=\"translate(" + std::to_string(x) + " " + std::to_string(top) + ") scale(" +
               std::to_string(scale) + ")\" d=\"" + DigitStrokes[digits[k] - '0'] +
               "\" fill=\"none\" stroke=\"#5a3a30\" stroke-width=\"2.3\" stroke-linecap=\"round\" "
               "stroke-linejoin=\"round\"/>";
    }
    svg += "</g></svg>";
    return svg;
}

} // namespace mb
