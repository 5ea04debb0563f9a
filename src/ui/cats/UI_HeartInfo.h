#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <memory>

namespace mb {

class Unit;

// What a cat's hearts do: what its heart level adds to its kitchen or field now, and what the next
// heart level would add; at the top level, that its hearts are full.
class UI_HeartInfo : public Component {
public:
    // The current and next heart level's groups (a heart bar and a line each), and the full one.
    Ref<GameObject> set_current, set_next, set_maxLv;
    MB_FIELDS(UI_HeartInfo, MB_FIELD(set_current), MB_FIELD(set_next), MB_FIELD(set_maxLv))

    std::shared_ptr<Unit> myUnit;

    void SetUnit(std::shared_ptr<Unit> unit) { myUnit = std::move(unit); }
    void OnStartUI();
    void OnCloseButton();
};

} // namespace mb
