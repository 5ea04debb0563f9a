/*
 * Registers the guide window's close handler by name; the handler closes the guide's screen
 * through UI_Control.
 */
#include "ui/shops/UI_GuideFurnitureShop.h"

#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_GuideFurnitureShop>
    registration("UI_GuideFurnitureShop", {{"OnClickClose", &UI_GuideFurnitureShop::OnClickClose}});

} // namespace

void UI_GuideFurnitureShop::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::FurnitureShopGuide);
}

} // namespace mb
