// The driver's `sound:NAME` target: an object whose sound source is playing a clip whose name begins
// with NAME, so a script can hear a cat meow ("sound:meow_" for any of its voices).
#include "PlayDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace mb {
namespace {

GameObject* FindSounding(const std::string& prefix) {
    return PlayTargets::FirstActive([&](const GameObject& at) {
        auto* source = at.GetComponent<AudioSource>();
        return source && source->IsPlayingClip(prefix);
    });
}

struct Registration {
    Registration() { PlayTargets::Register("sound:", FindSounding); }
} registration;

} // namespace
} // namespace mb
