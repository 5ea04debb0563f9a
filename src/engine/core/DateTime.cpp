/*
 * Converts between tick counts and calendar dates, and between those and day numbers, Unix seconds
 * and ISO text. Dates go through a day count: DaysFromCivil() turns year, month and day into days,
 * CivilFromDays() reverses it, and UnixEpochDays shifts between the 1970 and year 1 origins.
 * Reading a date part means flooring the ticks to whole days and converting those. Parsing checks
 * the date before building it, since FromParts() does no checks of its own.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Math.h"

#include <cstdio>
#include <fmt/format.h>

namespace mb {
namespace {

// Days between 0001-01-01 and 1970-01-01.
constexpr int64_t UnixEpochDays = 719162;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. 2024-02-29 becomes year 2023, day 365 counted from 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Five months from March span 153 days (31+30+31+30+31), so this fraction yields the days
    // before a month without a table. February is month 11: (153 * 11 + 2) / 5 = 337.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. 719468 is UnixEpochDays plus the 306 days from March 1 of
    // year 0 to January 1 of year 1.
    return era * 146097 + int64_t(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year. On an era's
    // last day, 146096, the final term matters: 145999 / 365 is 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Month 0 is March here, so 10 and 11 are January and February, which the return line moves
    // into the next calendar year.
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {int(y + (m <= 2)), int(m), int(d)};
}

int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division truncates towards zero; this rounds down, so -1 / 10 gives -1 and a moment just
    // before an origin falls in the preceding unit.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(FloorDiv(ticks, TimeSpan::TicksPerDay) - UnixEpochDays);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double s) {
    return {math::ToInt64(s * TicksPerSecond)};
}
TimeSpan TimeSpan::FromMinutes(double m) {
    return {math::ToInt64(m * TicksPerMinute)};
}
TimeSpan TimeSpan::FromHours(double h) {
    return {math::ToInt64(h * TicksPerHour)};
}
TimeSpan TimeSpan::FromDays(double d) {
    return {math::ToInt64(d * TicksPerDay)};
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return {math::ToInt64(ms * TicksPerMillisecond)};
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// The caller must pass a real date; FromYmd() and ParseIso() test theirs with IsValidDate() first.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day)) + UnixEpochDays;
    return {days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
            second * TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::FromYmd(int ymd) {
    // 20270131 splits into 2027, then 202701 % 100 = 1, then 31.
    int year = ymd / 10000, month = ymd / 100 % 100, day = ymd % 100;
    if (!IsValidDate(year, month, day)) return std::nullopt;
    return FromParts(year, month, day);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return {(UnixEpochDays * TimeSpan::TicksPerDay) + seconds * TimeSpan::TicksPerSecond};
}

int64_t DateTime::ToUnixSeconds() const {
    return FloorDiv(ticks - UnixEpochDays * TimeSpan::TicksPerDay, TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // sscanf needs a terminating null, which a string_view does not promise.
    std::string copy(text);
    int read =
        std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    // Three values are a bare date and six a date with time; a time cut short, as in
    // "2027-01-31T12", reads four and is refused. The closing Z is not examined.
    if (read != 3 && read != 6) return std::nullopt;
    if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return FromParts(year, month, day, hour, minute, second);
}

int DateTime::Year() const {
    return CivilOf(ticks).year;
}
int DateTime::Month() const {
    return CivilOf(ticks).month;
}
int DateTime::Day() const {
    return CivilOf(ticks).day;
}
int DateTime::Ymd() const {
    Civil c = CivilOf(ticks);
    return c.year * 10000 + c.month * 100 + c.day;
}
// Day 0 gives 1, Monday. 2024-02-29 is day 738944, and 738945 % 7 = 4, Thursday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return int((FloorDiv(ticks, TimeSpan::TicksPerDay) + 1) % 7);
}
int DateTime::DayOfYear() const {
    Civil c = CivilOf(ticks);
    return int(FloorDiv(ticks, TimeSpan::TicksPerDay) - (DaysFromCivil(c.year, 1, 1) + UnixEpochDays)) + 1;
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilOf(ticks);
    // Counting in months from year 0 carries across years either way: January 2027 plus 1 is
    // 24325, or year 2027, remainder 1, February.
    int total = c.year * 12 + (c.month - 1) + months;
    int year = total / 12, month = total % 12 + 1;
    // The day is cut to the month's length, so January 31 plus one month is February 28 in 2027,
    // and going back a month then gives January 28.
    int day = std::min(c.day, DaysInMonth(year, month));
    int64_t timeOfDay = ticks - FloorDiv(ticks, TimeSpan::TicksPerDay) * TimeSpan::TicksPerDay;
    return {FromParts(year, month, day).ticks + timeOfDay};
}

std::string DateTime::ToIso() const {
    Civil c = CivilOf(ticks);
    // Fractions of a second are dropped, so a round trip through ParseIso() can lose up to a
    // second.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", c.year, c.month, c.day, Hour(), Minute(),
                       Second());
}

} // namespace mb
