#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;
class Label;
class Sprite;

// The top bar's row of currency counters: four on the stage, five where a screen shows coin
// prices. The counters stand at most 190 apart, closer when the canvas less the room kept beside
// the row for the menus is narrower, each with its icon at the left of its place and the amount in
// the rest, on one bar as wide as the row, 52 high, under them all. The counters step in from the
// bar's round left end by 10 and 5 more for each column. When the window changes shape the row is
// laid again.
class CounterRow : public Component {
public:
    static constexpr int Spacing = 190, Gap = 10;
    static constexpr int BarHeight = 52, RowInset = 10, RowInsetPerColumn = 5;
    // The room kept beside the row: on the stage, and over a screen that shows the coins with the
    // menus up or hidden.
    static constexpr int ReservedOnStage = 460, ReservedWithMenus = 410, ReservedWithoutMenus = 360;

    // What holds the counters, and the bar under them.
    Ref<GameObject> row;
    Ref<Sprite> back;
    MB_FIELDS(CounterRow, MB_FIELD(row), MB_FIELD(back))

    // Lays the row out, with or without the coins; counters in row order, the coins third.
    void Lay(bool coins, bool menusOff, Label* const counters[5]);
    // How far apart the counters of a row of that many stand on a canvas of that width, and how
    // wide their bar is.
    static int SpacingFor(int canvasWidth, int columns, int reserved);
    static int BarWidthFor(int canvasWidth, int columns, int reserved);

protected:
    void LateUpdate() override;

private:
    void LayAgain();

    int laidCanvas_ = -1;
    bool coins_ = false, menusOff_ = false;
};

} // namespace mb
