/*
 * Defines a length of time and a point in time, both a single 64-bit count of 100 ns ticks.
 * Arithmetic and comparison work directly on the counts; subtracting two points gives a length,
 * and adding a length to a point gives a point. Calendar parts are not stored but computed from
 * the ticks on request.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mb {

// A length of time in 100 ns ticks.
struct TimeSpan {
    int64_t ticks = 0;

    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    // 864,000,000,000 ticks. An int64_t holds over ten million such days, while year 9999 ends
    // before day 3.7 million.
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    static TimeSpan FromMilliseconds(double milliseconds);

    // The Total functions give the whole length in one unit, fraction included: 90 seconds is 1.5
    // total minutes.
    double TotalSeconds() const { return double(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return double(ticks) / TicksPerMinute; }
    double TotalHours() const { return double(ticks) / TicksPerHour; }
    double TotalDays() const { return double(ticks) / TicksPerDay; }
    double TotalMilliseconds() const { return double(ticks) / TicksPerMillisecond; }
    // Whole components, as a clock face shows them.
    int Days() const { return int(ticks / TicksPerDay); }
    // The remainder drops what the larger units already show: 90,000 seconds is Days() 1 and
    // Hours() 1, while TotalHours() is 25. Negative lengths give negative parts, so -90 seconds
    // shows -1 minute and -30 seconds.
    int Hours() const { return int(ticks / TicksPerHour % 24); }
    int Minutes() const { return int(ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(ticks / TicksPerSecond % 60); }

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
    // Defaulting <=> also supplies ==, both comparing ticks.
    friend auto operator<=>(TimeSpan, TimeSpan) = default;
};

// A date and time in UTC: 100 ns ticks since 0001-01-01 00:00.
struct DateTime {
    // A default DateTime is therefore midnight on 0001-01-01, not an empty or current time.
    int64_t ticks = 0;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // 20270131 style day numbers, as the sheets write them; null for an impossible date.
    static std::optional<DateTime> FromYmd(int yyyymmdd);
    static bool IsValidDate(int year, int month, int day);
    // Returns 0 for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);
    static DateTime FromUnixSeconds(int64_t seconds);
    // "2027-01-31T12:00:00Z" or "2027-01-31".
    static std::optional<DateTime> ParseIso(std::string_view text);

    // Each of these repeats the full calendar conversion; Ymd() gets all three parts from one.
    int Year() const;
    int Month() const;
    int Day() const;
    // The time of day needs no calendar, as the origin is a midnight. Plain division suits ticks
    // of zero or more, which covers the dates IsValidDate() accepts.
    int Hour() const { return int(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return int(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return int(ticks / TimeSpan::TicksPerSecond % 60); }
    // 0 is Sunday.
    int DayOfWeek() const;
    int DayOfYear() const;
    int Ymd() const;
    // Midnight of the same day, found by cutting off the time of day.
    DateTime Date() const { return {ticks - ticks % TimeSpan::TicksPerDay}; }
    int64_t ToUnixSeconds() const;
    std::string ToIso() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    // Days here are fixed spans of 24 hours, and fractions count: 0.5 adds twelve hours.
    // AddMonths() follows the calendar instead.
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddMonths(int months) const;

    friend DateTime operator+(DateTime a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend DateTime operator-(DateTime a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
    friend auto operator<=>(DateTime, DateTime) = default;
};

} // namespace mb
