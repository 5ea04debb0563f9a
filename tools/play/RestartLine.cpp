// The driver's `restart` line: closes the game as the window does and starts it again on the same
// data folder; the virtual clock runs on.
#include "PlayDriver.h"

namespace mb {
namespace {

bool Restart(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (!line.args.empty()) {
        error = "restart takes nothing";
        return false;
    }
    driver.Shutdown();
    driver.Boot();
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("restart", Restart); }
} registration;

} // namespace
} // namespace mb
