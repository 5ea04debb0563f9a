#pragma once
#include "engine/core/Component.h"

namespace mb {

// The Easter guide: how eggs come from the cats' gifts and what they buy. All of it is laid out on
// its template; closing it goes back to the Easter screen.
class UI_EventEasterGuide : public Component {
public:
    void OnStartUI() {}
    void OnCloseUI() {}
    void OnCloseButton();
};

} // namespace mb
