#pragma once
#include "state/SlotCodec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// The field of one forest size, drawn as text in content/fields/field<N>.txt: `#` is a cell works
// stand on, `.` is forest. The bottom line is row 0 and the picture's centre is the cell (0, 0).
class FieldMap {
public:
    // The cells of a drawn map, ordered by column, then row; none and a fault for a bad drawing.
    static std::optional<std::vector<Vector2Int>> Parse(std::string_view text, std::string_view source);
    // The cells of forest size `size`; empty (and a fault) when its file is missing or malformed.
    static std::vector<Vector2Int> Load(int size);
    // How many forest sizes have a drawn field.
    static int Count();
    static std::string PathOf(int size);
};

} // namespace mb
