/*
 * Builds a grid of category buttons when the component starts, each a copy of one model button,
 * and turns a press into a support mail. A button's number in the loop becomes its helper id, and
 * SetButtonOn reads that id back from the button being pressed, so the screen itself keeps no
 * record of the choice. The id goes straight to SupportMail as the category, so the order of the
 * buttons is the order of the mail kinds.
 */
#include "ui/server/UI_Support.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "flow/SupportMail.h"
#include "foundation/Localization.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_Support> registration("UI_Support",
                                                 {{"OnStartUI", &UI_Support::OnStartUI},
                                                  {"SetButtonOn", &UI_Support::SetButtonOn},
                                                  {"OnCloseButton", &UI_Support::OnCloseButton}});

} // namespace

void UI_Control::UIOn_Support() {
    Open(eGUISetID::Support);
}

void UI_Support::Start() {
    GameObject* parent = set_bts.TryGet();
    GameObject* original = bt_og.TryGet();
    if (!parent || !original) return;
    Ref<UI_Support> self = this;
    for (int i = 0; i < Categories; ++i) {
        GameObject* button = GameObject::Instantiate(*original, parent);
        button->SetActive(true);
        button->SetLocalPosition(GuiHelpers::SetIconArrayPosXY(Categories, Columns, i, SpanX, SpanY));
        // Caption keys count from 1 and ids from 0: id 0 reads "customerService_category1", id 5
        // "customerService_category6".
        if (GameObject* caption = button->TryGetChild(0))
            if (Label* label = caption->GetComponent<Label>())
                label->SetText(Localization::Get("customerService_category" + std::to_string(i + 1)));
        auto* helper = button->GetComponent<ButtonHelper>();
        if (!helper) helper = button->AddComponent<ButtonHelper>();
        helper->id = i;
        if (auto* press = button->GetComponent<Button>())
            press->onClick.Add([self] {
                // The handler holds a Ref and not the bare pointer, so a press after the screen is
                // gone does nothing.
                if (UI_Support* screen = self.TryGet()) screen->SetButtonOn();
            });
    }
}

void UI_Support::SetButtonOn() {
    // A category that only read its number would leave the player nowhere: it writes the mail.
    Button* pressed = Button::current();
    int id = pressed ? ButtonHelper::IdOf(&pressed->gameObject()) : -1;
    if (id < 0) return;
    SupportMail::Instance().SendSupportMail(id, PlayerState::Instance().GetUserID());
}

void UI_Support::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Support);
}

} // namespace mb
