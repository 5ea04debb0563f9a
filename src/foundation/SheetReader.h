#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetDate.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mb {

// Reads a sheet's rows into the fields its row type lists with MB_FIELDS, column by column name.
// A missing or unknown column, a row of the wrong length, a cell that does not fit its field or
// an impossible date is a fault with file, line and column, and the sheet is refused.
namespace sheet {

// One sheet file being read: its table and the problems found so far.
class Reading {
public:
    explicit Reading(std::string_view name);
    bool Opened() const { return opened_; }
    // Checks the header against the listed fields, in any order.
    bool MatchColumns(const std::vector<std::string_view>& fields);
    size_t RowCount() const;
    bool RowFits(size_t row);
    const std::string& Cell(size_t row, std::string_view column) const;
    void Refuse(size_t row, std::string_view column, std::string_view problem);
    bool Refused() const { return refused_; }

private:
    std::string file_;
    struct Table;
    std::shared_ptr<Table> table_;
    bool opened_ = false;
    bool refused_ = false;
};

// Each returns the problem with the text, or nothing when it fits.
std::optional<std::string> Read(std::string_view text, int& out);
std::optional<std::string> Read(std::string_view text, float& out);
std::optional<std::string> Read(std::string_view text, std::string& out);
std::optional<std::string> Read(std::string_view text, std::vector<int>& out);
// A yyyymmdd day, a negative "no date", or MM-DD, whose month and day go to monthDay.
std::optional<std::string> Read(std::string_view text, SheetDate& out, int& monthDay);

template <class E>
    requires std::is_enum_v<E>
std::optional<std::string> Read(std::string_view text, E& out) {
    int value = 0;
    auto problem = Read(text, value);
    out = E(value); // any value may stand in the column, named by a member or not
    return problem;
}

// Dates a row's two MM-DD dates as one window; either both ends are yearless or neither.
void AddWindow(const void* owner, SheetDate& start, int startMonthDay, SheetDate& end, int endMonthDay);

template <class Row>
std::vector<std::string_view> FieldNames() {
    std::vector<std::string_view> names;
    Row row;
    ForEachField(row, [&](std::string_view name, auto&) { names.push_back(name); });
    return names;
}

} // namespace sheet

template <class Row>
bool ReadSheet(std::string_view name, std::deque<Row>& rows, const void* owner) {
    sheet::Reading reading(name);
    if (!reading.Opened() || !reading.MatchColumns(sheet::FieldNames<Row>())) return false;
    struct Yearless {
        SheetDate* date;
        int monthDay;
        std::string_view column;
        size_t row;
        bool unread;
    };
    std::vector<Yearless> yearless;
    for (size_t r = 0; r < reading.RowCount(); ++r) {
        if (!reading.RowFits(r)) continue;
        Row& row = rows.emplace_back();
        ForEachField(row, [&](std::string_view column, auto& field) {
            std::optional<std::string> problem;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, SheetDate>) {
                int monthDay = 0;
                problem = sheet::Read(reading.Cell(r, column), field, monthDay);
                yearless.push_back({&field, monthDay, column, r, problem.has_value()});
            } else {
                problem = sheet::Read(reading.Cell(r, column), field);
            }
            if (problem) reading.Refuse(r, column, *problem);
        });
    }
    // Date columns come in pairs: a start and an end.
    for (size_t i = 0; i + 1 < yearless.size(); i += 2)
        if (!yearless[i].unread && !yearless[i + 1].unread &&
            (yearless[i].monthDay != 0) != (yearless[i + 1].monthDay != 0))
            reading.Refuse(yearless[i + 1].row, yearless[i + 1].column,
                           "a window's two dates are both MM-DD or neither is");
    if (reading.Refused()) return false;
    for (size_t i = 0; i + 1 < yearless.size(); i += 2)
        if (yearless[i].monthDay != 0)
            sheet::AddWindow(owner, *yearless[i].date, yearless[i].monthDay, *yearless[i + 1].date,
                             yearless[i + 1].monthDay);
    return true;
}

} // namespace mb
