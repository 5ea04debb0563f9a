// The driver's `restart` line: closes the game as the window does and starts it again on the same
// data folder; the virtual clock runs on. `restart SCENE` starts the new run on that scene.
#include "PlayDriver.h"

namespace mb {
namespace {

bool Restart(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (line.args.size() > 1) {
        error = "restart takes at most a scene name";
        return false;
    }
    driver.Shutdown();
    driver.Boot(line.args.empty() ? std::string() : line.args[0]);
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("restart", Restart); }
} registration;

} // namespace
} // namespace mb
