/*
 * Draws one cell, scales it by the cell width and shifts x and z separately, so cell (2, 4) gives
 * x from 2 to 4 and z from 5 to 7.
 */
#include "economy/GetRandPos.h"

#include "economy/ForestSize.h"
#include "foundation/RandomHelpers.h"

namespace mb {
namespace {

constexpr float CellWidth = 1.5f;
constexpr float Jitter = 1.0f;

} // namespace

Vec3 GetRandPos() {
    const std::vector<Vector2Int>& cells = ForestSize::Instance().GetFieldData(false);
    // An empty list must not reach the draw, which would index into nothing.
    if (cells.empty()) return Vec3(0);
    Vector2Int cell = cells[size_t(RandomHelpers::GetRandom(int(cells.size())))];
    float r1 = Random::Range(-Jitter, Jitter);
    float r2 = Random::Range(-Jitter, Jitter);
    return Vec3(float(cell.x) * CellWidth + r1, 0, float(cell.y) * CellWidth + r2);
}

} // namespace mb
