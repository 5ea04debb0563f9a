#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// A comma-separated table as content writes it (RFC 4180): a header row, then one row per line;
// a cell holding a comma, a quote or a line break is quoted, with "" for a quote inside it.
struct CsvRow {
    int line = 0; // the line the row starts on, counted from 1
    std::vector<std::string> cells;
};

struct CsvTable {
    std::vector<CsvRow> rows; // blank lines are left out
    // Empty when the text read; otherwise what was wrong and on which line.
    std::string error;
    int errorLine = 0;
    bool ok() const { return error.empty(); }
};

CsvTable ParseCsv(std::string_view text);

} // namespace mb
