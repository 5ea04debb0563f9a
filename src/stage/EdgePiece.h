#pragma once
#include <optional>
#include <vector>

namespace mb {

// Which piece closes the ground off at a forest cell beside the field, and how it is turned. The
// forest cell looks at its own eight neighbours (up, right, down, left, then right-up, right-down,
// left-down, left-up): `sides` are the indices 0-3 of those that are field cells, `corners` the
// indices 4-7, both ascending.
struct EdgePiece {
    int piece = 0;
    // The quarter-turn index of Spawn::PerpendicularRotation.
    int rotation = 0;

    // None when no piece serves the pattern (a one-cell-wide spur, or a cell surrounded by field).
    static std::optional<EdgePiece> Choose(const std::vector<int>& sides, const std::vector<int>& corners);
};

} // namespace mb
