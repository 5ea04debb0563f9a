// The driver's `profile` lines: the desktop's profile.json is damaged and the game started again on
// it, as a `restart` does. `damaged` keeps the player's id but gives the handle a number, as another
// program might; `unreadable` leaves bytes from which no player can be read. The start must report
// the profile set aside, and only that.
#include "PlayDriver.h"
#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "platform/DravellCloudSave.h"
#include "platform/desktop/DesktopProfile.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace mb {
namespace {

constexpr const char* Unreadable = "{\"playerId\": [\"\x89\xff";

bool Profile(PlayDriver& driver, const PlayLine& line, std::string& error) {
    const std::string path = DataFolder::File(dravell::DesktopProfile::FileName);
    const std::string what = line.args.size() == 1 ? line.args[0] : "";
    std::string text;
    if (what == "damaged") {
        nlohmann::json profile = nlohmann::json::parse(Content::ReadFile(path).value_or(""), nullptr, false);
        if (!profile.is_object()) {
            error = "there is no profile to damage";
            return false;
        }
        profile["handle"] = 5;
        text = profile.dump();
    } else if (what == "unreadable") {
        text = Unreadable;
    } else {
        error = "profile takes damaged or unreadable";
        return false;
    }
    driver.Shutdown();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    driver.Boot();
    // The profile is read when the platform is first asked for the player.
    (void)dravell::DravellPlayerIdentity::GetCurrentPlayer();
    const bool setAside =
        Faults::Count() == 1 && Faults::Entries()[0].message.find("it is kept as") != std::string::npos;
    if (!setAside) {
        error = Faults::Count() ? "the start reported " + Faults::Describe(Faults::Entries()[0])
                                : "the start did not report the profile set aside";
        return false;
    }
    Faults::Clear();
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("profile", Profile); }
} registration;

} // namespace
} // namespace mb
