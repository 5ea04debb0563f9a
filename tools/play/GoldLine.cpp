// The driver's `gold mark` and `gold kept` lines: `mark` remembers the gold the town holds, `kept`
// fails unless it holds at least as much now. Across a restart they show that the town came back
// as it was closed, whatever it earned while the script played before.
#include "PlayDriver.h"
#include "economy/Currencies.h"
#include "state/DataManager.h"

#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

namespace mb {
namespace {

// What the last `mark` found; kept across restarts, as the driver runs on.
std::optional<BigNumber> marked;

bool Gold(PlayDriver&, const PlayLine& line, std::string& error) {
    const std::string what = line.args.size() == 1 ? line.args[0] : "";
    if (what != "mark" && what != "kept") {
        error = "gold takes mark or kept";
        return false;
    }
    if (!DataManager::HasInstance()) {
        error = "no town is loaded";
        return false;
    }
    const BigNumber held = Currencies::Instance().GetGold();
    if (what == "mark") {
        marked = held;
        return true;
    }
    if (!marked) {
        error = "gold kept needs a gold mark before it";
        return false;
    }
    if (held >= *marked) return true;
    std::ostringstream text;
    text << std::setprecision(7) << "the town holds " << held.ToFloat() << " gold, less than the "
         << marked->ToFloat() << " marked";
    error = text.str();
    return false;
}

struct Registration {
    Registration() { PlayDriver::Register("gold", Gold); }
} registration;

} // namespace
} // namespace mb
