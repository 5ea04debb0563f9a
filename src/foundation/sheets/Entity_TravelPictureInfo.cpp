/*
 * Turns the columns of a photo row into a position and a pet range on first use and keeps the
 * results in the row's mutable members.
 */
#include "foundation/sheets/Entity_TravelPictureInfo.h"

#include "foundation/Constants.h"
#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace mb {

Vec3 Entity_TravelPictureInfo::Param::PicturePos() const {
    // One component away from the mark is enough to show that a position was stored.
    if (_p_Pos.x != Unparsed || _p_Pos.y != Unparsed || _p_Pos.z != Unparsed) return _p_Pos;
    if (pos.empty()) return Vec3(0);
    Vec3 parsed(0);
    int axis = 0;
    size_t start = 0;
    while (start <= pos.size() && axis < 3) {
        size_t comma = std::min(pos.find(',', start), pos.size());
        std::string_view piece(pos.data() + start, comma - start);
        start = comma + 1;
        // A skipped piece does not use up an axis, so "5,,7" fills x and y, not x and z.
        if (piece.empty() || piece.find('`') != std::string_view::npos) continue;
        int value = 0;
        // Text that does not start with a number leaves value at 0 and still takes its axis.
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
        parsed[axis++] = float(value);
    }
    // An all-zero position returns before the z default is applied and is not stored, so it is
    // parsed again on the next call.
    if (parsed == Vec3(0)) return parsed;
    if (parsed.z < 0.001f) parsed.z = DEFINE::DEFAULT_TRAVEL_ZPOS;
    _p_Pos = parsed;
    return _p_Pos;
}

void Entity_TravelPictureInfo::Param::PetPosInitialize() const {
    // Signs are dropped and the order does not matter: -30 and 10 give a default of 10 and a
    // difference of 20.
    int a = std::abs(pet_MinPos), b = std::abs(pet_MaxPos);
    _petPos_Default = std::min(a, b);
    _petPos_Diff = std::max(a, b) - std::min(a, b);
}

int Entity_TravelPictureInfo::Param::PetPos_Default() const {
    if (Need_PetPosInit()) PetPosInitialize();
    return _petPos_Default;
}
int Entity_TravelPictureInfo::Param::PetPos_Diff() const {
    if (Need_PetPosInit()) PetPosInitialize();
    return _petPos_Diff;
}

} // namespace mb
