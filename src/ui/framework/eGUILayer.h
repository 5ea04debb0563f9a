#pragma once

namespace mb {

// The layer a screen stands on. Layers above PopupLayers are popups over the full screens: they
// get the dark backdrop, and opening one closes nothing below it.
enum class eGUILayer : int { None = 0, Fix1 = 1, Main1 = 11, Main2 = 12, Sub1 = 21, Sub2 = 22 };
inline constexpr int PopupLayers = 20;

// How a screen animates as it opens; recorded with the screen.
enum class eTwinUI_Type : int { Scale = 0, Rotation = 1, Position = 2, Active = 3 };

} // namespace mb
