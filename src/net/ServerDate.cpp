/*
 * Turns a date text into a UTC DateTime and writes one back as text. Parse walks the text once
 * with a Reader: ReadDay, ReadTime and ReadZone consume their pieces in that order and store plain
 * numbers in one Parts. The day and time ranges are checked after the whole text is consumed, and
 * only then is the DateTime built, the fraction added and the offset subtracted. A text that does
 * not fit gives nullopt.
 */
#include "net/ServerDate.h"

#include <fmt/format.h>

namespace mb {
namespace {

constexpr int MaxOffsetHours = 14;

// Reads the text from left to right; every step is false when the text does not go on as asked.
class Reader {
public:
    // Only a view is kept, so the text must outlive the Reader.
    explicit Reader(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool TakeAny(std::string_view set, char& taken) {
        if (AtEnd() || set.find(text_[pos_]) == std::string_view::npos) return false;
        taken = text_[pos_++];
        return true;
    }
    // From minDigits to maxDigits decimal digits.
    bool Digits(int minDigits, int maxDigits, int& value) {
        size_t start = pos_;
        int count = 0;
        value = 0;
        while (count < maxDigits && !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++count;
        }
        if (count >= minDigits) return true;
        // The position goes back but value keeps the digits read, which is why ReadZone sets its
        // minutes to 0 itself.
        pos_ = start;
        return false;
    }
    // The digits of a fraction of a second, as 100 ns ticks; digits beyond the seventh are dropped.
    bool Fraction(int64_t& ticks) {
        int64_t scale = TimeSpan::TicksPerSecond / 10;
        int count = 0;
        ticks = 0;
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // For ".25" this adds 2 * 1,000,000 and 5 * 100,000, giving 2,500,000 ticks. After the
            // seventh digit scale is 0, so further digits add nothing.
            ticks += (text_[pos_++] - '0') * scale;
            scale /= 10;
            ++count;
        }
        return count > 0;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

struct Parts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    int offsetMinutes = 0;
};

bool ReadDay(Reader& in, Parts& p) {
    char separator = 0;
    if (!in.Digits(4, 4, p.year) || !in.TakeAny("-/", separator)) return false;
    // The second separator must equal the first: "2027-1/31" is refused.
    return in.Digits(1, 2, p.month) && in.Take(separator) && in.Digits(1, 2, p.day);
}

bool ReadTime(Reader& in, Parts& p) {
    if (!in.Digits(1, 2, p.hour) || !in.Take(':') || !in.Digits(2, 2, p.minute)) return false;
    if (!in.Take(':')) return true;
    if (!in.Digits(2, 2, p.second)) return false;
    return !in.Take('.') || in.Fraction(p.fraction);
}

bool ReadZone(Reader& in, Parts& p) {
    if (in.Take('Z')) return true;
    char sign = 0;
    if (!in.TakeAny("+-", sign)) return true;
    int hours = 0, minutes = 0;
    if (!in.Digits(2, 2, hours)) return false;
    bool colon = in.Take(':');
    // "+09" alone is 540 minutes, but "+09:" is refused because a colon must be followed by
    // minutes.
    if (!in.Digits(2, 2, minutes)) {
        if (colon) return false;
        minutes = 0;
    }
    if (hours > MaxOffsetHours || minutes > 59) return false;
    p.offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

} // namespace

std::optional<DateTime> ServerDate::Parse(std::string_view text) {
    Reader in(text);
    Parts p;
    char separator = 0;
    if (!ReadDay(in, p)) return std::nullopt;
    if (in.TakeAny(" T", separator) && !ReadTime(in, p)) return std::nullopt;
    if (!ReadZone(in, p) || !in.AtEnd()) return std::nullopt;
    if (p.year < 1 || !DateTime::IsValidDate(p.year, p.month, p.day)) return std::nullopt;
    if (p.hour > 23 || p.minute > 59 || p.second > 59) return std::nullopt;
    DateTime local = DateTime::FromParts(p.year, p.month, p.day, p.hour, p.minute, p.second);
    // Local time is UTC plus the offset, so the offset is subtracted: 12:00 at "+09:00" gives
    // 03:00, and at "-0130" it gives 13:30.
    DateTime utc =
        local + TimeSpan{p.fraction} - TimeSpan{int64_t(p.offsetMinutes) * TimeSpan::TicksPerMinute};
    // An offset must not carry the first day of year 1 before the calendar starts.
    if (utc.ticks < 0) return std::nullopt;
    return utc;
}

std::string ServerDate::Format(DateTime time) {
    // The fraction of a second is dropped and no zone is written; Parse reads such a text back as
    // UTC.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(),
                       time.Hour(), time.Minute(), time.Second());
}

} // namespace mb
