/*
 * Opens a sheet's CSV text, checks its shape and converts single cells to numbers, texts, lists
 * and dates. A Reading has to open first, then match its columns, and a row has to fit before its
 * cells are looked up. Header and row-width problems go through Refuse, which marks the reading
 * refused and reports the place, while the Read overloads only return the problem as text.
 * Yearless date pairs are handed on to the calendar.
 */
#include "foundation/SheetReader.h"

#include "engine/core/Content.h"
#include "engine/core/Csv.h"
#include "engine/core/Faults.h"
#include "foundation/SheetCalendar.h"
#include "foundation/UnbiasedTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace mb::sheet {
namespace {

constexpr std::string_view Folder = "sheets/";
constexpr int NoDateBelow = 0;
constexpr int YmdDigits = 8;
// Any leap year: a yearless "02-29" stands for the last day of February.
constexpr int LeapYear = 2000;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

struct Reading::Table {
    CsvTable csv;
    std::unordered_map<std::string, size_t> columns;
};

// opened_ is set only after the file was read, parsed and found to have a header; each earlier
// return leaves it unset, with the reason reported.
Reading::Reading(std::string_view name) : file_(std::string(Folder) + std::string(name) + ".csv") {
    auto text = Content::ReadText(file_);
    if (!text) {
        Faults::Report("sheet", file_, "cannot be read");
        return;
    }
    table_ = std::make_shared<Table>();
    table_->csv = ParseCsv(*text);
    if (!table_->csv.ok()) {
        Faults::Report("sheet", file_ + ":" + std::to_string(table_->csv.errorLine), table_->csv.error);
        return;
    }
    if (table_->csv.rows.empty()) {
        Faults::Report("sheet", file_ + ":1", "has no header row");
        return;
    }
    opened_ = true;
}

bool Reading::MatchColumns(const std::vector<std::string_view>& fields) {
    const std::vector<std::string>& header = table_->csv.rows[0].cells;
    // The positions are filled in before any check because Refuse looks them up to name the column
    // in its report.
    for (size_t i = 0; i < header.size(); ++i)
        table_->columns[header[i]] = i;
    for (std::string_view field : fields)
        if (!table_->columns.count(std::string(field)))
            Refuse(std::string::npos, field, "the column is missing from the header");
    // The match is required both ways, and the loops run to the end so that one pass reports every
    // mismatch.
    for (size_t i = 0; i < header.size(); ++i)
        if (std::find(fields.begin(), fields.end(), header[i]) == fields.end())
            Refuse(std::string::npos, header[i], "no such column");
    return !refused_;
}

size_t Reading::RowCount() const {
    // Row 0 of the file is the header, so data row n is csv.rows[n + 1] throughout; an opened
    // sheet has at least that header, so this cannot wrap below zero.
    return table_->csv.rows.size() - 1;
}

bool Reading::RowFits(size_t row) {
    size_t cells = table_->csv.rows[row + 1].cells.size(), columns = table_->csv.rows[0].cells.size();
    if (cells == columns) return true;
    Refuse(row, {},
           "the row has " + std::to_string(cells) + " cells for " + std::to_string(columns) + " columns");
    return false;
}

// Cells are indexed without a bounds check and an unknown column throws, so MatchColumns and
// RowFits must have passed first.
const std::string& Reading::Cell(size_t row, std::string_view column) const {
    return table_->csv.rows[row + 1].cells[table_->columns.at(std::string(column))];
}

// file:line:column, the column counted from 1, then its name and what is wrong.
void Reading::Refuse(size_t row, std::string_view column, std::string_view problem) {
    refused_ = true;
    // npos stands for the header row.
    int line = row == std::string::npos ? table_->csv.rows[0].line : table_->csv.rows[row + 1].line;
    std::string where = file_ + ":" + std::to_string(line);
    auto found = table_->columns.find(std::string(column));
    if (found != table_->columns.end()) where += ":" + std::to_string(found->second + 1);
    Faults::Report("sheet", where,
                   column.empty() ? problem : std::string(column) + ": " + std::string(problem));
}

// The result is the problem, and none means success, so a caller's `if (Read(...))` is the failure
// branch.
std::optional<std::string> Read(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return Quoted(text) + " is not a whole number";
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view text, float& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(out))
        return Quoted(text) + " is not a number";
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view text, std::string& out) {
    out = std::string(text);
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view text, std::vector<int>& out) {
    out.clear();
    // An empty cell is an empty list, but an empty piece, as in "3,,7", refuses the whole cell.
    if (text.empty()) return std::nullopt;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        if (Read(piece, out.emplace_back())) return Quoted(text) + " is not a list of whole numbers";
        if (comma == std::string_view::npos) return std::nullopt;
        start = comma + 1;
    }
}

std::optional<std::string> Read(std::string_view text, SheetDate& out, int& monthDay) {
    // 0 tells the caller that the date is not yearless; "12-20" gives 1220.
    monthDay = 0;
    int month = 0, day = 0;
    constexpr size_t MonthDayLength = 5; // "MM-DD"
    // The length is tested first so that text[2] exists; text that does not have this form falls
    // through to the plain number below.
    if (text.size() == MonthDayLength && text[2] == '-' && !Read(text.substr(0, 2), month) &&
        !Read(text.substr(3, 2), day)) {
        if (!DateTime::IsValidDate(LeapYear, month, day)) return Quoted(text) + " is not a day of the year";
        monthDay = month * 100 + day;
        out.ymd = 0; // dated with its pair
        return std::nullopt;
    }
    if (Read(text, out.ymd)) return Quoted(text) + " is not a date (yyyymmdd, MM-DD or -1)";
    // Any negative number means no date and skips the calendar check.
    if (out.ymd < NoDateBelow) return std::nullopt;
    // The length check catches what the number alone would hide: "020240101" reads as 20240101 but
    // has nine characters.
    if (text.size() != YmdDigits || !DateTime::FromYmd(out.ymd))
        return Quoted(text) + " is not a calendar date";
    return std::nullopt;
}

// The calendar keeps these addresses and writes to them again when the day changes, so both dates
// must stay in place until the owner is forgotten. On 5 January 2024, "12-20" to "01-10" becomes
// 20231220 and 20240110.
void AddWindow(const void* owner, SheetDate& start, int startMonthDay, SheetDate& end, int endMonthDay) {
    SheetCalendar::Add({owner, &start, &end, startMonthDay, endMonthDay});
    // Before the first Follow, Add leaves the pair undated and this call dates it; later it acts
    // only if the day has changed.
    SheetCalendar::Follow(UnbiasedTime::Instance().Now());
}

} // namespace mb::sheet
