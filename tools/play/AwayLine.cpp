// The driver's `away MINUTES` line: the game loses focus as a minimised window does, the clock
// moves on with no frame run, and the game comes back.
#include "PlayDriver.h"
#include "engine/device/Application.h"

#include <sstream>

namespace mb {
namespace {

constexpr double SecondsPerMinute = 60;

bool Away(PlayDriver& driver, const PlayLine& line, std::string& error) {
    double minutes = 0;
    if (line.args.size() != 1 || !(std::istringstream(line.args[0]) >> minutes) || minutes < 0) {
        error = "away takes a number of minutes";
        return false;
    }
    Application::SetFocus(false);
    driver.clock().Advance(TimeSpan::FromSeconds(minutes * SecondsPerMinute));
    Application::SetFocus(true);
    driver.Advance(PlayDriver::Step);
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("away", Away); }
} registration;

} // namespace
} // namespace mb
