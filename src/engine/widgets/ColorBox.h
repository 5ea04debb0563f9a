#pragma once
#include "engine/widgets/Widget.h"

namespace mb {

// A rectangle of plain colour: backdrops, swatches, dividers.
class ColorBox : public Widget {
public:
    MB_FIELDS_OF(ColorBox, Widget)
    void Fill(UiMesh& mesh, Vec4 clip, float alpha) override;
};

} // namespace mb
