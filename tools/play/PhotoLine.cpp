// The driver's `photo` line: the game takes its in-game photo of the stage, as the tracking screen
// does, and the capture screen opens with it.
#include "PlayDriver.h"
#include "flow/GameManager.h"

namespace mb {
namespace {

bool Photo(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (!line.args.empty()) {
        error = "photo takes nothing";
        return false;
    }
    GameManager::Instance().ScreenShot();
    driver.Advance(PlayDriver::Step);
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("photo", Photo); }
} registration;

} // namespace
} // namespace mb
