/*
 * Turns durations and past times into display text by integer division, dropping whatever is
 * smaller than the last unit shown. Worded forms pass a number to a localized text by key, while
 * clock faces join zero-padded numbers without the text table. Inputs are minutes in some methods
 * and seconds in others, so the parameter name decides the scale, not the method name.
 * GetTimeStringBefore alone depends on the current time, which it takes from UnbiasedTime.
 */
#include "foundation/TimeTexts.h"

#include "engine/core/Format.h"
#include "foundation/Localization.h"
#include "foundation/UnbiasedTime.h"

namespace mb {
namespace {

constexpr int SecondsPerMinute = 60, MinutesPerHour = 60, SecondsPerHour = 3600;
constexpr int MinutesPerDay = 1440, SecondsPerDay = 86400;
constexpr int DaysPerYear = 365, DaysPerMonth = 30, DaysPerWeek = 7;

std::string T(const char* key, int64_t n) {
    return Localization::Format(key, n);
}
std::string Two(int64_t n) {
    return Format("{0:D2}", n);
}
// The minutes within the hour.
int MinuteOfHour(int totalSecond) {
    // Total minutes less those of the full hours: 3725 seconds is 62 minutes, less 1 * 60, which
    // leaves 2.
    return totalSecond / SecondsPerMinute - (totalSecond / SecondsPerHour) * MinutesPerHour;
}

} // namespace

std::string TimeTexts::GetTimeStringMinute(int totalMinute) const {
    if (totalMinute < MinutesPerHour) return T("minute", totalMinute % MinutesPerHour);
    // Hours are not folded into days here: 1500 minutes gives hour 25 and minute 0.
    return T("hour", totalMinute / MinutesPerHour) + " " + T("minute", totalMinute % MinutesPerHour);
}

std::string TimeTexts::GetTimeStringHour(int totalSecond) const {
    return T("hour", totalSecond / SecondsPerHour);
}

std::string TimeTexts::GetTimeString(int totalSecond) const {
    int m = MinuteOfHour(totalSecond);
    std::string seconds = T("second", totalSecond % SecondsPerMinute);
    // A zero minute part is left out under an hour, so 45 gives seconds alone, while 60 gives
    // minute 1 and second 0. From an hour on the three parts stay, zero or not.
    if (totalSecond < SecondsPerHour) return m < 1 ? seconds : Format("{0} {1}", T("minute", m), seconds);
    return Format("{0} {1} {2}", T("hour", totalSecond / SecondsPerHour), T("minute", m), seconds);
}

std::string TimeTexts::GetTimeStringMinute2(int totalMinute) const {
    int withinDay = totalMinute % MinutesPerDay;
    // From 1440 on the minutes are dropped: 1530 gives day 1 and hour 1, as 90 minutes remain
    // within the day and 90 / 60 is 1.
    if (totalMinute > MinutesPerDay - 1)
        return Format("{0} {1}", T("day", totalMinute / MinutesPerDay),
                      T("hour", withinDay / MinutesPerHour));
    if (withinDay < MinutesPerHour) return T("minute", totalMinute % MinutesPerHour);
    return Format("{0} {1}", T("hour", withinDay / MinutesPerHour),
                  T("minute", totalMinute % MinutesPerHour));
}

std::string TimeTexts::GetTimeStringMinute3(int totalSecond) const {
    int m = MinuteOfHour(totalSecond);
    if (m < 1) return T("minute", m);
    return Format("{0} {1}", T("hour", totalSecond / SecondsPerHour), T("minute", m));
}

std::string TimeTexts::GetTimeString2(int totalSecond) const {
    if (totalSecond < SecondsPerHour)
        return Format("{0} : {1}", Two(totalSecond / SecondsPerMinute), Two(totalSecond % SecondsPerMinute));
    return GetTimeString5(totalSecond);
}

std::string TimeTexts::GetTimeString3(int totalSecond) const {
    // 86399 still reads as hour 23, and 86400 becomes day 1 with no hours beside it.
    if (totalSecond > SecondsPerDay - 1) return T("day", totalSecond / SecondsPerDay);
    return T("hour", totalSecond / SecondsPerHour);
}

std::string TimeTexts::GetTimeString4(int totalSecond) const {
    // The two faces look alike but change scale at 3600: 3599 gives "59 : 59" as minutes and
    // seconds, 3600 gives "01 : 00" as hours and minutes.
    if (totalSecond > SecondsPerHour - 1)
        return Format("{0} : {1}", Two(totalSecond / SecondsPerHour), Two(MinuteOfHour(totalSecond)));
    return Format("{0} : {1}", Two(totalSecond / SecondsPerMinute), Two(totalSecond % SecondsPerMinute));
}

std::string TimeTexts::GetTimeString5(int totalSecond) const {
    // Hours run on past a day: 90000 seconds gives "25 : 00 : 00".
    return Format("{0} : {1} : {2}", Two(totalSecond / SecondsPerHour), Two(MinuteOfHour(totalSecond)),
                  Two(totalSecond % SecondsPerMinute));
}

std::string TimeTexts::GetTimeStringBefore(DateTime time) const {
    // A time later than now gives a negative span, which fails each test below and ends as
    // "before_just".
    TimeSpan elapsed = UnbiasedTime::Instance().Now() - time;
    int64_t days = elapsed.ticks / TimeSpan::TicksPerDay;
    // Tests run from the largest unit down and the first match wins, so their order matters.
    // Months count as 30 days and years as 365: 364 days reads as 12 months, 365 as 1 year, 29 as
    // 4 weeks.
    if (days > DaysPerYear - 1) return T("before_years", days / DaysPerYear);
    if (days > DaysPerMonth - 1) return T("before_months", days / DaysPerMonth);
    if (days > DaysPerWeek - 1) return T("before_weeks", days / DaysPerWeek);
    if (days >= 1) return T("before_days", days);
    int64_t hours = elapsed.ticks / TimeSpan::TicksPerHour;
    if (hours >= 1) return T("before_hours", hours);
    int64_t minutes = elapsed.ticks / TimeSpan::TicksPerMinute;
    if (minutes >= 1) return T("before_minute", minutes);
    return Localization::Get("before_just");
}

} // namespace mb
