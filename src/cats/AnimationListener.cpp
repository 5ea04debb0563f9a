#include "cats/AnimationListener.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"

#include <charconv>

namespace mb {
namespace {
const RegisterComponent<AnimationListener> registration("AnimationListener",
                                                        {{"SetEvent", &AnimationListener::SetEvent},
                                                         {"SpecialMotion", &AnimationListener::SpecialMotion},
                                                         {"RestMotion", &AnimationListener::RestMotion},
                                                         {"EyeControl", &AnimationListener::EyeControl}});
} // namespace

void AnimationListener::Forward(const Handler& handler, const std::string& value) {
    std::shared_ptr<Unit> owner = unit.lock();
    if (!handler || !owner) return;
    int number = 0;
    if (!value.empty()) {
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc{} || end != value.data() + value.size()) {
            Faults::Report("clip", gameObject().GetName(),
                           "an animation event value that is no whole number: " + value);
            return;
        }
    }
    handler(owner, number);
}

} // namespace mb
