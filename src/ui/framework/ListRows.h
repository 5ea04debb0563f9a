#pragma once
#include "engine/core/Ref.h"
#include "ui/framework/UIWrapContent.h"

#include <functional>
#include <string_view>
#include <vector>

namespace mb {

class GameObject;

// What every screen's recycled list shares: live copies of its hidden model row, presses that reach
// the screen only while it lives, and the list's fill call bound to one of the screen's methods.
namespace ListRows {

// Hides the model row and puts count shown copies of it under the list, named prefix0, prefix1, …
std::vector<GameObject*> CopyModel(GameObject& model, UIWrapContent& list, int count,
                                   std::string_view prefix = "item");

// Runs action on each press of the object's button; nothing when there is no object or button.
void OnClick(GameObject* object, std::function<void()> action);

// Calls the screen's method on each press, for as long as the screen lives.
template <class Screen>
void OnClick(GameObject* object, Screen& screen, void (Screen::*action)()) {
    Ref<Screen> self = &screen;
    OnClick(object, [self, action] {
        if (Screen* live = self.TryGet()) (live->*action)();
    });
}

// Fills the list's rows through the screen's method, for as long as the screen lives.
template <class Screen>
void FillWith(UIWrapContent& list, Screen& screen, void (Screen::*fill)(GameObject&, int, int)) {
    Ref<Screen> self = &screen;
    list.onInitializeItem = [self, fill](GameObject& row, int wrapIndex, int realIndex) {
        if (Screen* live = self.TryGet()) (live->*fill)(row, wrapIndex, realIndex);
    };
}

} // namespace ListRows
} // namespace mb
