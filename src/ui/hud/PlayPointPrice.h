#pragma once
#include "engine/core/Color.h"

#include <string>

namespace mb {

// The play-point price of the HUD's paid choices (double speed, the jar, the herb and cookbook
// boosts), and the colours of a price the player can or cannot pay.
struct PlayPointPrice {
    static int Amount();
    // The price as it is written, with the play-point mark.
    static std::string Text();
    // Whether the player has the points, without spending them.
    static bool Affordable();
    // Spends the points; a shortfall shows the currency's own popup and answers false.
    static bool Pay();

    static inline const Color AdsFont = Color::FromBytes(0x3a, 0x70, 0x38);
    static inline const Color DisableFontEffect = Color::FromBytes(0x6f, 0x66, 0x64);
    static inline const Color White = Color::FromBytes(0xff, 0xfa, 0xf0);
};

} // namespace mb
