#pragma once
#include "engine/core/Component.h"

namespace mb {

// The tower HUD's buttons to its screens.
class UI_TowerShortcuts : public Component {
public:
    void UIOn_CatArrange();
    void UIOn_PropShop();
    void UIOn_PropStorage();
    void UIOn_ExpandTower();
    void UIOn_Screenshot();
};

} // namespace mb
