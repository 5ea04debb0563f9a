// The driver's `until-cat ROW STATE [S]` line: runs until the cat of the first work of that sheet row
// plays that state of its animator (its work, "run", "put", a rest place's motion...); fails after S
// seconds (30).
#include "PlayDriver.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/Animator.h"

#include <charconv>

namespace mb {
namespace {

constexpr double DefaultSeconds = 30;

std::shared_ptr<Unit> CatOf(int row) {
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works())
        if (work->Index() == row) return work->_unit;
    return nullptr;
}

bool UntilCat(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int row = -1;
    double seconds = DefaultSeconds;
    const bool sized = line.args.size() == 2 || line.args.size() == 3;
    const std::string& first = sized ? line.args[0] : std::string();
    auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), row);
    if (!sized || ec != std::errc() || end != first.data() + first.size()) {
        error = "until-cat takes ROW STATE [S]";
        return false;
    }
    if (line.args.size() == 3) {
        const std::string& limit = line.args[2];
        auto [last, bad] = std::from_chars(limit.data(), limit.data() + limit.size(), seconds);
        if (bad != std::errc() || last != limit.data() + limit.size()) {
            error = "until-cat: " + limit + " is no number of seconds";
            return false;
        }
    }
    const std::string& state = line.args[1];
    const bool reached = driver.RunUntil(
        [&] {
            std::shared_ptr<Unit> cat = CatOf(row);
            Animator* anim = cat ? cat->_anim.TryGet() : nullptr;
            return anim && anim->currentState() == state;
        },
        seconds);
    if (!reached) {
        std::shared_ptr<Unit> cat = CatOf(row);
        Animator* anim = cat ? cat->_anim.TryGet() : nullptr;
        error = "the cat of work " + first + " did not play " + state + " (" +
                (anim ? "it plays " + anim->currentState() : std::string("no cat with a body")) + ")";
    }
    return reached;
}

struct Registration {
    Registration() { PlayDriver::Register("until-cat", UntilCat); }
} registration;

} // namespace
} // namespace mb
