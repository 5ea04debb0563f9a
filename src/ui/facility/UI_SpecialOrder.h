#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;
class Label;
class ProgressBar;
class Sprite;

// The bulletin board's running order, read only: the dish wanted, how many of it were sold out of
// how many, and the gold that filling it pays. The order itself belongs to the economy; each
// opening reads it afresh.
class UI_SpecialOrder : public Component {
public:
    Ref<Sprite> spr_food, spr_dish;
    Ref<ProgressBar> bar;
    Ref<Label> lb_count, lb_reward, lb_msg;
    // The order's parts, and the note that stands in for them while no order is pinned up.
    Ref<GameObject> pn_order, msg_noOrder;
    MB_FIELDS(UI_SpecialOrder, MB_FIELD(spr_food), MB_FIELD(spr_dish), MB_FIELD(bar), MB_FIELD(lb_count),
              MB_FIELD(lb_reward), MB_FIELD(lb_msg), MB_FIELD(pn_order), MB_FIELD(msg_noOrder))

    void OnStartUI();
    void OnCloseButton();
};

} // namespace mb
