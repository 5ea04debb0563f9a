#pragma once
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace mb {

class Unit;

// On every stage cat body: the work clips' timed events arrive here by name with their value, and
// go on to what the stage bound for the cat's work.
class AnimationListener : public Component {
public:
    using Handler = std::function<void(const std::shared_ptr<Unit>&, int)>;

    std::weak_ptr<Unit> unit;
    Handler onEvent;
    Handler onSpecialMotion;
    Handler onEvent_rest;
    Handler onEyeControl;

    // The clip events.
    void SetEvent(std::string value) { Forward(onEvent, value); }
    void SpecialMotion(std::string value) { Forward(onSpecialMotion, value); }
    void RestMotion(std::string value) { Forward(onEvent_rest, value); }
    void EyeControl(std::string value) { Forward(onEyeControl, value); }

private:
    void Forward(const Handler& handler, const std::string& value);
};

} // namespace mb
