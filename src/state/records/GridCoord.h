#pragma once
#include <cstdint>

namespace mb {

// The grid planes of the cat tower. Each placed prop lives in the list of its plane, and each
// plane's list is saved under its own key.
enum class GridCoord : int32_t { Invalid = 0, Floor = 1, Carpet = 2, LeftWall = 3, RightWall = 4, End = 5 };

} // namespace mb
