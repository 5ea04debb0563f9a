#include "stage/EdgePiece.h"

namespace mb {
namespace {

// The pieces of the edge set, by the shape of the field beside them.
constexpr int SideStraight = 0, SideEndRight = 1, SideEndLeft = 2, NotchCorner = 3, NotchOpen = 4,
              NotchClosed = 5, OuterCorner = 6;
constexpr int FirstCorner = 4;
constexpr int Up = 0, Left = 3, LeftUp = 7;

// Up and left together wrap round the turn: the piece faces left.
int TurnOfSides(const std::vector<int>& sides) {
    return sides[0] == Up && sides[1] == Left ? Left : sides[0];
}

} // namespace

std::optional<EdgePiece> EdgePiece::Choose(const std::vector<int>& sides, const std::vector<int>& corners) {
    const size_t p = sides.size(), d = corners.size();
    switch (p + d) {
    case 1:
        if (d < 1) return std::nullopt;
        return EdgePiece{OuterCorner, corners[0] - FirstCorner};
    case 2: {
        if (p < 1 || d < 1) return std::nullopt;
        bool right = corners[0] - FirstCorner >= sides[0] && !(corners[0] == LeftUp && sides[0] == Up);
        return EdgePiece{right ? SideEndRight : SideEndLeft, sides[0]};
    }
    case 3:
        if (p == 1) return EdgePiece{SideStraight, sides[0]};
        if (d < 1) return std::nullopt;
        return EdgePiece{NotchCorner, corners[0] - FirstCorner};
    case 4: {
        if (p < 2 || d < 2) return std::nullopt;
        bool closed = corners[0] + corners[1] - 2 * FirstCorner == sides[0] + sides[1];
        return EdgePiece{closed ? NotchClosed : NotchOpen, TurnOfSides(sides)};
    }
    default:
        return std::nullopt;
    }
}

} // namespace mb
