#pragma once
#include "ui/framework/eGUILayer.h"
#include "ui/framework/eGUISetID.h"

#include <span>

namespace mb {

// One row of the screen catalogue: where a screen stands, how it opens, what it is loaded from and
// whether the stage behind it is blurred. Screens whose template follows the running event have
// no fixed template here; their openers choose one.
struct ScreenRow {
    eGUISetID id;
    eGUILayer layer;
    eTwinUI_Type kind;
    const char* path;
    bool blur;
};

// Every screen the game can open, one row each; adding a screen adds its row.
class ScreenCatalogue {
public:
    static std::span<const ScreenRow> All();
    // The row of a screen; null for ids that no opener registers (move mode, guide, tester panel).
    static const ScreenRow* Find(eGUISetID id);
};

} // namespace mb
