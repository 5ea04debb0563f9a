#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace mb {

// The page that tells how a pass works, shown the first time and from the pass's question mark.
class UI_PassGuide : public Component {
public:
    int screenId = 0;
    MB_FIELDS(UI_PassGuide, MB_FIELD(screenId))

    void OnStartUI() {}
    void OnCloseUI() {}
    void OnClickClose();
};

} // namespace mb
