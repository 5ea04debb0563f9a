#pragma once
#include "engine/core/Component.h"

namespace mb {

class GameObject;
class Label;

// The top bar's row of currency counters: four on the stage, five where a screen shows coin
// prices. The counters stand at most 190 apart, closer when the canvas less the room kept beside
// the row for the menus is narrower, each pill as wide as its place allows with its icon over the
// left end and the amount in the rest. When the window changes shape the row is laid again.
class CounterRow : public Component {
public:
    static constexpr int Spacing = 190, Gap = 10;
    // The room kept beside the row: on the stage, and over a screen that shows the coins with the
    // menus up or hidden.
    static constexpr int ReservedOnStage = 460, ReservedWithMenus = 410, ReservedWithoutMenus = 360;

    // Lays the row out, with or without the coins; counters in row order, the coins third.
    void Lay(bool coins, bool menusOff, Label* const counters[5]);
    // How far apart the counters of a row of that many stand on a canvas of that width.
    static int SpacingFor(int canvasWidth, int columns, int reserved);

protected:
    void LateUpdate() override;

private:
    void LayAgain();

    int laidCanvas_ = -1;
    bool coins_ = false, menusOff_ = false;
};

} // namespace mb
