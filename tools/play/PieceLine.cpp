// The driver's `piece N WHAT` line, on room piece N of the first work place's cat as it is saved:
// `mark` remembers where it stands, `moved` fails unless it stands elsewhere now (and marks the new
// place), `same` fails unless it stands where it was marked (to a hundredth), and `turned DIR`
// fails unless its saved turn is DIR (1 mirrored, plus 100 locked). Across a restart they show that
// a drag, a mirror and a lock were kept.
#include "PlayDriver.h"
#include "StageCats.h"
#include "economy/Unit.h"
#include "state/records/UnitData.h"

#include <cmath>
#include <optional>
#include <sstream>

namespace mb {
namespace {

constexpr float Tolerance = 0.01f;

// Where the last `mark` or `moved` found the piece; kept across restarts, as the driver runs on.
std::optional<Vec3> marked;

std::string Describe(const RoomData& piece) {
    std::ostringstream text;
    text << "(" << piece._pos.x << ", " << piece._pos.y << ") turned " << piece._dir;
    return text.str();
}

bool Near(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) <= Tolerance && std::abs(a.y - b.y) <= Tolerance;
}

bool CheckPiece(PlayDriver&, const PlayLine& line, std::string& error) {
    int index = -1, dir = 0;
    const size_t count = line.args.size();
    const std::string what = count >= 2 ? line.args[1] : std::string();
    const bool turned = what == "turned" && count == 3 && PlayDriver::ReadNumber(line.args[2], dir);
    if (count < 2 || !PlayDriver::ReadNumber(line.args[0], index) || index < 0 ||
        !(turned || (count == 2 && (what == "mark" || what == "moved" || what == "same")))) {
        error = "piece takes a piece number and mark, moved, same or turned DIR";
        return false;
    }
    std::shared_ptr<Unit> cat = StageCats::FirstCat();
    if (!cat || !cat->_data || index >= int(cat->_data->_furniture.size())) {
        error = "the first cat's room has no piece " + std::to_string(index);
        return false;
    }
    const RoomData& piece = cat->_data->_furniture[size_t(index)];
    const std::string where = "piece " + std::to_string(index) + " is at " + Describe(piece);
    if (turned) {
        if (piece._dir != dir) error = where;
        return piece._dir == dir;
    }
    if (what != "mark" && !marked) {
        error = "piece " + what + " comes after a piece mark";
        return false;
    }
    if (what == "same" && !Near(piece._pos, *marked)) {
        error = where + ", not where it was marked";
        return false;
    }
    if (what == "moved" && Near(piece._pos, *marked)) {
        error = where + ", where it was marked";
        return false;
    }
    marked = piece._pos;
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("piece", CheckPiece); }
} registration;

} // namespace
} // namespace mb
