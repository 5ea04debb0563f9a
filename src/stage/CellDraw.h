#pragma once
#include "state/SlotCodec.h"

#include <cstdint>

namespace mb {

// A draw in [0, 1) of its own for each field cell and purpose. The stage's later looks (where a shell
// lies, which picture a far tree shows) come from it rather than from the game's generator: they stay
// where they were whenever the ground is laid again, and the game's own chances do not change with them.
inline float CellDraw(Vector2Int cell, uint32_t purpose) {
    constexpr uint32_t MixX = 73856093u, MixY = 19349663u, MixPurpose = 83492791u, Avalanche = 0x85ebca6bu;
    constexpr uint32_t Steps = 1u << 16;
    uint32_t mixed = uint32_t(cell.x) * MixX ^ uint32_t(cell.y) * MixY ^ purpose * MixPurpose;
    mixed ^= mixed >> 15;
    mixed *= Avalanche;
    mixed ^= mixed >> 13;
    return float(mixed % Steps) / float(Steps);
}

} // namespace mb
