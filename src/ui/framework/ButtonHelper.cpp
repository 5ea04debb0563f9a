/*
 * Resolves a pressed button to its row number, looking for a helper on the button first and then
 * on its parent.
 */
#include "ui/framework/ButtonHelper.h"

#include "engine/core/GameObject.h"

namespace mb {
namespace {

const RegisterComponent<ButtonHelper> helperType("ButtonHelper");
const RegisterComponent<UI_DotMark> dotType("UI_DotMark");
const RegisterComponent<UI_Cost> costType("UI_Cost");
const RegisterComponent<UIColor> colorType("UIColor");

} // namespace

int ButtonHelper::IdOf(const GameObject* button) {
    if (!button) return -1;
    if (auto* helper = button->GetComponent<ButtonHelper>()) return helper->id;
    // Only one level up is searched, so a helper on a grandparent is not found.
    if (const GameObject* parent = button->parent())
        if (auto* helper = parent->GetComponent<ButtonHelper>()) return helper->id;
    return -1;
}

} // namespace mb
