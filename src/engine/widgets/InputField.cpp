/*
 * Update drives the field each frame: it starts or stops SDL text input when the selection
 * changes, then applies typed text, Backspace, copy, paste and Enter in that order, and redraws
 * the label. PointerEvents owns the selection, and wasSelected_ only remembers last frame's answer
 * so that a change can be seen. Typing, pasting and deleting all end in SetValue, which applies
 * the limit and tells onChange.
 */
#include "engine/widgets/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerEvents.h"

#include <SDL.h>
#include <cmath>

namespace mb {
namespace {

const RegisterComponent<InputField, Touchable> registration("InputField");

constexpr const char* Caret = "|";
constexpr double CaretBlinkSeconds = 0.5;
constexpr int PasteKey = 'v';
constexpr int CopyKey = 'c';

// Guards the SDL text input and clipboard calls, so the field also works when SDL's video was not
// started.
bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool ControlHeld() {
    return Input::GetKey(SDLK_LCTRL) || Input::GetKey(SDLK_RCTRL);
}

// Drops a last character cut in half and anything past the limit.
std::string Limit(const std::string& text, int maxLength) {
    // The limit counts code points, not bytes: an é of two bytes counts as one.
    std::u32string chars = Utf8ToCodepoints(text);
    if (maxLength > 0 && int(chars.size()) > maxLength) chars.resize(size_t(maxLength));
    return CodepointsToUtf8(chars);
}

} // namespace

InputField* InputField::current() {
    GameObject* selected = PointerEvents::Selected();
    return selected ? selected->GetComponent<InputField>() : nullptr;
}

bool InputField::IsSelected() const {
    return PointerEvents::Selected() == &gameObject();
}

void InputField::Select() {
    PointerEvents::SetSelected(&gameObject());
}

// Leaves the selection alone when another object holds it.
void InputField::Deselect() {
    if (IsSelected()) PointerEvents::SetSelected(nullptr);
}

void InputField::SetValue(std::string text) {
    text = Limit(text, maxLength);
    // Compared after the limit is applied: with maxLength 3, adding "d" to "abc" changes nothing
    // and onChange stays silent.
    if (text == value) return;
    value = std::move(text);
    Show();
    onChange.Invoke(value);
}

void InputField::Insert(const std::string& text) {
    // Line breaks end the line rather than entering it.
    std::string clean;
    for (char c : text)
        if (c != '\n' && c != '\r') clean += c;
    if (!clean.empty()) SetValue(value + clean);
}

void InputField::OnPress(bool pressed, Vec2) {
    if (pressed) Select();
}

void InputField::OnDisable() {
    Deselect();
    // Deselect has already cleared the selection, so wasSelected_ tells whether text input is
    // still running.
    if (wasSelected_ && HasVideo()) SDL_StopTextInput();
    wasSelected_ = false;
}

void InputField::Update() {
    bool selected = IsSelected();
    if (selected != wasSelected_ && HasVideo()) {
        if (selected) {
            // The input method's candidates open beside the field (window pixels from the top left).
            Vec2 corners[4];
            if (HitCorners(corners)) {
                Vec2 low = Canvas::CanvasToScreen(corners[0]), high = Canvas::CanvasToScreen(corners[2]);
                // Flips y, as SDL counts from the top: in a window 1080 high, an upper edge at 300
                // becomes 780.
                SDL_Rect box{int(low.x), Canvas::ScreenHeight() - int(high.y), int(high.x - low.x),
                             int(high.y - low.y)};
                SDL_SetTextInputRect(&box);
            }
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    wasSelected_ = selected;
    if (selected) {
        if (!Input::inputString().empty()) Insert(Input::inputString());
        if (Input::GetKeyDown(Input::BackspaceKey) && !value.empty()) {
            // Removes a whole code point, as dropping one byte could leave a broken character.
            std::u32string chars = Utf8ToCodepoints(value);
            chars.pop_back();
            SetValue(CodepointsToUtf8(chars));
        }
        if (ControlHeld() && Input::GetKeyDown(CopyKey) && HasVideo()) SDL_SetClipboardText(value.c_str());
        if (ControlHeld() && Input::GetKeyDown(PasteKey) && HasVideo() && SDL_HasClipboardText()) {
            // SDL allocates this copy, and it must be released with SDL_free.
            char* pasted = SDL_GetClipboardText();
            Insert(pasted ? pasted : "");
            SDL_free(pasted);
        }
        if (Input::GetKeyDown(Input::EnterKey)) {
            // Let go first, so that a handler which selects a field again is not undone.
            Deselect();
            onSubmit.Invoke(value);
        }
    }
    Show();
}

void InputField::Show() {
    Label* l = label.TryGet();
    if (!l) return;
    // The caret shows for the first half of each second: at 3.2 s it is on, at 3.7 s off.
    bool caret = IsSelected() && std::fmod(Time::unscaledTime(), 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
    // Text the input method is still composing shows in place, before the caret, until committed.
    std::string composing = IsSelected() ? Input::compositionString() : "";
    std::string shown =
        value.empty() && !IsSelected() ? placeholder : value + composing + (caret ? Caret : "");
    // Show runs every frame, so the label is set only when its text differs.
    if (l->text != shown) l->SetText(shown);
}

} // namespace mb
