#pragma once
#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace mb {

// The dates the game server writes, read the same way on every device whatever its language or
// calendar: Gregorian, year first ("2027-01-31" or "2027/1/31"), an optional time after a space or
// "T" ("12:00", "12:00:00", "12:00:00.250"), and an optional "Z" or offset ("+09:00", "-0130").
// The result is UTC.
class ServerDate {
public:
    static std::optional<DateTime> Parse(std::string_view text);
    // "2027-01-31 12:00:00", as the server writes its date.
    static std::string Format(DateTime time);
};

} // namespace mb
