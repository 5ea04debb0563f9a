// The driver's `date 2027-01-31T23:59:30Z` line: the clock jumps forward to that time with the game
// still in front, as after a laptop's sleep, and one frame runs. The clock never goes back.
#include "PlayDriver.h"

namespace mb {
namespace {

bool Date(PlayDriver& driver, const PlayLine& line, std::string& error) {
    std::optional<DateTime> target = line.args.size() == 1 ? DateTime::ParseIso(line.args[0]) : std::nullopt;
    if (!target) {
        error = "date takes a time such as 2027-01-31T23:59:30Z";
        return false;
    }
    if (*target < driver.clock().UtcNow()) {
        error = "date cannot move the clock back";
        return false;
    }
    driver.clock().Set(*target);
    driver.Advance(PlayDriver::Step);
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("date", Date); }
} registration;

} // namespace
} // namespace mb
