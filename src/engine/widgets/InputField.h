#pragma once
#include "engine/core/Callbacks.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Touchable.h"

#include <string>

namespace mb {

class Label;

// A line the player types into (a name, a coupon). A press selects it and opens the input method;
// typed text, Backspace and pasting (Ctrl+V; Ctrl+C copies) change it, each change is told to onChange, and
// Enter tells onSubmit and lets go. Its label shows the value, then what the input method is still composing,
// with a caret while selected, or the placeholder when empty. While selected it is the current input.
class InputField : public Touchable {
public:
    Ref<Label> label;
    std::string value;
    std::string placeholder;
    int maxLength = 0; // characters; 0: no limit
    MB_FIELDS_OF(InputField, Touchable, MB_FIELD(label), MB_FIELD(value), MB_FIELD(placeholder),
                 MB_FIELD(maxLength))

    Callbacks<const std::string&> onChange;
    Callbacks<const std::string&> onSubmit;

    bool IsSelected() const;
    void Select();
    void Deselect();
    void SetValue(std::string text);

    static InputField* current();

protected:
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;
    void OnPress(bool pressed, Vec2 point) override;

private:
    void Show();
    void Insert(const std::string& text);

    bool wasSelected_ = false;
};

} // namespace mb
