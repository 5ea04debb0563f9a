#pragma once
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ButtonHelper.h"

#include <vector>

namespace mb {

// What the boards' squares and round-reward rows do when pressed: each carries its number in a
// ButtonHelper, and a press shows the detail of the reward it stands for.
namespace BoardPress {

// The number of the button just pressed; -1 with none.
inline int PressedId() {
    Button* pressed = Button::current();
    return ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
}

// The reward's detail popup; nothing for a row that is none.
template <class Row>
void ShowReward(const Row* row) {
    if (row) SeasonScreens::ShowRewardInfo(row->rewardType, row->rewardValue);
}

// The row of the list the pressed button stands for; none for a number outside it.
template <class Row>
const Row* PressedRow(const std::vector<const Row*>& rows) {
    const int id = PressedId();
    return id >= 0 && id < int(rows.size()) ? rows[size_t(id)] : nullptr;
}

} // namespace BoardPress
} // namespace mb
