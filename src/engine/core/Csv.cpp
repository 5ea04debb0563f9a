#include "engine/core/Csv.h"

#include <algorithm>
#include <csv.h>

namespace mb {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// What libcsv hands back, with the line count that it does not keep itself.
struct Reader {
    CsvTable table;
    CsvRow row;
    int line = 1;

    void Cell(const char* text, size_t size) {
        if (row.cells.empty()) row.line = line;
        row.cells.emplace_back(text ? text : "", text ? size : 0);
        line += int(std::count(row.cells.back().begin(), row.cells.back().end(), '\n'));
    }
    void EndRow(int terminator) {
        // An empty row is a blank line; keep only rows that have cells.
        if (!row.cells.empty()) table.rows.push_back(std::move(row));
        row = {};
        if (terminator == '\n') ++line;
    }
};

void OnCell(void* text, size_t size, void* data) {
    static_cast<Reader*>(data)->Cell(static_cast<const char*>(text), size);
}
void OnRowEnd(int terminator, void* data) {
    static_cast<Reader*>(data)->EndRow(terminator);
}
// Spaces are part of a cell: content is read exactly as written.
int NoSpace(unsigned char) {
    return 0;
}

} // namespace

CsvTable ParseCsv(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    Reader reader;
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL | CSV_APPEND_NULL);
    csv_set_space_func(&parser, NoSpace);
    size_t read = csv_parse(&parser, text.data(), text.size(), OnCell, OnRowEnd, &reader);
    bool failed = read != text.size() || csv_fini(&parser, OnCell, OnRowEnd, &reader) != 0;
    if (failed) {
        reader.table.error = csv_strerror(csv_error(&parser));
        reader.table.errorLine = reader.row.cells.empty() ? reader.line : reader.row.line;
    }
    csv_free(&parser);
    return std::move(reader.table);
}

} // namespace mb
