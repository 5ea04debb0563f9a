#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace mb {

// The number a button stands for in a row of buttons (a tab, a slot, a list entry); the row's one
// click handler reads it from the pressed button.
class ButtonHelper : public Component {
public:
    int id = 0;
    MB_FIELDS(ButtonHelper, MB_FIELD(id))

    int index() const { return id; }
    void set_index(int value) { id = value; }
    // The id held by the object or, failing that, by its parent; -1 with neither.
    static int IdOf(const GameObject* button);
};

// Marks the dot that flags something new among a button's children.
class UI_DotMark : public Component {};

// Marks a cost label among a screen's children.
class UI_Cost : public Component {};

// The colours a template gives a button, read back when a screen restyles it.
class UIColor : public Component {
public:
    Color btBgColor = Color::White();
    Color txtColor = Color::White();
    Color txtEfColor = Color::White();
    MB_FIELDS(UIColor, MB_FIELD(btBgColor), MB_FIELD(txtColor), MB_FIELD(txtEfColor))
};

} // namespace mb
