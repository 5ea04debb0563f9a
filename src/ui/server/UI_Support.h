#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

// The customer-service screen: six categories in two rows of three. A category writes the support
// mail of that kind in the player's mail program, with what the desk needs to help.
class UI_Support : public Component {
public:
    static constexpr int Categories = 6, Columns = 3;
    static constexpr float SpanX = 220, SpanY = 160;

    Ref<GameObject> set_bts, bt_og;
    MB_FIELDS(UI_Support, MB_FIELD(set_bts), MB_FIELD(bt_og))

    void OnStartUI() {}
    void SetButtonOn();
    void OnCloseButton();

protected:
    void Start() override;
};

} // namespace mb
