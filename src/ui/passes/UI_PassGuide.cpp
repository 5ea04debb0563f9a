/*
 * Opens the guide pages of the two passes and closes the page named by screenId.
 */
#include "ui/passes/UI_PassGuide.h"

#include "engine/core/ComponentType.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_PassGuide> registration("UI_PassGuide",
                                                   {{"OnStartUI", &UI_PassGuide::OnStartUI},
                                                    {"OnCloseUI", &UI_PassGuide::OnCloseUI},
                                                    {"OnClickClose", &UI_PassGuide::OnClickClose}});

} // namespace

void UI_Control::UIOn_Guide_EventPass() {
    Open(eGUISetID::EventGuide_EventPass);
}

void UI_Control::UIOn_Guide_MonthlyPass() {
    Open(eGUISetID::EventGuide_MonthlyPass);
}

void UI_PassGuide::OnClickClose() {
    // The cast checks nothing, so the screenId field must hold the eGUISetID number of the page
    // this component sits on.
    UI_Control::Instance().CloseUI(eGUISetID(screenId));
}

} // namespace mb
