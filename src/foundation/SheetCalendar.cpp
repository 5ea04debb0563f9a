#include "foundation/SheetCalendar.h"

#include "engine/core/Engine.h"
#include "foundation/SheetDate.h"

#include <vector>

namespace mb {
namespace {

constexpr int February = 2, LeapDay = 29;
constexpr int MonthDayBase = 100, YearBase = 10000;

struct State {
    std::vector<SheetCalendar::Window> windows;
    DateTime datedFor{-1};
};
// Never destroyed: sheets that are themselves static forget their windows here at exit, in
// whatever order the process tears its statics down.
State& Current() {
    static State* state = new State();
    return *state;
}

[[maybe_unused]] const bool resetHooked = [] {
    Engine::OnReset(SheetCalendar::Reset);
    return true;
}();

// "02-29" is the last day of February, which in most years is the 28th.
int DayIn(int year, int monthDay) {
    int month = monthDay / MonthDayBase, day = monthDay % MonthDayBase;
    if (month == February && day == LeapDay && !DateTime::IsLeapYear(year)) day = LeapDay - 1;
    return year * YearBase + month * MonthDayBase + day;
}

void Apply(const SheetCalendar::Window& window, DateTime today) {
    auto [start, end] = SheetCalendar::Date(window.startMonthDay, window.endMonthDay, today);
    window.start->ymd = start;
    window.end->ymd = end;
}

} // namespace

std::pair<int, int> SheetCalendar::Date(int startMonthDay, int endMonthDay, DateTime today) {
    int year = today.Year(), day = today.Ymd();
    if (startMonthDay <= endMonthDay) {
        // Within one year: this year's window unless it is over, then next year's.
        if (day <= DayIn(year, endMonthDay)) return {DayIn(year, startMonthDay), DayIn(year, endMonthDay)};
        return {DayIn(year + 1, startMonthDay), DayIn(year + 1, endMonthDay)};
    }
    // Across New Year: the window that began last year while it lasts, else the one of this winter.
    if (day <= DayIn(year, endMonthDay)) return {DayIn(year - 1, startMonthDay), DayIn(year, endMonthDay)};
    return {DayIn(year, startMonthDay), DayIn(year + 1, endMonthDay)};
}

void SheetCalendar::Add(Window window) {
    State& state = Current();
    state.windows.push_back(window);
    if (state.datedFor.ticks >= 0) Apply(window, state.datedFor);
}

void SheetCalendar::Forget(const void* owner) {
    std::erase_if(Current().windows, [owner](const Window& window) { return window.owner == owner; });
}

void SheetCalendar::Follow(DateTime today) {
    State& state = Current();
    DateTime day = today.Date();
    if (day == state.datedFor) return;
    state.datedFor = day;
    for (const Window& window : state.windows)
        Apply(window, day);
}

void SheetCalendar::Reset() {
    Current() = State{};
}

} // namespace mb
