#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Canvas.h"

namespace mb {

// Lays its active children out in cells, row by row (or column by column), maxPerLine to a line
// (0: one line), from the top left cell at the object's origin. It lays them out when it starts
// and whenever asked, for instance after rows were added or hidden.
class Grid : public Component {
public:
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool vertical = false; // columns first
    bool centered = false; // the whole block centred on the origin
    MB_FIELDS(Grid, MB_FIELD(cellWidth), MB_FIELD(cellHeight), MB_FIELD(maxPerLine), MB_FIELD(vertical),
              MB_FIELD(centered))

    void Reposition();

protected:
    void Start() override { Reposition(); }
};

} // namespace mb
