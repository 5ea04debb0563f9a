// The driver's lines on what leaves the game: `opened TEXT` fails unless a link holding TEXT was
// opened since the last `opened` line, `opened none` unless none was; `quits [S]` runs until the game
// asks to end (a forced update does), failing after S seconds (10).
#include "PlayDriver.h"
#include "engine/device/Application.h"
#include "engine/device/Links.h"

#include <algorithm>

namespace mb {
namespace {

constexpr double DefaultQuitSeconds = 10;
size_t seen = 0;

bool Opened(PlayDriver&, const PlayLine& line, std::string& error) {
    if (line.args.size() != 1) {
        error = "opened takes a part of the address, or none";
        return false;
    }
    const std::vector<std::string>& links = Links::Opened();
    // A restart forgets the links of the run before.
    if (seen > links.size()) seen = 0;
    std::vector<std::string> fresh(links.begin() + std::ptrdiff_t(seen), links.end());
    seen = links.size();
    const std::string& part = line.args[0];
    if (part == "none") {
        if (fresh.empty()) return true;
        error = "a link was opened: " + fresh.front();
        return false;
    }
    if (std::ranges::any_of(fresh,
                            [&part](const std::string& url) { return url.find(part) != std::string::npos; }))
        return true;
    error = fresh.empty() ? "no link was opened" : "the links opened were others, first " + fresh.front();
    return false;
}

bool Quits(PlayDriver& driver, const PlayLine& line, std::string& error) {
    double seconds = line.args.empty() ? DefaultQuitSeconds : std::stod(line.args[0]);
    if (driver.RunUntil([] { return Application::QuitRequested(); }, seconds)) return true;
    error = "the game did not ask to end";
    return false;
}

struct Registration {
    Registration() {
        PlayDriver::Register("opened", Opened);
        PlayDriver::Register("quits", Quits);
    }
} registration;

} // namespace
} // namespace mb
