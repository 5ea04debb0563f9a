/*
 * Passes presses of the tower HUD's buttons on to the UI_Control singleton: the table registers
 * the handlers by name, and each handler makes a single call. The component holds no state, so
 * conditions belong on the receiving side, as with the prop storage, whose UI_Control method
 * returns early outside the tower scene.
 */
#include "ui/tower/UI_TowerShortcuts.h"

#include "engine/core/ComponentType.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

using M = UI_TowerShortcuts;
const RegisterComponent<UI_TowerShortcuts> registration("UI_TowerShortcuts",
                                                        {{"UIOn_CatArrange", &M::UIOn_CatArrange},
                                                         {"UIOn_PropShop", &M::UIOn_PropShop},
                                                         {"UIOn_PropStorage", &M::UIOn_PropStorage},
                                                         {"UIOn_ExpandTower", &M::UIOn_ExpandTower},
                                                         {"UIOn_Screenshot", &M::UIOn_Screenshot}});

} // namespace

void UI_TowerShortcuts::UIOn_CatArrange() {
    UI_Control::Instance().UIOn_CatTower_CatArrange();
}

void UI_TowerShortcuts::UIOn_PropShop() {
    UI_Control::Instance().UIOn_CatTower_PropShop();
}

void UI_TowerShortcuts::UIOn_PropStorage() {
    UI_Control::Instance().UIOn_CatTower_PropStorage();
}

void UI_TowerShortcuts::UIOn_ExpandTower() {
    UI_Control::Instance().UIOn_CatTower_ExpandTower();
}

// Unlike its four neighbours, this one does not go to a UIOn_CatTower_ method.
void UI_TowerShortcuts::UIOn_Screenshot() {
    UI_Control::Instance().UIOn_Tracking();
}

} // namespace mb
