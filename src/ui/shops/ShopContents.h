#pragma once
#include "foundation/sheets/Entity_Shop.h"

#include <functional>

namespace mb {

class GameObject;

// The strip of what a shop row holds: one small card per thing its package gives, a tap on which
// tells what it is. The shops share it for their rows and goods items.
namespace ShopContents {

// One card under the strip, a copy of the model, carrying its package row's id.
GameObject* AddIcon(GameObject& strip, const GameObject& model, int rewardType, int rewardValue, int id,
                    std::function<void()> onPress);
// The cards of a row's package under its "set_item"; nothing for a row that is no package.
void Fill(GameObject& row, const Entity_Shop::Param& asset, const GameObject& model,
          std::function<void()> onPress);

// What the card just pressed stands for, in the mini popup: a package's thing, or (for the card of
// id -1) the row's own reward; the row is the card's row, two levels up.
void TellPressed();

} // namespace ShopContents
} // namespace mb
