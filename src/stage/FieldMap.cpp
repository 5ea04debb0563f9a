/*
 * Turns a text drawing of a field into centred cell coordinates. Load reads the file that PathOf
 * names and hands its text to Parse, which splits it with Lines and checks every line before it
 * collects a cell. No parsed field is kept here, so each Load parses again.
 */
#include "stage/FieldMap.h"

#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"

namespace mb {
namespace {

constexpr char CellMark = '#';
constexpr char ForestMark = '.';

// Carriage returns and empty lines are dropped, so CRLF endings and trailing blank lines do no
// harm; the last push keeps a final line without a newline.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c != '\n') {
            line += c;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

std::optional<std::vector<Vector2Int>> FieldMap::Parse(std::string_view text, std::string_view source) {
    std::vector<std::string> lines = Lines(text);
    if (lines.empty()) {
        Faults::Report("field", source, "a field map with no lines");
        return std::nullopt;
    }
    const int width = int(lines[0].size());
    const int height = int(lines.size());
    for (int row = 0; row < height; ++row) {
        const std::string& line = lines[row];
        bool known = line.find_first_not_of(std::string{CellMark, ForestMark}) == std::string::npos;
        if (int(line.size()) != width || !known) {
            Faults::Report("field", Format("{0}:{1}", source, row + 1),
                           "field lines are all as wide, of '#' and '.'");
            return std::nullopt;
        }
    }
    // Columns outside, rows inside, as a picture is read pixel by pixel from its bottom left.
    std::vector<Vector2Int> cells;
    // Integer halving sets the centre: width 5 gives x from -2 to 2, width 4 gives -2 to 1.
    for (int px = 0; px < width; ++px)
        for (int py = 0; py < height; ++py)
            if (lines[height - 1 - py][px] == CellMark) cells.emplace_back(px - width / 2, py - height / 2);
    return cells;
}

std::string FieldMap::PathOf(int size) {
    return Format("fields/field{0}.txt", size);
}

std::vector<Vector2Int> FieldMap::Load(int size) {
    std::optional<std::string> text = Content::ReadText(PathOf(size));
    if (!text) {
        Faults::Report("field", PathOf(size), "no field drawn for this forest size");
        return {};
    }
    return Parse(*text, PathOf(size)).value_or(std::vector<Vector2Int>{});
}

int FieldMap::Count() {
    int count = 0;
    // Stops at the first missing number, so sizes must run from 0 without a gap: files 0, 1 and 3
    // count as 2.
    while (Content::Exists(PathOf(count)))
        ++count;
    return count;
}

} // namespace mb
