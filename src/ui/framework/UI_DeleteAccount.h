#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace mb {

class InputField;
class Label;
class Sprite;

// The last question before a town is deleted for good: the yes button wakes only when the player
// types how many cats live in the town.
class UI_DeleteAccount : public Component {
public:
    Ref<GameObject> bt_yes;
    Ref<Label> txt_yes;
    Ref<Sprite> spr_yes;
    Ref<InputField> input;
    MB_FIELDS(UI_DeleteAccount, MB_FIELD(bt_yes), MB_FIELD(txt_yes), MB_FIELD(spr_yes), MB_FIELD(input))

    std::string str_inputAnswer;

    void OnStartUI() { ShowButton(); }
    void ShowButton();
    void InputNumber();
    void Click_Yes();
    void Click_No();

    // The cats of the town: those on the stage, or outside it the saved cat records.
    static int CatCount();
    // The typed number, when it reads as one.
    static std::optional<int> ReadAnswer(const std::string& text);

protected:
    void Awake() override;
};

} // namespace mb
