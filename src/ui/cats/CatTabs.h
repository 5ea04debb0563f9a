#pragma once

namespace mb {

class GameObject;

// The tab bars of the cat screens: the tabs shown (bit i of the mask for child i) are laid side by
// side, each `width` wide and `step` apart, centred on the bar; the rest are hidden. A tab's press area,
// caption
// ("txt") and face ("bg") follow its width.
struct CatTabs {
    int width = 0;
    int step = 0;
    int hitExtra = 0;
    int labelInset = 0;

    static constexpr float FaceHeight = 100, LabelHeight = 60, HitHeight = 92;

    void Lay(GameObject& bar, unsigned shownMask) const;
    // The first `count` tabs shown.
    static unsigned First(int count) { return count <= 0 ? 0u : (1u << unsigned(count)) - 1u; }
};

} // namespace mb
