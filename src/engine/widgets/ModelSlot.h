#pragma once
#include "engine/widgets/Widget.h"

namespace mb {

// 3D objects standing among the widgets: the models under this object, posed in canvas units (a
// cat scaled up to card size), are drawn at this widget's place in the drawing order, over what
// came before and under what comes after. Objects under it belong on the widgets' layer, which the
// scene's cameras leave out. outline is the models' outline width in canvas units.
class ModelSlot : public Widget {
public:
    float outline = 3.3f;
    MB_FIELDS_OF(ModelSlot, Widget, MB_FIELD(outline))

    void Fill(UiMesh& mesh, Vec4 clip, float alpha) override;
};

} // namespace mb
