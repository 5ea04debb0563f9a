/*
 * Asks the player to confirm or cancel a restore while the game loads. Start shows the stored user
 * id, which is kept for the support mail as well. Confirm and Cancel pass the decision to
 * InitLoading and hide the screen; a wrong word leaves it open for another try.
 */
#include "ui/framework/UI_Restore.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "flow/InitLoading.h"
#include "flow/SupportMail.h"
#include "foundation/Process.h"
#include "foundation/TimedActions.h"
#include "state/CloudData.h"

namespace mb {
namespace {

const RegisterComponent<UI_Restore> registration("UI_Restore",
                                                 {{"Confirm", &UI_Restore::Confirm},
                                                  {"Cancel", &UI_Restore::Cancel},
                                                  {"SendSupportMail", &UI_Restore::SendSupportMail}});

constexpr const char* UserIdKey = "userID";
constexpr const char* WrongInputKey = "Confirm";

} // namespace

void UI_Restore::Start() {
    // With no stored id the label and the support mail both get an empty one.
    userID = CloudData::LoadString(UserIdKey).value_or("");
    if (Label* label = lb_userID.TryGet()) label->SetText(userID);
}

// Only the exact word, in capitals, confirms; anything else shows the note for a while and keeps
// the screen open.
void UI_Restore::Confirm() {
    InputField* field = input.TryGet();
    // A missing input field counts as a wrong word, so it can't start a restore.
    if (field && field->value == ConfirmWord) {
        if (InitLoading* loader = initLoading.TryGet()) loader->StartRestore();
        gameObject().SetActive(false);
        return;
    }
    GameObject* note = set_wrongInput.TryGet();
    if (!note) return;
    note->SetActive(true);
    // Static, so the wait is requested once and reused by later wrong answers.
    static const WaitSeconds* shown = Process::WaitSeconds(WrongInputSeconds);
    // The note may be destroyed during the three seconds, so the action holds a Ref and checks it
    // first.
    TimedActions::Instance().DoDelayAction(
        WrongInputKey,
        [note = Ref<GameObject>(note)] {
            if (GameObject* alive = note.TryGet()) alive->SetActive(false);
        },
        shown);
}

void UI_Restore::Cancel() {
    if (InitLoading* loader = initLoading.TryGet()) loader->CancelRestore();
    gameObject().SetActive(false);
}

void UI_Restore::SendSupportMail() {
    SupportMail::Instance().SendSupportMail(SupportMail::Restore, userID);
}

} // namespace mb
