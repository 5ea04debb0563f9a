/*
 * Holds the screens' palette as compile-time constants, built from 0-255 channels by Rgb255 into
 * the 0-1 floats of Color. The comparison helpers share one tolerance, tied to that same 255-step
 * scale.
 */
#pragma once
#include "engine/core/Color.h"

namespace mb {

// A colour from 0-255 channels.
constexpr Color Rgb255(int r, int g, int b, int a = 255) {
    // Channels are not clamped, so values outside 0-255 give results outside 0-1. Leaving out the
    // alpha gives an opaque colour: 255 / 255 = 1.
    return {float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, float(a) / 255.f};
}

// The named colours of the screens: captions, outlines, gauges, backgrounds and marks.
struct ViewColors {
    static constexpr Color AlphaPer0 = Rgb255(255, 255, 255, 0);
    // The alpha is 153 / 255 = 0.6, so the number in the name is a percentage.
    static constexpr Color AlphaPer60 = Rgb255(255, 255, 255, 153);
    static constexpr Color RenderTextureBgColor_Common = Rgb255(182, 214, 159);
    static constexpr Color RenderTextureBgColor_WorkPlace = Rgb255(239, 233, 223);
    static constexpr Color RenderTextureBgColor_Picture = Rgb255(0, 255, 255);
    static constexpr Color SubMenu_Green = Rgb255(102, 180, 79);
    static constexpr Color SubMenu_Red = Rgb255(204, 86, 86);
    static constexpr Color ElevatorDisable = Rgb255(196, 196, 216);
    static constexpr Color ActiveFont = Rgb255(130, 89, 89);
    static constexpr Color DisableFont = Rgb255(170, 170, 170);
    static constexpr Color DisableFontForCollection = Rgb255(130, 130, 130);
    static constexpr Color DisableFontForQuest = Rgb255(130, 130, 130);
    static constexpr Color PreventFont = Rgb255(240, 99, 79);
    static constexpr Color ActiveFontEffect = Rgb255(81, 153, 141);
    static constexpr Color DisableFontEffect = Rgb255(152, 152, 152);
    static constexpr Color RedFontEffect = Rgb255(174, 116, 104);
    static constexpr Color GreenFontEffect = Rgb255(95, 159, 98);
    // An alias, so a change to ActiveFont changes this colour too. DisableFontForCollection and
    // DisableFontForQuest, by contrast, merely hold equal values and can be changed apart.
    static constexpr Color Brown = ActiveFont;
    static constexpr Color DisableGauge = Rgb255(159, 201, 212);
    static constexpr Color ActiveGauge = Rgb255(91, 236, 151);
    static constexpr Color SelectBg = Rgb255(255, 242, 168);
    static constexpr Color DisableBg = Rgb255(231, 225, 215);
    static constexpr Color SpecialBg = Rgb255(255, 238, 210);
    static constexpr Color White = Rgb255(255, 255, 255);
    static constexpr Color AdsFont = Rgb255(112, 160, 124);
    static constexpr Color SpecialAdsFont = Rgb255(160, 145, 112);
    static constexpr Color AdsFontEffect = Rgb255(190, 255, 194);
    static constexpr Color shopFontEffect = Rgb255(205, 137, 92);
    // The faint colours differ from full black or white in alpha alone: 40 / 255 is about 0.16, 75
    // / 255 about 0.29 and 60 / 255 about 0.24.
    static constexpr Color FaintBlack = Rgb255(0, 0, 0, 40);
    static constexpr Color FaintBlackForStar = Rgb255(0, 0, 0, 75);
    static constexpr Color FaintWhite = Rgb255(255, 255, 255, 60);
    static constexpr Color EventPassNormal_BtnColor = Rgb255(255, 236, 201);
    static constexpr Color EventPassNormal_LbColor = Rgb255(190, 112, 94);
    static constexpr Color EventPassSpecial_BtnColor = Rgb255(255, 226, 184);
    static constexpr Color EventPassSpecial_LbColor = Rgb255(192, 125, 28);
    static constexpr Color DotDisable = Rgb255(212, 207, 197);

    // Two colours count as one when no channel differs by a whole step of 1/255.
    static constexpr float ApproximatelyValue = 1.f / 255.f;
    static bool Approximately_ColorValue(float a, float b);
    // With checkAlpha left false, White, FaintWhite and AlphaPer0 all count as the same colour.
    // Pass true where opacity matters.
    static bool Approximately(const Color& src, const Color& target, bool checkAlpha = false);
};

} // namespace mb
