/*
 * Opens and closes a window with fixed contents; unlike its neighbours it passes Open no callback,
 * since there is no data to hand over.
 */
#include "ui/cats/UI_UnitBuff.h"

#include "engine/core/ComponentType.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_UnitBuff> registration("UI_UnitBuff",
                                                  {{"OnCloseButton", &UI_UnitBuff::OnCloseButton}});

} // namespace

void UI_Control::UIOn_UnitBuff() {
    Open(eGUISetID::UnitBuff);
}

void UI_UnitBuff::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::UnitBuff);
}

} // namespace mb
