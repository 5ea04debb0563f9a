// The driver's lines about the stage's cats, each failing after S seconds (30):
//   until-cat ROW STATE [S]  runs until the cat of the first work of that sheet row plays that state of
//                            its animator (its work, "run", "put|put2", a rest place's motion...);
//   cat ROW WHAT [S]         runs until that cat is WHAT: "blink" (its eyes shut), "at-work" (standing
//                            at its work's cat point), "away" (not there) or, for the cat resting at
//                            a rest place, "on-ride" (on the place's ride point in its rest motion);
//   dishes N [S]             runs until N more dishes have joined the shelf.
#include "PlayDriver.h"
#include "cats/CatLooks.h"
#include "cats/CatWork.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/TileAtlas.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

constexpr double DefaultSeconds = 30;

// STATE may name alternatives, "put|put2".
bool OneOf(const std::string& state, const std::string& alternatives) {
    for (size_t start = 0; start <= alternatives.size();) {
        size_t end = std::min(alternatives.find('|', start), alternatives.size());
        if (alternatives.compare(start, end - start, state) == 0) return true;
        start = end + 1;
    }
    return false;
}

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
    if (!sized || !PlayDriver::ReadNumber(first, row)) {
        error = "until-cat takes ROW STATE [S]";
        return false;
    }
    if (line.args.size() == 3) {
        const std::string& limit = line.args[2];
        if (!PlayDriver::ReadNumber(limit, seconds)) {
            error = "until-cat: " + limit + " is no number of seconds";
            return false;
        }
    }
    const std::string& state = line.args[1];
    const bool reached = driver.RunUntil(
        [&] {
            std::shared_ptr<Unit> cat = CatOf(row);
            Animator* anim = cat ? cat->_anim.TryGet() : nullptr;
            return anim && OneOf(anim->currentState(), state);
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

bool ReadCount(const std::string& text, double& out) {
    return PlayDriver::ReadNumber(text, out) && out >= 0;
}

// The eye layer shows the closed-eye tile.
bool EyesShut(const Unit& unit) {
    if (!unit._matEye) return false;
    const Vec4 from = TileAtlas::Place(CatLooks::OpenEyes(0));
    const Vec4 to = TileAtlas::Place(unit._eyeTex[CatLooks::ClosedEyes]);
    return unit._matEye->textureOffset() == Vec2(to.x - from.x, to.y - from.y);
}

// How near its ride point a riding cat counts as on it: a moving ride may lead it by a frame.
constexpr float OnRideWithin = 0.03f;

bool OnRide(const Unit& unit) {
    std::shared_ptr<Work> rest = unit._restWork.lock();
    GameObject* ride = rest && rest->_info ? rest->_info->d_ride.TryGet() : nullptr;
    return ride && unit._anim && rest->_asset && unit._anim->currentState() == rest->_asset->workAnim &&
           math::Distance(unit._body->position(), ride->position()) < OnRideWithin;
}

bool Is(const Unit& unit, const std::string& what) {
    if (!unit._body) return false;
    if (what == "blink") return EyesShut(unit);
    if (what == "on-ride") return OnRide(unit);
    if (what == "at-work") return CatWork::IsAtWork(unit);
    return what == "away" && !CatWork::IsAtWork(unit);
}

bool Cat(PlayDriver& driver, const PlayLine& line, std::string& error) {
    double row = 0, seconds = DefaultSeconds;
    const std::string what = line.args.size() >= 2 ? line.args[1] : "";
    if (line.args.size() < 2 || line.args.size() > 3 || !ReadCount(line.args[0], row) ||
        (line.args.size() == 3 && !ReadCount(line.args[2], seconds)) ||
        (what != "blink" && what != "at-work" && what != "away" && what != "on-ride")) {
        error = "cat takes ROW, one of blink, at-work, away and on-ride, and at most a number of seconds";
        return false;
    }
    const bool done = driver.RunUntil(
        [&] {
            std::shared_ptr<Unit> cat = CatOf(int(row));
            return cat && Is(*cat, what);
        },
        seconds);
    if (done) return true;
    error = "the cat of work " + line.args[0] + " was not " + what;
    if (std::shared_ptr<Unit> cat = CatOf(int(row)); cat && cat->_body) {
        const Vec3 at = cat->_body->position();
        error += " (it stands at " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                 std::to_string(at.z) + ", turned " + std::to_string(cat->_body->eulerAngles().y) + ")";
    }
    return false;
}

bool Dishes(PlayDriver& driver, const PlayLine& line, std::string& error) {
    double wanted = 0, seconds = DefaultSeconds;
    if (line.args.empty() || line.args.size() > 2 || !ReadCount(line.args[0], wanted) ||
        (line.args.size() == 2 && !ReadCount(line.args[1], seconds))) {
        error = "dishes takes a number of dishes and at most a number of seconds";
        return false;
    }
    // Counted as they join the shelf, so that dishes sold meanwhile still count.
    const auto& shelf = DataManager::Instance().mGameData.ltFoodData;
    size_t last = shelf.size();
    int made = 0;
    const bool done = driver.RunUntil(
        [&] {
            if (shelf.size() > last) made += int(shelf.size() - last);
            last = shelf.size();
            return made >= int(wanted);
        },
        seconds);
    if (!done) error = std::to_string(made) + " of " + line.args[0] + " dishes came";
    return done;
}

struct Registration {
    Registration() {
        PlayDriver::Register("until-cat", UntilCat);
        PlayDriver::Register("cat", Cat);
        PlayDriver::Register("dishes", Dishes);
    }
} registration;

} // namespace
} // namespace mb
