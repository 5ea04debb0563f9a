/*
 * Reposition gathers the active children in order and gives each a cell, keeping its own z.
 */
#include "engine/widgets/Grid.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<Grid> registration("Grid", {{"Reposition", &Grid::Reposition}});
} // namespace

void Grid::Reposition() {
    std::vector<GameObject*> cells;
    for (const auto& child : transform().Children())
        if (child->activeSelf()) cells.push_back(child.get());
    int count = int(cells.size());
    if (count == 0) return;
    int perLine = maxPerLine > 0 ? maxPerLine : count;
    // Rounds up: 7 children at 3 per line take (7 + 2) / 3 = 3 lines.
    int lines = (count + perLine - 1) / perLine;
    int across = vertical ? lines : std::min(perLine, count);
    int down = vertical ? std::min(perLine, count) : lines;
    Vec2 start{0, 0};
    // Three columns of 200 start at x = -200 and end at 200. The first row is the highest, since
    // rows step down in y.
    if (centered) start = {-(float(across) - 1) * cellWidth * 0.5f, (float(down) - 1) * cellHeight * 0.5f};
    for (int i = 0; i < count; ++i) {
        int line = i / perLine, place = i % perLine;
        int column = vertical ? line : place, row = vertical ? place : line;
        float z = cells[size_t(i)]->localPosition().z;
        cells[size_t(i)]->SetLocalPosition(
            {start.x + float(column) * cellWidth, start.y - float(row) * cellHeight, z});
    }
}

} // namespace mb
