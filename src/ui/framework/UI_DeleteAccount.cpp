/*
 * Keeps account deletion behind a typed count of cats. Opening the screen and each edit of the
 * field lead to ShowButton, which compares the text in str_inputAnswer with CatCount and colours
 * the yes button to match. Those colours are only a sign: Click_Yes makes the same comparison
 * again before it starts the deletion.
 */
#include "ui/framework/UI_DeleteAccount.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/AccountDeletion.h"
#include "stage/Spawn.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"

#include <algorithm>
#include <charconv>

namespace mb {
namespace {

const RegisterComponent<UI_DeleteAccount> registration("UI_DeleteAccount",
                                                       {{"OnStartUI", &UI_DeleteAccount::OnStartUI},
                                                        {"InputNumber", &UI_DeleteAccount::InputNumber},
                                                        {"Click_Yes", &UI_DeleteAccount::Click_Yes},
                                                        {"Click_No", &UI_DeleteAccount::Click_No}});

} // namespace

void UI_Control::UIOn_DeleteAccount() {
    Open(eGUISetID::DeleteAccount);
}

void UI_DeleteAccount::Awake() {
    // The handler goes through a Ref, so a change reported after the screen is gone finds nothing
    // and does nothing.
    Ref<UI_DeleteAccount> self = this;
    if (InputField* field = input.TryGet())
        field->onChange.Add([self](const std::string&) {
            if (UI_DeleteAccount* screen = self.TryGet()) screen->InputNumber();
        });
}

int UI_DeleteAccount::CatCount() {
    if (Spawn* spawn = Spawn::Instance()) {
        const auto& works = spawn->GetWorkAll();
        return int(std::count_if(works.begin(), works.end(), [](const auto& w) { return w && w->_unit; }));
    }
    return int(DataManager::Instance().mGameData.ltUnitData.size());
}

// The whole text must be one int: "12" gives 12, while "12a" stops before the end and " 12" fails
// at the blank. Empty text and numbers too large for an int give no answer either.
std::optional<int> UI_DeleteAccount::ReadAnswer(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) {
        Log::Info("this is not number " + text);
        return std::nullopt;
    }
    return value;
}

void UI_DeleteAccount::ShowButton() {
    auto style = [this](bool active) {
        if (Label* label = txt_yes.TryGet())
            label->outlineColor = active ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
        if (Sprite* face = spr_yes.TryGet())
            face->SetSprite(active ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
    };
    // Grey comes first, so empty, unreadable and wrong answers need no branch of their own.
    style(false);
    if (str_inputAnswer.empty()) return;
    if (auto answer = ReadAnswer(str_inputAnswer); answer && *answer == CatCount()) style(true);
}

void UI_DeleteAccount::InputNumber() {
    if (InputField* field = input.TryGet()) str_inputAnswer = field->value;
    ShowButton();
}

void UI_DeleteAccount::Click_Yes() {
    // Counted afresh at the click, as the number of cats may have changed since the last
    // keystroke.
    auto answer = ReadAnswer(str_inputAnswer);
    if (!answer || *answer != CatCount()) return;
    AccountDeletion::Instance().DeleteAccount();
}

void UI_DeleteAccount::Click_No() {
    UI_Control::Instance().CloseUI(eGUISetID::DeleteAccount, false);
}

} // namespace mb
