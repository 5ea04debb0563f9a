// The driver's `scene NAME` line: loads a scene by name, as the game would, and waits until it is in.
#include "PlayDriver.h"
#include "engine/core/Scene.h"
#include "flow/DravellEventHandler.h"

namespace mb {
namespace {

constexpr double LoadSeconds = 5;

bool LoadScene(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (line.args.size() != 1) {
        error = "scene takes one scene name";
        return false;
    }
    const std::string name = line.args[0];
    // The player's first profile moves the game on from the intro; the asked scene comes after that
    // move, so that it is not replaced by the start-up road.
    driver.RunUntil(
        [] {
            const DravellEventHandler* handler = DravellEventHandler::instance();
            return !handler || !handler->isFirstLogIn;
        },
        LoadSeconds);
    SceneManager::LoadScene(name);
    if (!driver.RunUntil([&] { return SceneManager::ActiveName() == name && !SceneManager::IsLoadPending(); },
                         LoadSeconds)) {
        error = "scene " + name + " did not load";
        return false;
    }
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("scene", LoadScene); }
} registration;

} // namespace
} // namespace mb
