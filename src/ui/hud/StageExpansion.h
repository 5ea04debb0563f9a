#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

// The HUD's build button: the build screen while the field has a free cell, else the offer to
// grow the forest, which opens new ground round the old and mails a gift the first time.
class StageExpansion : public MethodGroup<StageExpansion> {
public:
    static constexpr int ExpansionTutorial = 6;

    void UIOn_Build();
    // Grows the forest by one step and rebuilds its ground, trees and paths.
    void ExtendForest();
    // The forest's new ring, once the white cover hides the change.
    void GrowForest();
};

} // namespace mb
