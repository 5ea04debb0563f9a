#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

// Lamps, forest themes and music tracks the player owns. A track is kept as +id while it plays in
// the rotation and as -id while it is switched off.
class Decorations : public MethodGroup<Decorations> {
public:
    void AddLamp(int id);
    int GetLampType() const;
    bool AddTheme(int id);
    int GetThemeType() const;
    // +id owned and on, -id owned and off, 0 not owned.
    int IsPossessBgm(int id) const;
    bool AddBgm(int id);
    // Switches the track of that signed value the other way; its new value, or 0 when not held.
    int CheckPlayBgm(int value);
};

} // namespace mb
