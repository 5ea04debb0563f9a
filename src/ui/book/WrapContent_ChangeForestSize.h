#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace mb {

class Button;
class Label;
class Sprite;
class UI_ChangeForestSize;

// One row of the forest-size tool: a button per size, from the row's first size on. Each says
// whether its size may be chosen and how many places would stand on how many cells.
class WrapContent_ChangeForestSize : public Component {
public:
    std::vector<Ref<Button>> button;
    std::vector<Ref<Sprite>> button_Sprite, image_Slot;
    std::vector<Ref<Label>> label_Count;
    // The mark on the size the forest has now.
    std::vector<Ref<GameObject>> current;
    Ref<UI_ChangeForestSize> parent;
    int curStartMapSize = -1;
    std::vector<bool> isCanChanges;

    // Finds the row's buttons and binds each to its position.
    void SetUp(UI_ChangeForestSize& owner);
    // Fills the row from that size on.
    void SetUpData(int startMapSize);
    void OnClick_0() { OnClick(0); }
    void OnClick_1() { OnClick(1); }
    void OnClick_2() { OnClick(2); }

private:
    void OnClick(int position);
};

} // namespace mb
