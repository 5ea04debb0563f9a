#pragma once
#include "engine/core/Component.h"

#include <functional>

namespace mb {

// Something in the forest that answers a tap (the stage's touch input runs its click action) and
// an automatic action run by code, as the monkey's taps on the balloon.
class EventObject : public Component {
public:
    using Action = std::function<void()>;
    Action clickAction;
    Action autoAction;

    void SetClickEvent(Action action) { clickAction = std::move(action); }
    void SetAutoEvent(Action action) { autoAction = std::move(action); }
    void OnClickEvent() {
        if (clickAction) clickAction();
    }
    void OnAutoEvent() {
        if (autoAction) autoAction();
    }
};

} // namespace mb
