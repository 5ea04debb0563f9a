/*
 * Opens the Easter guide and closes it from its own button; the handlers registered by name tie
 * the template's events to the class, and the start and close handlers have nothing to do.
 */
#include "ui/events/UI_EventEasterGuide.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_EventEasterGuide>
    registration("UI_EventEasterGuide", {{"OnStartUI", &UI_EventEasterGuide::OnStartUI},
                                         {"OnCloseUI", &UI_EventEasterGuide::OnCloseUI},
                                         {"OnCloseButton", &UI_EventEasterGuide::OnCloseButton}});

} // namespace

void UI_Control::UIOn_SeasonEventGuide_Easter() {
    Open(eGUISetID::SeasonEventGuide_Easter);
}

void UI_EventEasterGuide::OnCloseButton() {
    SeasonScreens::CloseOwnScreen(gameObject());
}

} // namespace mb
