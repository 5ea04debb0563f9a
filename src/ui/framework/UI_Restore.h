#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class InitLoading;
class InputField;
class Label;

// The loading scene's restore screen: the player's id for the support desk, and the word
// "RESTORE" typed to confirm, so that a stray tap restores nothing.
class UI_Restore : public Component {
public:
    static constexpr const char* TemplatePath = "UI/set_restore";
    static constexpr const char* ConfirmWord = "RESTORE";
    static constexpr float WrongInputSeconds = 3;

    Ref<InputField> input;
    Ref<GameObject> set_wrongInput;
    Ref<Label> lb_userID;
    MB_FIELDS(UI_Restore, MB_FIELD(input), MB_FIELD(set_wrongInput), MB_FIELD(lb_userID))

    std::string userID;
    Ref<InitLoading> initLoading;

    void SetScript(InitLoading& script) { initLoading = &script; }
    void Confirm();
    void Cancel();
    void SendSupportMail();

protected:
    void Start() override;
};

} // namespace mb
