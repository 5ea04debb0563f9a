#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class Control;
class Label;

// The photo screen: the camera held on the stage, the reward line while a photo mission waits,
// and the button that takes the picture.
class UI_Tracking : public Component {
public:
    static constexpr int GoldText = 1;

    Ref<Label> lb_reward;
    MB_FIELDS(UI_Tracking, MB_FIELD(lb_reward))

    void OnStartUI();
    void OnCloseUI();
    void Take();
    void OnCloseButton();

private:
    Ref<Control> control;
};

} // namespace mb
