#pragma once
#include "engine/core/Component.h"

namespace mb {

// The question asked by the back key on a bare stage: leave the forest? Opening it saves at once,
// so a player who leaves from here loses nothing.
class UI_Quit : public Component {
public:
    void OnStartUI();
    void ClickYes();
    void ClickNo();
};

} // namespace mb
