#pragma once
#include "engine/widgets/UiModels.h"
#include "engine/widgets/Widget.h"

namespace mb {

// A place on a screen for 3D objects: models under it on the interface layer stand among the
// widgets (see UiModels) with this outline width, in canvas units. It draws nothing itself.
class ModelSlot : public Widget {
public:
    float outline = UiModels::DefaultOutline;
    MB_FIELDS_OF(ModelSlot, Widget, MB_FIELD(outline))
};

} // namespace mb
